// The About window: what it shows, the companion line, and its two links,
// which open their address through the link seam when the mouse button comes
// up, and show the pointing hand while the pointer is over them.
#include "app/App.h"
#include "core/Settings.h"
#include "core/mGlobals.h"
#include "reference/About.h"
#include "tests/support/TestSupport.h"

#include <QLabel>

using namespace vkt::test;

namespace {
// Searches all descendants of w by object name and returns null when none matches.
QLabel* label(QWidget* w, const char* name)
{
    return w->findChild<QLabel*>(QLatin1String(name));
}
} // namespace

class TestAbout : public QObject
{
    Q_OBJECT
private slots:
    // Every test starts from an application that has run its open handler; cleanupTestCase leaves
    // the application reset after the last test.
    void init() { startApp(); }
    void cleanupTestCase() { resetAll(); }

    void showsProductVersionAndAddresses()
    {
        QVERIFY(chooseMenuItem(QStringLiteral("AppleAboutQuorvane")));
        About* w = About::existing();
        QVERIFY(w);
        // The content area must keep its designed size of 451 by 224.
        QCOMPARE(w->content()->size(), QSize(451, 224));
        QCOMPARE(label(w, "StaticText1")->text(), QStringLiteral("Quorvane Vedavidirezari"));
        QCOMPARE(label(w, "StaticText2")->text(), QStringLiteral("Version 5.3"));
        QVERIFY(!label(w, "StaticText5")->text().isEmpty());
        QVERIFY(!label(w, "stDevelopedBy")->text().isEmpty());
        // The link texts are compared with the Settings constants, so the test follows whatever
        // addresses are configured there.
        QCOMPARE(label(w, "StaticText7")->text(), QString::fromUtf8(Settings::kSupportMail));
        QCOMPARE(label(w, "StaticText8")->text(), QString::fromUtf8(Settings::kProductWebPage));
        for (const char* name : {"StaticText7", "StaticText8"}) {
            QLabel* link = label(w, name);
            QVERIFY(link->font().underline());
            QCOMPARE(link->palette().color(QPalette::WindowText), QColor(237, 24, 30));
        }
        // Every text in the interface font at its designed size.
        for (const char* name : {"StaticText1", "StaticText2", "StaticText3", "StaticText5", "StaticText6",
                                 "StaticText7", "StaticText8", "stTallykeepInfo", "stDevelopedBy"}) {
            // Each listed label must use the interface font family at pixel size 10.
            QCOMPARE(label(w, name)->font().family(), QStringLiteral("Geneva"));
            QCOMPARE(label(w, name)->font().pixelSize(), 10);
        }
    }

    void companionLine_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("expected");
        QTest::newRow("companion in use") << true << QStringLiteral("VKT Tallykeep compatibility is active.");
        QTest::newRow("no companion") << false << QString();
    }

    void companionLine()
    {
        QFETCH(bool, active);
        QFETCH(QString, expected);
        // Set before the menu item is chosen, so the window is created in this state. An empty
        // expected string means the line stays blank.
        mGlobals::bTallykeepActive = active;
        QVERIFY(chooseMenuItem(QStringLiteral("AppleAboutQuorvane")));
        QCOMPARE(label(About::existing(), "stTallykeepInfo")->text(), expected);
    }

    void linkOpensItsAddress_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QPoint>("releaseAt"); // relative to the link
        QTest::addColumn<QUrl>("expected");
        const QUrl mail(QStringLiteral("mailto:") + QString::fromUtf8(Settings::kSupportMail));
        const QUrl web(QString::fromUtf8(Settings::kProductWebPage));
        // Each link has one release inside it and one far outside it, over the picture or the red
        // bar. Every row expects the same address, which shows that the release position does not
        // matter.
        QTest::newRow("mail, released on the link") << QString("StaticText7") << QPoint(20, 7) << mail;
        QTest::newRow("mail, released on the picture") << QString("StaticText7") << QPoint(100, -120) << mail;
        QTest::newRow("web, released on the link") << QString("StaticText8") << QPoint(20, 7) << web;
        QTest::newRow("web, released on the red bar") << QString("StaticText8") << QPoint(-40, 10) << web;
    }

    // A press on a link opens its target when the button comes up, wherever
    // the pointer is then; the press alone opens nothing.
    void linkOpensItsAddress()
    {
        QFETCH(QString, link);
        QFETCH(QPoint, releaseAt);
        QFETCH(QUrl, expected);
        QVERIFY(chooseMenuItem(QStringLiteral("AppleAboutQuorvane")));
        About* w = About::existing();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QLabel* target = w->findChild<QLabel*>(link);

        // The press always lands at (20, 7) inside the link; only the release point differs from
        // row to row.
        QTest::mousePress(target, Qt::LeftButton, {}, QPoint(20, 7));
        QVERIFY(rec().urls.isEmpty());
        QTest::mouseRelease(target, Qt::LeftButton, {}, releaseAt);
        // Exactly one URL is expected, so neither the press nor the release may open the address a
        // second time.
        QCOMPARE(rec().urls, QList<QUrl>{expected});
        QVERIFY(expected.isValid());
        // The mail target is the very address the label shows.
        if (expected.scheme() == QLatin1String("mailto"))
            QCOMPARE(expected.path(), target->text());
        else
            QCOMPARE(expected.toString(), target->text());
    }

    // Clicks anywhere but on the two links open nothing.
    void otherControlsOpenNothing()
    {
        QVERIFY(chooseMenuItem(QStringLiteral("AppleAboutQuorvane")));
        About* w = About::existing();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Each control gets a click at (12, 5) inside it. QVERIFY2 reports the name of any control
        // that is not found.
        for (const char* name : {"Canvas1", "StaticText1", "StaticText3", "StaticText6", "stTallykeepInfo",
                                 "VKTRedRectangle1"}) {
            QWidget* control = w->findChild<QWidget*>(QLatin1String(name));
            QVERIFY2(control, name);
            QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(12, 5));
        }
        QVERIFY(rec().urls.isEmpty());
    }

    void pointingHandOverLinks()
    {
        QVERIFY(chooseMenuItem(QStringLiteral("AppleAboutQuorvane")));
        About* w = About::existing();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        for (const char* name : {"StaticText7", "StaticText8"}) {
            QLabel* link = label(w, name);
            QTest::mouseMove(link, QPoint(30, 7));
            // QTRY_COMPARE polls, because the cursor changes only as the move event is handled.
            QTRY_COMPARE(link->cursor().shape(), Qt::PointingHandCursor);
            // Moving over the content at (300, 10) leaves the link, which must bring the arrow
            // back.
            QTest::mouseMove(w->content(), QPoint(300, 10)); // over the picture
            QTRY_COMPARE(link->cursor().shape(), Qt::ArrowCursor);
        }
        // A label that is not a link never shows the pointing hand.
        QCOMPARE(label(w, "StaticText1")->cursor().shape(), Qt::ArrowCursor);
    }
};

VKT_TEST_MAIN(TestAbout)
#include "test_about.moc"
