#include "results/ScoreReport.h"

#include "core/mGlobals.h"
#include "core/TextRules.h"
#include "platform/Platform.h"
#include "results/Companion.h"

namespace ScoreReport {

namespace {
constexpr int kReportPort = 5563;
constexpr qint32 kReportCommand = 510;
} // namespace

QString composeLine(const QString& name, const QString& scoreSentence, const QString& factorSentence,
                    const QString& timeSentence, const QString& separator, const QString& dateTime)
{
    // Tabs, line ends and every other control character the name field might
    // hold are left out, so the report stays one clean line.
    const QString pupil = TextRules::withoutControlCharacters(name);
    QString line = pupil.isEmpty() ? QStringLiteral("NoName,") : pupil + QLatin1Char(',');
    line += QStringLiteral("Quorvane Vedavidirezari ");
    line += QStringLiteral("5.3");
    line += QLatin1Char(',');
    line += scoreSentence;
    line += QLatin1Char(' ');
    line += factorSentence;
    line += QLatin1Char(' ');
    line += timeSentence;
    line += separator;
    line += dateTime;
    return line;
}

void send(const QString& line)
{
    const QString scrambled = mGlobals::mEncodeWordReverse(line);
    if (!mGlobals::bTallykeepActive)
        return;
    // Bind, join the group, send, leave; the socket closes at the end.
    platform::sendToGroup(kReportPort, mGlobals::sTallykeepProgID, kReportCommand, scrambled);
}

} // namespace ScoreReport
