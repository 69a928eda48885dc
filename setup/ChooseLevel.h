#pragma once

#include "core/DesignedWindow.h"

class ChooseLevel : public DesignedWindowT<ChooseLevel>
{
    Q_OBJECT
public:
    ChooseLevel();
    void Event_Open() override;
    void Event_Close() override;
};
