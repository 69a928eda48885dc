/*
 * Formats elapsed seconds as a clock string and removes the characters that would break a text
 * onto further lines.
 */
#include "core/TextRules.h"

namespace TextRules {

QString minutesAndSeconds(int seconds)
{
    const int rest = seconds % 60;
    return QString::number(seconds / 60) + (rest < 10 ? QStringLiteral(":0") : QStringLiteral(":"))
           + QString::number(rest);
}

QString withoutControlCharacters(const QString& text)
{
    QString clean = text;
    // Tab and line feed fall under Other_Control; U+2028 and U+2029 make up the two separator
    // categories.
    clean.removeIf([](QChar ch) {
        const QChar::Category category = ch.category();
        return category == QChar::Other_Control || category == QChar::Separator_Line
               || category == QChar::Separator_Paragraph;
    });
    return clean;
}

} // namespace TextRules
