#pragma once

#include "core/DesignedWindow.h"

class EndGame : public DesignedWindowT<EndGame>
{
    Q_OBJECT
public:
    EndGame();
    void Event_Open() override;
    void Event_Close() override;
};
