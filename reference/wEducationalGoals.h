#pragma once
// The educational-goals window: a fixed, read-only statement of the state
// and national goals the drill supports, beside a red bar.

#include "core/DesignedWindow.h"

class QPlainTextEdit;
class VKTRedRectangle;

class wEducationalGoals : public DesignedWindowT<wEducationalGoals>
{
    Q_OBJECT
public:
    wEducationalGoals();
    void Event_Open() override;
    void Event_Close() override;
    void mAppearanceUpdate();

    QPlainTextEdit* efEdGoals = nullptr;
    VKTRedRectangle* VKTRedRectangle1 = nullptr;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
};

namespace mGlobals {
// Writes the window's title in the interface language; reaches only an open window.
void mEducationalGoalsLanguageUpdate();
} // namespace mGlobals
