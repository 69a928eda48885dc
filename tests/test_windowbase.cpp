// The window base: one instance per accessor, open and close handlers, the
// default button, no-close-box windows, timers stopped on close, and menu
// handlers run for the front window.
#include "app/App.h"
#include "core/DesignedWindow.h"
#include "core/Menu.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

using namespace vkt::test;

// Probe keeps its counters and flags in statics so a test can still read them after the window has
// been closed or deleted.
class Probe : public DesignedWindowT<Probe>
{
public:
    Probe()
    {
        ++constructed;
        // This is checked inside the constructor to prove that instance() and existing() already
        // return the window being built, rather than starting a second one.
        sameDuringBuild = (Probe::existing() == this && Probe::instance() == this);
        setDesignedSize(300, 120);
        button = place<QPushButton>(QStringLiteral("PushButton1"), 10, 10, 80, 24);
        button->setText(QStringLiteral("OK"));
        connect(button, &QPushButton::clicked, this, [] { ++pressed; });
        setDefaultButton(button);
        timer = new QTimer(this);
        timer->setInterval(1000);
        // The handler only counts its runs, so a test can see that the menu item reached this
        // window.
        bindMenuHandler(QStringLiteral("InfoFactChart"), [] { ++chartHandled; return false; });
    }
    void Event_Open() override
    {
        ++opened;
        sameDuringOpen = (Probe::instance() == this);
        // The timer starts on open so that accessorKeepsOneInstance can check that close stops it.
        timer->start();
    }
    void Event_Close() override { ++closed; }

    QPushButton* button = nullptr;
    QTimer* timer = nullptr;
    static inline int constructed = 0, opened = 0, closed = 0, pressed = 0, chartHandled = 0;
    static inline bool sameDuringBuild = false, sameDuringOpen = false;
};

class TestWindowBase : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        resetAll();
        // These counters are static and outlive each slot, so every test starts them again from
        // zero.
        Probe::constructed = Probe::opened = Probe::closed = Probe::pressed = Probe::chartHandled = 0;
    }

    void accessorKeepsOneInstance()
    {
        // The first call both builds and opens the window. By the time it returns, both the
        // constructor and Event_Open have run.
        Probe* first = Probe::instance();
        QVERIFY(Probe::sameDuringBuild);
        QVERIFY(Probe::sameDuringOpen);
        QCOMPARE(Probe::instance(), first);
        QCOMPARE(Probe::constructed, 1);
        QCOMPARE(Probe::opened, 1);
        QVERIFY(first->isVisible());
        // The content area must come out at exactly the size given to setDesignedSize.
        QCOMPARE(first->content()->size(), QSize(300, 120));

        QTimer* timer = first->timer;
        QVERIFY(timer->isActive());
        // One close must do three things: stop the window's timer, run Event_Close once, and clear
        // existing().
        first->close();
        QVERIFY(!timer->isActive());
        QCOMPARE(Probe::closed, 1);
        QCOMPARE(Probe::existing(), nullptr);
        flushDeletes();

        Probe* second = Probe::instance();
        QVERIFY(second);
        // Asking again after a close builds a new window, so constructed goes from 1 to 2.
        QCOMPARE(Probe::constructed, 2);
        // A window destroyed without being closed is forgotten as well.
        delete second;
        QCOMPARE(Probe::existing(), nullptr);
        // The count stays at 1 because deleting the window does not run Event_Close.
        QCOMPARE(Probe::closed, 1);
    }

    void returnPressesOnlyAnEnabledDefaultButton()
    {
        Probe* w = Probe::instance();
        // Both Return and Enter press the default button, but only while it is enabled; the third
        // press is ignored.
        QTest::keyClick(w, Qt::Key_Return);
        QCOMPARE(Probe::pressed, 1);
        QTest::keyClick(w, Qt::Key_Enter);
        QCOMPARE(Probe::pressed, 2);
        w->button->setEnabled(false);
        QTest::keyClick(w, Qt::Key_Return);
        QCOMPARE(Probe::pressed, 2);
    }

    void windowManagerCloseIgnoredWithoutCloseBox()
    {
        Probe* w = Probe::instance();
        // With the close box turned off, a close request from the window manager runs no
        // Event_Close and leaves the window registered and visible.
        w->setCloseBox(false);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        closeFromWindowManager(w);
        QCOMPARE(Probe::closed, 0);
        QCOMPARE(Probe::existing(), w);
        QVERIFY(w->isVisible());

        w->close(); // the program itself always closes it
        QCOMPARE(Probe::closed, 1);
        QCOMPARE(Probe::existing(), nullptr);
    }

    void frontWindowHandlerWinsOverApplication()
    {
        Probe* w = Probe::instance();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // While the probe is the active window, choosing the item runs the handler bound in its
        // constructor exactly once.
        QVERIFY(chooseMenuItem(QStringLiteral("InfoFactChart")));
        QCOMPARE(Probe::chartHandled, 1);
    }
};

VKT_TEST_MAIN(TestWindowBase)
#include "test_windowbase.moc"
