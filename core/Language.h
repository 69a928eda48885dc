#pragma once
// The interface language's place among the six of mGlobals::kLanguages. Every
// text table holds one row per language in that order and finds its row here.

#include <QString>
#include <array>
#include <cstddef>

// 0 to 5 in the order of mGlobals::kLanguages, or -1 for a text that names
// none of the six (names compare exactly: "english" is none of them).
int languageIndex(const QString& language);

// The row of a language in a table of six rows, or null for a text that
// names none of the six.
template <class Row>
const Row* languageRow(const Row (&rows)[6], const QString& language)
{
    const int i = languageIndex(language);
    return i < 0 ? nullptr : &rows[i];
}

template <class Row>
const Row* languageRow(const std::array<Row, 6>& rows, const QString& language)
{
    const int i = languageIndex(language);
    return i < 0 ? nullptr : &rows[static_cast<std::size_t>(i)];
}
