/*
 * Builds the fact chart window: a BackdropCanvas showing the chart picture and a Print button,
 * both at fixed designed coordinates. Event_Open sets mGlobals::bMultChartIsOpen, reapplies
 * appearance and applies the interface language, and Event_Close clears the flag. Pressing Print
 * asks for a printer, then draws the chart picture alone onto one page through mDrawChartPage.
 */
#include "reference/MultTable.h"

#include "core/Language.h"
#include "core/Resources.h"
#include "core/mGlobals.h"
#include "platform/Platform.h"
#include "reference/ReferenceControls.h"
#include "reference/ReferenceTexts.h"

#include <QPainter>
#include <QPrinter>
#include <QPushButton>

MultTable::MultTable()
{
    Layout();
    CreateControls();
}

void MultTable::Layout()
{
    installMenuBar();
    // The first row's title serves until mMultChartLanguageUpdate writes the row for the interface
    // language.
    setWindowTitle(QString::fromUtf8(reference::kChartTexts[0].title));
    setDesignedSize(538, 443);
    reference::setDocumentFrame(this);
    setBackgroundColor(QColor(255, 255, 255));
}

void MultTable::CreateControls() { _CreateControls0(); }

void MultTable::_CreateControls0()
{
    PushButton1 = place<QPushButton>(QStringLiteral("PushButton1"), 204, 410, 132, 20);
    QFont designed(QStringLiteral("Charcoal"));
    designed.setPixelSize(12);
    PushButton1->setFont(designed);
    PushButton1->setText(QString::fromUtf8(reference::kChartTexts[0].print));
    // With auto-default and default both off, the button is never made the default button, so
    // Return does not press it.
    PushButton1->setAutoDefault(false);
    PushButton1->setDefault(false);
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });

    Canvas1 = place<BackdropCanvas>(QStringLiteral("Canvas1"), 35, 11, 472, 387);
    Canvas1->setBackdrop(multTableSmallPict());
}

void MultTable::Event_Open()
{
    mGlobals::bMultChartIsOpen = true;
    mAppearanceUpdate();
    mGlobals::mMultChartLanguageUpdate();
}

void MultTable::Event_Close()
{
    mGlobals::bMultChartIsOpen = false;
}

void MultTable::mAppearanceUpdate()
{
    installMenuBar();
    // Each appearance update sets the designed size back to 538 by 443, the same size Layout uses.
    setDesignedSize(538, 443);
    DesignedWindow::setInterfaceFamily(PushButton1);
}

void MultTable::PushButton1_Action()
{
    std::unique_ptr<QPrinter> printer = platform::askForPage();
    // A null printer ends the action with nothing printed.
    if (!printer)
        return;
    // Without the chart there is nothing to print; starting the page would
    // send a blank sheet.
    const QPixmap chart = multTableSmallPict();
    if (chart.isNull())
        return;
    QPainter page;
    platform::beginPointPage(page, *printer);
    mDrawChartPage(page, chart);
    // Ending the painter finishes the page and hands it to the printer.
    page.end();
}

void MultTable::mDrawChartPage(QPainter& page, const QPixmap& chart)
{
    // The source and target rectangles have the same size, so the chart is copied unscaled; a 400
    // by 300 chart covers points (50, 100) to (450, 400).
    page.drawPixmap(QRectF(50, 100, chart.width(), chart.height()), chart,
                    QRectF(0, 0, chart.width(), chart.height()));
}

void mGlobals::mMultChartLanguageUpdate()
{
    MultTable* window = MultTable::existing();
    if (!window)
        return;
    const reference::ChartTexts* row = languageRow(reference::kChartTexts, sLanguage);
    // Without a row for sLanguage, the window keeps its current title and caption.
    if (!row)
        return;
    window->setWindowTitle(QString::fromUtf8(row->title));
    window->PushButton1->setText(QString::fromUtf8(row->print));
}
