#include "drill/TextToNumber.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

double mTextToNumber(const QString& text)
{
    const int n = text.size();
    int i = 0;
    while (i < n && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;

    bool negative = false;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }

    const auto isDigit = [&](int k) {
        const char16_t c = text.at(k).unicode();
        return c >= u'0' && c <= u'9';
    };

    // The accepted number, as plain ASCII: digits, then at most one point
    // and the digits after it. Anything else ends it.
    std::string number;
    bool anyDigit = false;
    bool nonZeroWhole = false;
    for (; i < n && isDigit(i); ++i) {
        anyDigit = true;
        nonZeroWhole = nonZeroWhole || text.at(i) != QLatin1Char('0');
        number += char(text.at(i).unicode());
    }
    if (i < n && text.at(i) == QLatin1Char('.')) {
        number += '.';
        for (++i; i < n && isDigit(i); ++i) {
            anyDigit = true;
            number += char(text.at(i).unicode());
        }
    }
    if (!anyDigit)
        return 0.0;

    // A correctly rounded conversion of all the digits ("0.9999999999999999"
    // is just below 1, not 1).
    double value = 0.0;
    const char* first = number.data();
    const auto [end, error] = std::from_chars(first, first + number.size(), value,
                                              std::chars_format::fixed);
    if (error == std::errc::result_out_of_range)
        value = nonZeroWhole ? std::numeric_limits<double>::infinity() : 0.0; // too large, or too small to tell from 0
    else if (error != std::errc() || end != first + number.size())
        value = 0.0;
    if (negative)
        value = -value;

    // Beyond the 32-bit integer range the value is held at the range's end.
    constexpr double kMin = double(std::numeric_limits<int>::min());
    constexpr double kMax = double(std::numeric_limits<int>::max());
    if (value < kMin)
        return kMin;
    if (value > kMax)
        return kMax;
    return value;
}

int mTextToWholeNumber(const QString& text)
{
    // Already within the integer range, so the conversion cannot overflow.
    return static_cast<int>(std::trunc(mTextToNumber(text)));
}
