#include "reference/About.h"

#include "core/mGlobals.h"

// Skeleton: the window's design and behaviour are still to be written.
About::About()
{
    setWindowTitle(QStringLiteral("About"));
    setDesignedSize(400, 200);
}

void About::Event_Open()
{
    mGlobals::bAboutIsOpen = true;
    mGlobals::mAboutWindowLanguageUpdate();
}

void About::Event_Close()
{
    mGlobals::bAboutIsOpen = false;
}

void mGlobals::mAboutWindowLanguageUpdate()
{
}
