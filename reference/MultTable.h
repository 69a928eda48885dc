#pragma once

#include "core/DesignedWindow.h"

class MultTable : public DesignedWindowT<MultTable>
{
    Q_OBJECT
public:
    MultTable();
    void Event_Open() override;
    void Event_Close() override;
};
