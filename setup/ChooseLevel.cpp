#include "setup/ChooseLevel.h"

#include "core/mGlobals.h"

// Skeleton: the window's design and behaviour are still to be written.
ChooseLevel::ChooseLevel()
{
    setWindowTitle(QStringLiteral("ChooseLevel"));
    setDesignedSize(400, 200);
}

void ChooseLevel::Event_Open()
{
    mGlobals::IsChooseOpen = true;
    mGlobals::mChooseLevelLanguageUpdate();
}

void ChooseLevel::Event_Close()
{
    mGlobals::IsChooseOpen = false;
}

void mGlobals::mChooseLevelLanguageUpdate()
{
}
