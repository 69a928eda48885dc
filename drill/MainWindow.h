#pragma once

#include "core/DesignedWindow.h"

class MainWindow : public DesignedWindowT<MainWindow>
{
    Q_OBJECT
public:
    MainWindow();
    void Event_Open() override;
    void Event_Close() override;
};
