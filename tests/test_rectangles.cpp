// The red and silver rectangles paint a LineWidth-wide border met exactly by
// the fill, and a new fill shows at the next paint.
#include "core/VKTRectangles.h"
#include "tests/support/CoreSupport.h"

#include <QImage>

using namespace vkt::test;

namespace {
QImage paint(QWidget& w)
{
    // The size is fixed so every check sees a 40 by 30 image: a two-pixel border and a 36 by 26
    // fill inside it.
    w.resize(40, 30);
    // grab() paints the widget into a pixmap without showing it, so these checks need no open
    // window.
    return w.grab().toImage();
}

// Border colour on the two outermost rings, fill from the third inwards.
void checkBands(const QImage& img, QColor border, QColor fill)
{
    const int w = img.width(), h = img.height();
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            // The band width 2 matches the red rectangle's lineWidth(); in a 40-pixel row, x 0, 1,
            // 38 and 39 are border and 2 to 37 are fill.
            const bool edge = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
            const QColor expected = edge ? border : fill;
            // Stops at the first wrong pixel and reports its position and both colours by name.
            if (img.pixelColor(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, expected %4")
                                     .arg(x).arg(y).arg(img.pixelColor(x, y).name(), expected.name())));
        }
}
} // namespace

class TestRectangles : public QObject
{
    Q_OBJECT
private slots:
    void redIsOneSolidRectangle()
    {
        VKTRedRectangle red;
        QCOMPARE(red.lineWidth(), 2);
        // Border and fill are the same red, so the whole image must be one colour with no
        // background showing at any pixel.
        checkBands(paint(red), QColor(0xFF0000), QColor(0xFF0000));
    }

    void silverHasWhiteEdgeAroundGrey()
    {
        VKTSilverRectangle silver;
        checkBands(paint(silver), QColor(0xFFFFFF), QColor(0xCCCCCC));
    }

    void silverShowsANewFill()
    {
        VKTSilverRectangle silver;
        silver.resize(40, 30);
        // Shown and exposed first, so the fill changes below act on a widget that has already
        // painted.
        silver.show();
        QVERIFY(QTest::qWaitForWindowExposed(&silver));
        silver.setFillColor(QColor(0xFF0000));
        checkBands(silver.grab().toImage(), QColor(0xFFFFFF), QColor(0xFF0000));
        // A second change shows that a later fill replaces an earlier one as well.
        silver.setFillColor(QColor(194, 194, 204));
        checkBands(silver.grab().toImage(), QColor(0xFFFFFF), QColor(194, 194, 204));
    }

    void neverTakesFocus()
    {
        VKTRedRectangle red;
        VKTSilverRectangle silver;
        // NoFocus means neither a click nor Tab gives either rectangle keyboard focus.
        QCOMPARE(red.focusPolicy(), Qt::NoFocus);
        QCOMPARE(silver.focusPolicy(), Qt::NoFocus);
    }
};

VKT_TEST_MAIN(TestRectangles)
#include "test_rectangles.moc"
