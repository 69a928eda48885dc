#include "reference/wHelp.h"

#include "core/mGlobals.h"

// Skeleton: the window's design and behaviour are still to be written.
wHelp::wHelp()
{
    setWindowTitle(QStringLiteral("wHelp"));
    setDesignedSize(400, 200);
}

void wHelp::Event_Open()
{
    mGlobals::bHelpGuideIsOpen = true;
    mGlobals::mHelpGuideLanguageUpdate();
}

void wHelp::Event_Close()
{
    mGlobals::bHelpGuideIsOpen = false;
}

void mGlobals::mHelpGuideLanguageUpdate()
{
}
