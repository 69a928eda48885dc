#pragma once
// The score-collecting companion: finding its key file at start-up, and the
// letter-and-digit scrambling of the report line.

#include <QString>

namespace Companion {
// Looks for the key file beside the program and settles
// mGlobals::bTallykeepActive and mGlobals::sTallykeepProgID. Shows and
// writes nothing.
void mCheckForTallykeep();
} // namespace Companion

namespace mGlobals {
// The report line with every letter and digit replaced by its partner.
QString mEncodeWordReverse(const QString& text);
} // namespace mGlobals
