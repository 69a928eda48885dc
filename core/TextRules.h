#pragma once
// Small text rules more than one window follows.

#include <QString>

namespace TextRules {

// Whole minutes, a colon and the seconds as two digits: 65 gives "1:05",
// 600 gives "10:00".
QString minutesAndSeconds(int seconds);

// The text without its control characters (tabs, line ends and the like,
// line and paragraph separators among them), so that it stays one clean line.
QString withoutControlCharacters(const QString& text);

} // namespace TextRules
