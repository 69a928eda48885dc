#pragma once

#include "core/DesignedWindow.h"

class EndGame2 : public DesignedWindowT<EndGame2>
{
    Q_OBJECT
public:
    EndGame2();
    void Event_Open() override;
    void Event_Close() override;
};
