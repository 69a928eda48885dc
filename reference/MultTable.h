#pragma once
// The fact chart: the multiplication chart picture with a Print button that
// prints the chart alone on one page.

#include "core/DesignedWindow.h"

class BackdropCanvas;
class QPainter;
class QPixmap;
class QPushButton;

class MultTable : public DesignedWindowT<MultTable>
{
    Q_OBJECT
public:
    MultTable();
    void Event_Open() override;
    void Event_Close() override;
    void mAppearanceUpdate();
    void PushButton1_Action();

    // Draws the printed page: the chart at (50, 100) points from the top-left
    // corner of the printable area, at its own size, and nothing else.
    static void mDrawChartPage(QPainter& page, const QPixmap& chart);

    QPushButton* PushButton1 = nullptr;
    BackdropCanvas* Canvas1 = nullptr;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
};

namespace mGlobals {
// Writes the window's texts in the interface language; reaches only an open window.
void mMultChartLanguageUpdate();
} // namespace mGlobals
