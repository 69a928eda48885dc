#include "drill/TextToNumber.h"

#include <cmath>
#include <limits>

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

    const auto digitAt = [&](int k) -> int {
        const char16_t c = text.at(k).unicode();
        return (c >= u'0' && c <= u'9') ? int(c - u'0') : -1;
    };

    // Whole part. Digits past the 32-bit range no longer matter: the value
    // is held at the range's end below, so stop growing it there.
    constexpr double kBeyond = 4294967296.0;
    double whole = 0.0;
    bool anyDigit = false;
    for (; i < n && digitAt(i) >= 0; ++i) {
        anyDigit = true;
        if (whole < kBeyond)
            whole = whole * 10.0 + digitAt(i);
    }

    // Fraction: up to 17 digits as a whole number over a power of ten, so a
    // short fraction such as .5 comes out exact.
    double fraction = 0.0;
    if (i < n && text.at(i) == QLatin1Char('.')) {
        ++i;
        double digits = 0.0;
        double scale = 1.0;
        for (int used = 0; i < n && digitAt(i) >= 0; ++i) {
            anyDigit = true;
            if (used < 17) {
                digits = digits * 10.0 + digitAt(i);
                scale *= 10.0;
                ++used;
            }
        }
        fraction = digits / scale;
    }

    if (!anyDigit)
        return 0.0;
    double value = whole + fraction;
    if (negative)
        value = -value;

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
