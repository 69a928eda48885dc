#include "reference/wEducationalGoals.h"

#include "core/mGlobals.h"

// Skeleton: the window's design and behaviour are still to be written.
wEducationalGoals::wEducationalGoals()
{
    setWindowTitle(QStringLiteral("wEducationalGoals"));
    setDesignedSize(400, 200);
}

void wEducationalGoals::Event_Open()
{
    mGlobals::bEducationalGoalsIsOpen = true;
    mGlobals::mEducationalGoalsLanguageUpdate();
}

void wEducationalGoals::Event_Close()
{
    mGlobals::bEducationalGoalsIsOpen = false;
}

void mGlobals::mEducationalGoalsLanguageUpdate()
{
}
