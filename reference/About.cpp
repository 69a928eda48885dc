/*
 * Builds and runs the About window. The constructor lays out the frame and places the picture,
 * text lines and two link labels at fixed designed coordinates. Event_Open then fills the lines
 * that start empty or hold design-time text, and applies the interface language. The two LinkLabel
 * controls get their four mouse handlers bound to member functions, and a claimed press followed
 * by a release opens either a mailto address or the product web page. mGlobals::bAboutIsOpen is
 * set on open and cleared on close.
 */
#include "reference/About.h"

#include "core/Language.h"
#include "core/Resources.h"
#include "core/Settings.h"
#include "core/VKTRectangles.h"
#include "core/mGlobals.h"
#include "platform/Platform.h"
#include "reference/ReferenceControls.h"
#include "reference/ReferenceTexts.h"

#include <QLabel>
#include <QUrl>

namespace {
const QColor kBlack(0, 0, 0);
const QColor kLinkRed(237, 24, 30);
constexpr int kTextSize = 10;

// Both link texts and their targets come from these two functions, so the shown address and the
// one opened on release always match.
QString supportMailAddress() { return QString::fromUtf8(Settings::kSupportMail); }
QString productWebPage() { return QString::fromUtf8(Settings::kProductWebPage); }
} // namespace

About::About()
{
    // Layout sets the frame and designed size before any control is placed, and CreateControls
    // centres the window only after the controls exist.
    Layout();
    CreateControls();
}

void About::Layout()
{
    installMenuBar();
    setWindowTitle(QStringLiteral("About"));
    setDesignedSize(451, 224);
    reference::setDocumentFrame(this);
    setBackgroundColor(QColor(255, 255, 255));
}

void About::CreateControls()
{
    _CreateControls0();
    centreOnScreen();
}

void About::_CreateControls0()
{
    using reference::designLabel;

    Canvas1 = place<BackdropCanvas>(QStringLiteral("Canvas1"), 41, 4, 392, 60);
    Canvas1->setBackdrop(VKTCompNamPict());

    StaticText1 = place<QLabel>(QStringLiteral("StaticText1"), 51, 69, 168, 14);
    designLabel(StaticText1, QString::fromUtf8(reference::kProductTitle), kTextSize, kBlack);
    // StaticText2 holds a design-time placeholder until Event_Open writes kVersion over it.
    StaticText2 = place<QLabel>(QStringLiteral("StaticText2"), 231, 69, 80, 14);
    designLabel(StaticText2, QString::fromUtf8(reference::kVersionDesigned), kTextSize, kBlack);
    // StaticText5, stTallykeepInfo and stDevelopedBy start empty and get their text only in
    // Event_Open.
    StaticText5 = place<QLabel>(QStringLiteral("StaticText5"), 51, 83, 376, 14);
    designLabel(StaticText5, QString(), kTextSize, kBlack);
    // The captions start from the first row of kAboutTexts; mAboutWindowLanguageUpdate replaces
    // them with the row for the interface language.
    StaticText3 = place<QLabel>(QStringLiteral("StaticText3"), 51, 135, 382, 14);
    designLabel(StaticText3, QString::fromUtf8(reference::kAboutTexts[0].mailCaption), kTextSize, kBlack);
    StaticText6 = place<QLabel>(QStringLiteral("StaticText6"), 51, 170, 382, 14);
    designLabel(StaticText6, QString::fromUtf8(reference::kAboutTexts[0].webCaption), kTextSize, kBlack);

    StaticText7 = place<LinkLabel>(QStringLiteral("StaticText7"), 51, 148, 391, 14);
    designLabel(StaticText7, supportMailAddress(), kTextSize, kLinkRed, true);
    // MouseDown must return true for the release to reach MouseUp; the enter and exit handlers
    // swap the cursor to show that the label is clickable.
    StaticText7->MouseUp = [this](int x, int y) { StaticText7_MouseUp(x, y); };
    StaticText7->MouseDown = [this](int x, int y) { return StaticText7_MouseDown(x, y); };
    StaticText7->MouseEnter = [this] { StaticText7_MouseEnter(); };
    StaticText7->MouseExit = [this] { StaticText7_MouseExit(); };

    StaticText8 = place<LinkLabel>(QStringLiteral("StaticText8"), 51, 183, 391, 14);
    designLabel(StaticText8, productWebPage(), kTextSize, kLinkRed, true);
    StaticText8->MouseUp = [this](int x, int y) { StaticText8_MouseUp(x, y); };
    StaticText8->MouseDown = [this](int x, int y) { return StaticText8_MouseDown(x, y); };
    StaticText8->MouseEnter = [this] { StaticText8_MouseEnter(); };
    StaticText8->MouseExit = [this] { StaticText8_MouseExit(); };

    stTallykeepInfo = place<QLabel>(QStringLiteral("stTallykeepInfo"), 50, 204, 392, 14);
    designLabel(stTallykeepInfo, QString(), kTextSize, kBlack);
    stDevelopedBy = place<QLabel>(QStringLiteral("stDevelopedBy"), 51, 106, 391, 20);
    designLabel(stDevelopedBy, QString(), kTextSize, kBlack);

    // The red bar spans x from -8 to 40 and y from -1 to 230, so it runs past the left, top and
    // bottom edges of the 451 by 224 area and ends just before Canvas1 at x 41.
    VKTRedRectangle1 = place<VKTRedRectangle>(QStringLiteral("VKTRedRectangle1"), -8, -1, 48, 231);
}

void About::Event_Open()
{
    mGlobals::bAboutIsOpen = true;
    installMenuBar();
    mAppearanceUpdate();
    StaticText2->setText(QString::fromUtf8(reference::kVersion));
    StaticText5->setText(QString::fromUtf8(reference::kMakerNotice));
    stDevelopedBy->setText(QString::fromUtf8(reference::kDeveloperCredit));
    // The line is written only when bTallykeepActive is set; otherwise this call leaves it
    // untouched.
    if (mGlobals::bTallykeepActive)
        stTallykeepInfo->setText(QString::fromUtf8(reference::kTallykeepActiveLine));
    // Runs last so that the fixed title set in Layout is replaced by the language row's title.
    mGlobals::mAboutWindowLanguageUpdate();
}

void About::Event_Close()
{
    mGlobals::bAboutIsOpen = false;
}

void About::mAppearanceUpdate()
{
    // Each pointer is cast to QWidget* because a braced list of mixed QLabel* and LinkLabel*
    // cannot deduce one element type; Canvas1 and the red bar are not in the list.
    for (QWidget* label : {static_cast<QWidget*>(StaticText1), static_cast<QWidget*>(StaticText2),
                           static_cast<QWidget*>(StaticText3), static_cast<QWidget*>(StaticText5),
                           static_cast<QWidget*>(StaticText6), static_cast<QWidget*>(StaticText7),
                           static_cast<QWidget*>(StaticText8), static_cast<QWidget*>(stTallykeepInfo),
                           static_cast<QWidget*>(stDevelopedBy)})
        DesignedWindow::setInterfaceFamily(label);
}

// Returning true claims every left press, which is what lets the release handler below fire.
bool About::StaticText7_MouseDown(int, int) { return true; }

void About::StaticText7_MouseUp(int, int)
{
    // The mailto: prefix makes the URL a mail address rather than a web link.
    platform::openLink(QUrl(QStringLiteral("mailto:") + supportMailAddress()));
}

void About::StaticText7_MouseEnter() { StaticText7->setCursor(Qt::PointingHandCursor); }
void About::StaticText7_MouseExit() { StaticText7->setCursor(Qt::ArrowCursor); }

bool About::StaticText8_MouseDown(int, int) { return true; }

void About::StaticText8_MouseUp(int, int)
{
    platform::openLink(QUrl(productWebPage()));
}

void About::StaticText8_MouseEnter() { StaticText8->setCursor(Qt::PointingHandCursor); }
void About::StaticText8_MouseExit() { StaticText8->setCursor(Qt::ArrowCursor); }

void mGlobals::mAboutWindowLanguageUpdate()
{
    // Reaching the window without creating it: a closed window stays closed.
    About* window = About::existing();
    if (!window)
        return;
    // When languageRow yields no row for sLanguage, the window keeps its current texts.
    const reference::AboutTexts* row = languageRow(reference::kAboutTexts, sLanguage);
    if (!row)
        return;
    window->setWindowTitle(QString::fromUtf8(row->title));
    window->StaticText3->setText(QString::fromUtf8(row->mailCaption));
    window->StaticText6->setText(QString::fromUtf8(row->webCaption));
}
