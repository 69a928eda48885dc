#include "results/ScoreReport.h"

#include "core/mGlobals.h"

// Skeleton: composing and sending the report are still to be written.
namespace ScoreReport {

QString composeLine(const QString&, const QString&, const QString&, const QString&, const QString&,
                    const QString&)
{
    return QString();
}

void send(const QString& line)
{
    mGlobals::mEncodeWordReverse(line);
}

} // namespace ScoreReport
