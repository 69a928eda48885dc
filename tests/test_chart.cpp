// The fact chart: its picture and button, and printing the chart alone on
// one page; Cancel, or a missing picture, prints nothing.
#include "app/App.h"
#include "core/Resources.h"
#include "core/mGlobals.h"
#include "platform/Platform.h"
#include "reference/MultTable.h"
#include "reference/ReferenceControls.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>

using namespace vkt::test;

namespace {

MultTable* openChart()
{
    chooseMenuItem(QStringLiteral("InfoFactChart"));
    return MultTable::existing();
}

QPushButton* printButton(QWidget* w) { return w->findChild<QPushButton*>(QStringLiteral("PushButton1")); }

QString pdfPath() { return homePath() + QStringLiteral("/chart.pdf"); }

// A resource folder holding only a small solid chart of the given size.
void useFixtureChart(const QSize& size, const QColor& colour)
{
    const QString folder = homePath() + QStringLiteral("/Resources");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QImage chart(size, QImage::Format_RGB32);
    chart.fill(colour);
    QVERIFY(chart.save(folder + QStringLiteral("/multTableSmallPict.pict"), "PNG"));
    platform::resourceFolderOverride = folder;
    Resources::releaseAll();
}

int pageCount(const QByteArray& pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return int(QString::fromLatin1(pdf).count(page));
}

} // namespace

class TestChart : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        startApp();
        QFile::remove(pdfPath());
        rec().pdfPath = pdfPath();
    }
    void cleanupTestCase() { resetAll(); }

    void showsChartAndButton()
    {
        MultTable* w = openChart();
        QVERIFY(w);
        QCOMPARE(w->content()->size(), QSize(538, 443));
        auto* canvas = w->findChild<BackdropCanvas*>(QStringLiteral("Canvas1"));
        QVERIFY(canvas);
        QCOMPARE(canvas->geometry(), QRect(35, 11, 472, 387));
        QCOMPARE(canvas->backdrop().size(), QSize(472, 387));
        QPushButton* button = printButton(w);
        QCOMPARE(button->geometry(), QRect(204, 410, 132, 20));
        // Designed in another face, shown in the interface font at 12.
        QCOMPARE(button->font().family(), QStringLiteral("Geneva"));
        QCOMPARE(button->font().pixelSize(), 12);
    }

    void printsOnePage()
    {
        rec().printCancels = false;
        MultTable* w = openChart();
        QTest::mouseClick(printButton(w), Qt::LeftButton);
        QCOMPARE(rec().pagesAsked, 1);
        QFile pdf(pdfPath());
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QCOMPARE(pageCount(bytes), 1);
        QVERIFY(bytes.contains("/Subtype /Image"));
        QVERIFY(MultTable::existing() == w);
    }

    void printsNothing_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("pictureMissing");
        QTest::newRow("Cancel") << true << false;
        QTest::newRow("picture missing") << false << true;
        QTest::newRow("Cancel, picture missing") << true << true;
    }

    // Cancel prints nothing; without the chart no page, not even a blank one.
    void printsNothing()
    {
        QFETCH(bool, cancel);
        QFETCH(bool, pictureMissing);
        if (pictureMissing) {
            platform::resourceFolderOverride = homePath() + QStringLiteral("/empty");
            Resources::releaseAll();
        }
        rec().printCancels = cancel;
        MultTable* w = openChart();
        QVERIFY(w);
        QCOMPARE(w->findChild<BackdropCanvas*>(QStringLiteral("Canvas1"))->backdrop().isNull(), pictureMissing);
        QTest::mouseClick(printButton(w), Qt::LeftButton);
        QCOMPARE(rec().pagesAsked, 1);
        QVERIFY(!QFile::exists(pdfPath()));
        QVERIFY(rec().messages.isEmpty());
        QCOMPARE(MultTable::existing(), w);
        QVERIFY(w->isVisible());
    }

    // The page holds the chart alone, its top-left corner at (50, 100)
    // points, at its own size. A page of points drawn at 72 dots per inch
    // shows it pixel for pixel.
    void pagePlacesChartAt50And100()
    {
        useFixtureChart(QSize(40, 30), QColor(200, 0, 0));
        const QPixmap chart = multTableSmallPict();
        QVERIFY(!chart.isNull());
        QImage page(612, 792, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            MultTable::mDrawChartPage(painter, chart);
        }
        QRect inked;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (page.pixel(x, y) != qRgb(255, 255, 255))
                    inked |= QRect(x, y, 1, 1);
        QCOMPARE(inked, QRect(50, 100, 40, 30));
        QCOMPARE(page.pixel(50, 100), qRgb(200, 0, 0));
    }
};

VKT_TEST_MAIN(TestChart)
#include "test_chart.moc"
