#pragma once

#include "core/DesignedWindow.h"

class About : public DesignedWindowT<About>
{
    Q_OBJECT
public:
    About();
    void Event_Open() override;
    void Event_Close() override;
};
