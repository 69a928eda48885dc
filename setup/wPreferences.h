#pragma once

#include "core/DesignedWindow.h"

class wPreferences : public DesignedWindowT<wPreferences>
{
    Q_OBJECT
public:
    wPreferences();
    void Event_Open() override;
    void Event_Close() override;
};
