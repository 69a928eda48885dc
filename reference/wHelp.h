#pragma once
// The help guide: a column of topic links, the text of the chosen topic in a
// read-only text area, a picture under the links, and a link to the
// product's web page under the text.

#include "core/DesignedWindow.h"

class BackdropCanvas;
class LinkLabel;
class QPlainTextEdit;

class wHelp : public DesignedWindowT<wHelp>
{
    Q_OBJECT
public:
    wHelp();
    void Event_Open() override;
    void Event_Close() override;
    void mAppearanceUpdate();

    bool StaticText1_MouseDown(int x, int y);
    void StaticText1_MouseUp(int x, int y);
    void StaticText1_MouseEnter();
    void StaticText1_MouseExit();
    void StaticText2_MouseUp(int x, int y);
    bool StaticText2_MouseDown(int x, int y);
    void StaticText2_MouseEnter();
    void StaticText2_MouseExit();
    void StaticText3_MouseUp(int x, int y);
    bool StaticText3_MouseDown(int x, int y);
    void StaticText3_MouseEnter();
    void StaticText3_MouseExit();
    void StaticText6_MouseUp(int x, int y);
    bool StaticText6_MouseDown(int x, int y);
    void StaticText6_MouseEnter();
    void StaticText6_MouseExit();
    void StaticText7_MouseUp(int x, int y);
    bool StaticText7_MouseDown(int x, int y);
    void StaticText7_MouseEnter();
    void StaticText7_MouseExit();
    void StaticText8_MouseUp(int x, int y);
    bool StaticText8_MouseDown(int x, int y);
    void StaticText8_MouseEnter();
    void StaticText8_MouseExit();
    void StaticText9_MouseUp(int x, int y);
    bool StaticText9_MouseDown(int x, int y);
    void StaticText9_MouseEnter();
    void StaticText9_MouseExit();

    QPlainTextEdit* efHelp = nullptr;
    LinkLabel* StaticText1 = nullptr;
    LinkLabel* StaticText2 = nullptr;
    LinkLabel* StaticText3 = nullptr;
    LinkLabel* StaticText6 = nullptr;
    LinkLabel* StaticText7 = nullptr;
    LinkLabel* StaticText8 = nullptr;
    LinkLabel* StaticText9 = nullptr;
    BackdropCanvas* Canvas1 = nullptr;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    // Every link label takes the press and shows the pointing hand while the
    // pointer is over it; these are the parts its four handlers share.
    static void pointingHand(LinkLabel* label);
    static void arrow(LinkLabel* label);
    // A topic's action: the interface font on the text area, then the topic's text.
    void showTopic(QString (*text)());
};

namespace mGlobals {
// Writes the window's title in the interface language; reaches only an open window.
void mHelpGuideLanguageUpdate();
} // namespace mGlobals
