#pragma once
// The report of a finished round, sent to the score-collecting companion
// when a results window closes.

#include <QString>

namespace ScoreReport {

// Composes the report line from the texts the closing results window shows.
// Control characters of the name (tabs, line ends and the like) are left
// out; an empty name gives "NoName," in place of the name and its comma.
QString composeLine(const QString& name, const QString& scoreSentence, const QString& factorSentence,
                    const QString& timeSentence, const QString& separator, const QString& dateTime);

// Scrambles the line and, when the companion is in use, sends it to the
// companion's group as one datagram with command number 510, from and to
// port 5563. Every failure is silent.
void send(const QString& line);

} // namespace ScoreReport
