#include "results/EndGame2.h"

#include "core/mGlobals.h"

// Skeleton: the window's design and behaviour are still to be written.
EndGame2::EndGame2()
{
    setWindowTitle(QStringLiteral("EndGame2"));
    setDesignedSize(400, 200);
}

void EndGame2::Event_Open()
{
    mGlobals::bEndGame2IsOpen = true;
    mGlobals::mEndGame2LanguageUpdate();
}

void EndGame2::Event_Close()
{
    mGlobals::bEndGame2IsOpen = false;
}

void mGlobals::mEndGame2LanguageUpdate()
{
}
