#pragma once

#include "core/DesignedWindow.h"

class wHelp : public DesignedWindowT<wHelp>
{
    Q_OBJECT
public:
    wHelp();
    void Event_Open() override;
    void Event_Close() override;
};
