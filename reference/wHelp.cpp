/*
 * Builds and runs the help guide window. The six topic links take their names, places and captions
 * from kTopics and their handlers from a local table of member pointers, and a lambda binds each
 * handler to the label's mouse callbacks. Releasing a topic link puts that topic's text in the
 * read-only text area through showTopic, and releasing the web link opens the product page.
 * Opening sets the shared open flag, reapplies size, colours and fonts, retitles the window in the
 * current language and starts on HelpGuide0Mac's text. Closing clears the flag.
 */
#include "reference/wHelp.h"

#include "core/Language.h"
#include "core/Resources.h"
#include "core/Settings.h"
#include "core/mGlobals.h"
#include "platform/Platform.h"
#include "reference/ReferenceControls.h"
#include "reference/ReferenceTexts.h"

#include <QPlainTextEdit>
#include <QUrl>

namespace {
// One text size, shared by the text area and by every link label.
constexpr int kTextSize = 12;
const QColor kTopicBlue(0, 0, 255);
const QColor kWebRed(255, 0, 0);

// The topic links down the left side: name, place and caption. The captions
// stay in English in every language, like the help texts they lead to.
struct TopicDesign {
    const char* name;
    int top;
    int width;
    const char* caption;
};
// Each row pairs by index with an entry of the handler table in _CreateControls0. The third link
// is 170 wide for its longer caption, and the others are 140.
constexpr TopicDesign kTopics[] = {
    {"StaticText1", 31, 140, "General Information"},
    {"StaticText2", 59, 140, "System Requirements"},
    {"StaticText3", 90, 170, "What's new in this version?"},
    {"StaticText6", 152, 140, "Support"},
    {"StaticText7", 183, 140, "Use and Distribution"},
    {"StaticText8", 212, 140, "Other Titles"},
};
} // namespace

wHelp::wHelp()
{
    Layout();
    CreateControls();
}

void wHelp::Layout()
{
    installMenuBar();
    setWindowTitle(QStringLiteral("Help"));
    setDesignedSize(697, 500);
    reference::setDocumentFrame(this);
    setBackgroundColor(QColor(255, 255, 255));
}

void wHelp::CreateControls()
{
    _CreateControls0();
    centreOnScreen();
}

void wHelp::_CreateControls0()
{
    // The text area sits right of the link column at x 202 with width 487, and its bottom edge is
    // at 11 + 458 = 469.
    efHelp = place<QPlainTextEdit>(QStringLiteral("efHelp"), 202, 11, 487, 458);
    efHelp->setReadOnly(true);
    efHelp->setFont(interfaceFont(kTextSize));
    efHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    efHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    efHelp->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    efHelp->setFrameShape(QFrame::Box);
    efHelp->setFrameShadow(QFrame::Plain);
    {
        QPalette pal = efHelp->palette();
        pal.setColor(QPalette::Base, QColor(255, 255, 255));
        efHelp->setPalette(pal);
    }
    setTextColor(efHelp, QColor(0, 0, 0));

    using Down = bool (wHelp::*)(int, int);
    using Up = void (wHelp::*)(int, int);
    using Hover = void (wHelp::*)();
    // label points at the member field, so the loop can store each new label into StaticText1 to
    // StaticText8 without naming them.
    struct Handlers {
        LinkLabel** label;
        Down down;
        Up up;
        Hover enter;
        Hover exit;
    };
    const Handlers topics[] = {
        {&StaticText1, &wHelp::StaticText1_MouseDown, &wHelp::StaticText1_MouseUp,
         &wHelp::StaticText1_MouseEnter, &wHelp::StaticText1_MouseExit},
        {&StaticText2, &wHelp::StaticText2_MouseDown, &wHelp::StaticText2_MouseUp,
         &wHelp::StaticText2_MouseEnter, &wHelp::StaticText2_MouseExit},
        {&StaticText3, &wHelp::StaticText3_MouseDown, &wHelp::StaticText3_MouseUp,
         &wHelp::StaticText3_MouseEnter, &wHelp::StaticText3_MouseExit},
        {&StaticText6, &wHelp::StaticText6_MouseDown, &wHelp::StaticText6_MouseUp,
         &wHelp::StaticText6_MouseEnter, &wHelp::StaticText6_MouseExit},
        {&StaticText7, &wHelp::StaticText7_MouseDown, &wHelp::StaticText7_MouseUp,
         &wHelp::StaticText7_MouseEnter, &wHelp::StaticText7_MouseExit},
        {&StaticText8, &wHelp::StaticText8_MouseDown, &wHelp::StaticText8_MouseUp,
         &wHelp::StaticText8_MouseEnter, &wHelp::StaticText8_MouseExit},
    };
    // The member-function pointers are captured by value and called on this, so each label's
    // callbacks reach this window's handlers. MouseDown's bool is passed back to the label.
    const auto bind = [this](LinkLabel* label, const Handlers& h) {
        label->MouseDown = [this, down = h.down](int x, int y) { return (this->*down)(x, y); };
        label->MouseUp = [this, up = h.up](int x, int y) { (this->*up)(x, y); };
        label->MouseEnter = [this, enter = h.enter] { (this->*enter)(); };
        label->MouseExit = [this, exit = h.exit] { (this->*exit)(); };
    };
    // kTopics and topics are walked by the same index, so their six entries must stay in the same
    // order, and the count 6 must match both arrays.
    for (int i = 0; i < 6; ++i) {
        const TopicDesign& d = kTopics[i];
        LinkLabel* label = place<LinkLabel>(QString::fromLatin1(d.name), 22, d.top, d.width, 20);
        reference::designLabel(label, QString::fromUtf8(d.caption), kTextSize, kTopicBlue, true);
        *topics[i].label = label;
        bind(label, topics[i]);
    }
    // The web link lines up under the text area with the same x 202 and width 487, and its top at
    // 473 is just below the area's bottom at 469. The caption shows kProductHomePage, while a
    // release opens kProductWebPage.
    StaticText9 = place<LinkLabel>(QStringLiteral("StaticText9"), 202, 473, 487, 20);
    reference::designLabel(StaticText9, QString::fromUtf8(Settings::kProductHomePage), kTextSize,
                           kWebRed, true, Qt::AlignHCenter);
    bind(StaticText9, {&StaticText9, &wHelp::StaticText9_MouseDown, &wHelp::StaticText9_MouseUp,
                       &wHelp::StaticText9_MouseEnter, &wHelp::StaticText9_MouseExit});

    // The canvas is 160 x 116, below the last topic link, which ends at 212 + 20 = 232. multi()
    // supplies its picture.
    Canvas1 = place<BackdropCanvas>(QStringLiteral("Canvas1"), 23, 292, 160, 116);
    Canvas1->setBackdrop(multi());
}

void wHelp::Event_Open()
{
    mGlobals::bHelpGuideIsOpen = true;
    mAppearanceUpdate();
    mGlobals::mHelpGuideLanguageUpdate();
    // The text is set after the language update, and on every open, so reopening returns to
    // HelpGuide0Mac's text rather than the last topic shown.
    efHelp->setPlainText(HelpGuide0Mac());
}

void wHelp::Event_Close()
{
    mGlobals::bHelpGuideIsOpen = false;
}

void wHelp::mAppearanceUpdate()
{
    installMenuBar();
    setDesignedSize(697, 500);
    setBackgroundColor(QColor(255, 255, 255));
    // All seven link labels and the text area take the interface family; Canvas1 is left out.
    for (QWidget* control : {static_cast<QWidget*>(StaticText1), static_cast<QWidget*>(StaticText2),
                             static_cast<QWidget*>(StaticText3), static_cast<QWidget*>(StaticText6),
                             static_cast<QWidget*>(StaticText7), static_cast<QWidget*>(StaticText8),
                             static_cast<QWidget*>(StaticText9), static_cast<QWidget*>(efHelp)})
        DesignedWindow::setInterfaceFamily(control);
}

void wHelp::pointingHand(LinkLabel* label) { label->setCursor(Qt::PointingHandCursor); }
void wHelp::arrow(LinkLabel* label) { label->setCursor(Qt::ArrowCursor); }

// text is called only now, at the release, so the topic text is built fresh each time. The font is
// set first so the new text shows in the interface family.
void wHelp::showTopic(QString (*text)())
{
    DesignedWindow::setInterfaceFamily(efHelp);
    efHelp->setPlainText(text());
}

bool wHelp::StaticText1_MouseDown(int, int) { return true; }
void wHelp::StaticText1_MouseUp(int, int) { showTopic(HelpGuide1Mac); }
void wHelp::StaticText1_MouseEnter() { pointingHand(StaticText1); }
void wHelp::StaticText1_MouseExit() { arrow(StaticText1); }

void wHelp::StaticText2_MouseUp(int, int) { showTopic(HelpGuide2Mac); }
bool wHelp::StaticText2_MouseDown(int, int) { return true; }
void wHelp::StaticText2_MouseEnter() { pointingHand(StaticText2); }
void wHelp::StaticText2_MouseExit() { arrow(StaticText2); }

void wHelp::StaticText3_MouseUp(int, int) { showTopic(HelpGuide3Mac); }
bool wHelp::StaticText3_MouseDown(int, int) { return true; }
void wHelp::StaticText3_MouseEnter() { pointingHand(StaticText3); }
void wHelp::StaticText3_MouseExit() { arrow(StaticText3); }

// From here the guide numbers run one behind the label numbers: StaticText6 shows HelpGuide5Mac,
// StaticText7 shows HelpGuide6Mac and StaticText8 shows HelpGuide7Mac.
void wHelp::StaticText6_MouseUp(int, int) { showTopic(HelpGuide5Mac); }
bool wHelp::StaticText6_MouseDown(int, int) { return true; }
void wHelp::StaticText6_MouseEnter() { pointingHand(StaticText6); }
void wHelp::StaticText6_MouseExit() { arrow(StaticText6); }

void wHelp::StaticText7_MouseUp(int, int) { showTopic(HelpGuide6Mac); }
bool wHelp::StaticText7_MouseDown(int, int) { return true; }
void wHelp::StaticText7_MouseEnter() { pointingHand(StaticText7); }
void wHelp::StaticText7_MouseExit() { arrow(StaticText7); }

void wHelp::StaticText8_MouseUp(int, int) { showTopic(HelpGuide7Mac); }
bool wHelp::StaticText8_MouseDown(int, int) { return true; }
void wHelp::StaticText8_MouseEnter() { pointingHand(StaticText8); }
void wHelp::StaticText8_MouseExit() { arrow(StaticText8); }

// The web link shows the home-page address and opens the product's web page.
void wHelp::StaticText9_MouseUp(int, int)
{
    platform::openLink(QUrl(QString::fromUtf8(Settings::kProductWebPage)));
}
bool wHelp::StaticText9_MouseDown(int, int) { return true; }
void wHelp::StaticText9_MouseEnter() { pointingHand(StaticText9); }
void wHelp::StaticText9_MouseExit() { arrow(StaticText9); }

void mGlobals::mHelpGuideLanguageUpdate()
{
    wHelp* window = wHelp::existing();
    if (!window)
        return;
    if (const reference::HelpTexts* row = languageRow(reference::kHelpTexts, sLanguage))
        window->setWindowTitle(QString::fromUtf8(row->title));
    // The interface family is reapplied even when no language row is found and the title stays as
    // it was.
    DesignedWindow::setInterfaceFamily(window->efHelp);
}
