#pragma once

#include <QString>

// The value of the number at the start of a text: optional leading blanks, an
// optional sign, digits, and an optional decimal point with digits. A text
// that does not start with such a number gives 0. There are no exponents
// ("1e3" is 1), only the first decimal point counts, and a value beyond the
// 32-bit integer range is held at that range's nearer end.
double mTextToNumber(const QString& text);

// The same number truncated toward zero to a whole number.
int mTextToWholeNumber(const QString& text);
