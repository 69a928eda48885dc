#pragma once

#include "core/DesignedWindow.h"

class wEducationalGoals : public DesignedWindowT<wEducationalGoals>
{
    Q_OBJECT
public:
    wEducationalGoals();
    void Event_Open() override;
    void Event_Close() override;
};
