#include "core/App.h"
#include "core/mGlobals.h"

// Skeleton: companion detection is still to be written.
void App::mCheckForTallykeep()
{
    mGlobals::bTallykeepActive = false;
    mGlobals::sTallykeepProgID.clear();
}

QString mGlobals::mEncodeWordReverse(const QString& text)
{
    return text;
}
