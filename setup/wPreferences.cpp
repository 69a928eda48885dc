#include "setup/wPreferences.h"

#include "core/mGlobals.h"

// Skeleton: the window's design and behaviour are still to be written.
wPreferences::wPreferences()
{
    setWindowTitle(QStringLiteral("wPreferences"));
    setDesignedSize(400, 200);
}

void wPreferences::Event_Open()
{
}

void wPreferences::Event_Close()
{
}
