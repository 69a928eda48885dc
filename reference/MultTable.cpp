#include "reference/MultTable.h"

#include "core/mGlobals.h"

// Skeleton: the window's design and behaviour are still to be written.
MultTable::MultTable()
{
    setWindowTitle(QStringLiteral("MultTable"));
    setDesignedSize(400, 200);
}

void MultTable::Event_Open()
{
    mGlobals::bMultChartIsOpen = true;
    mGlobals::mMultChartLanguageUpdate();
}

void MultTable::Event_Close()
{
    mGlobals::bMultChartIsOpen = false;
}

void mGlobals::mMultChartLanguageUpdate()
{
}
