/*
 * Builds and runs the educational-goals window. The constructor frames and titles the window, then
 * places a read-only, always-scrolling text area holding the fixed goals text and a red bar down
 * the left edge. Opening sets the shared open flag in mGlobals, reapplies size, menu bar and
 * interface font, and then retitles the window in the current language. Closing only clears the
 * flag.
 */
#include "reference/wEducationalGoals.h"

#include "core/Language.h"
#include "core/VKTRectangles.h"
#include "core/mGlobals.h"
#include "reference/ReferenceControls.h"
#include "reference/ReferenceTexts.h"

#include <QPlainTextEdit>

wEducationalGoals::wEducationalGoals()
{
    Layout();
    CreateControls();
}

void wEducationalGoals::Layout()
{
    installMenuBar();
    // Row 0 gives the first title; mEducationalGoalsLanguageUpdate replaces it with the row for
    // sLanguage when the window opens.
    setWindowTitle(QString::fromUtf8(reference::kGoalsTexts[0].title));
    setDesignedSize(697, 500);
    reference::setDocumentFrame(this);
}

void wEducationalGoals::CreateControls() { _CreateControls0(); }

void wEducationalGoals::_CreateControls0()
{
    efEdGoals = place<QPlainTextEdit>(QStringLiteral("efEdGoals"), 28, 6, 663, 486);
    efEdGoals->setReadOnly(true);
    efEdGoals->setFont(interfaceFont(12));
    efEdGoals->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    efEdGoals->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    efEdGoals->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    efEdGoals->setFrameShape(QFrame::Box);
    efEdGoals->setFrameShadow(QFrame::Plain);
    QPalette pal = efEdGoals->palette();
    pal.setColor(QPalette::Base, QColor(255, 255, 255));
    efEdGoals->setPalette(pal);
    setTextColor(efEdGoals, QColor(0, 0, 0));
    efEdGoals->setPlainText(QString::fromLatin1(reference::kEducationalGoals));

    // The bar starts 3 pixels left of the window and is 506 high against a designed height of 500,
    // so it runs past the left and bottom edges.
    VKTRedRectangle1 = place<VKTRedRectangle>(QStringLiteral("VKTRedRectangle1"), -3, 0, 19, 506);
}

void wEducationalGoals::Event_Open()
{
    mGlobals::bEducationalGoalsIsOpen = true;
    mAppearanceUpdate();
    mGlobals::mEducationalGoalsLanguageUpdate();
}

void wEducationalGoals::Event_Close()
{
    mGlobals::bEducationalGoalsIsOpen = false;
}

void wEducationalGoals::mAppearanceUpdate()
{
    setDesignedSize(697, 500);
    installMenuBar();
    DesignedWindow::setInterfaceFamily(efEdGoals);
}

void mGlobals::mEducationalGoalsLanguageUpdate()
{
    wEducationalGoals* window = wEducationalGoals::existing();
    if (!window)
        return;
    // When languageRow finds no row for sLanguage, the title keeps its current text.
    if (const reference::GoalsTexts* row = languageRow(reference::kGoalsTexts, sLanguage))
        window->setWindowTitle(QString::fromUtf8(row->title));
}
