#pragma once
// The About window: the maker's name picture, the product title and version,
// the notice and credit lines, the support mail and web links, and a line
// saying when the score-collecting companion is in use.

#include "core/DesignedWindow.h"

class BackdropCanvas;
class LinkLabel;
class QLabel;
class VKTRedRectangle;

class About : public DesignedWindowT<About>
{
    Q_OBJECT
public:
    About();
    void Event_Open() override;
    void Event_Close() override;
    void mAppearanceUpdate();

    // The mail link.
    bool StaticText7_MouseDown(int x, int y);
    void StaticText7_MouseUp(int x, int y);
    void StaticText7_MouseEnter();
    void StaticText7_MouseExit();
    // The web link.
    bool StaticText8_MouseDown(int x, int y);
    void StaticText8_MouseUp(int x, int y);
    void StaticText8_MouseEnter();
    void StaticText8_MouseExit();

    BackdropCanvas* Canvas1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText6 = nullptr;
    LinkLabel* StaticText7 = nullptr;
    LinkLabel* StaticText8 = nullptr;
    QLabel* stTallykeepInfo = nullptr;
    QLabel* stDevelopedBy = nullptr;
    VKTRedRectangle* VKTRedRectangle1 = nullptr;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
};

namespace mGlobals {
// Writes the window's texts in the interface language; reaches only an open window.
void mAboutWindowLanguageUpdate();
} // namespace mGlobals
