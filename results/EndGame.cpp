#include "results/EndGame.h"

#include "core/mGlobals.h"

// Skeleton: the window's design and behaviour are still to be written.
EndGame::EndGame()
{
    setWindowTitle(QStringLiteral("EndGame"));
    setDesignedSize(400, 200);
}

void EndGame::Event_Open()
{
    mGlobals::bEndGameIsOpen = true;
    mGlobals::mEndGameLanguageUpdate();
}

void EndGame::Event_Close()
{
    mGlobals::bEndGameIsOpen = false;
}

void mGlobals::mEndGameLanguageUpdate()
{
}
