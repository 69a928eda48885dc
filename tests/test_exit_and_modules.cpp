// The end of a run with windows open, and the two modules the program loads
// on first use: the sound player and the group-message socket.
#include "app/App.h"
#include "core/DesignedWindow.h"
#include "reference/About.h"
#include "reference/MultTable.h"
#include "setup/ChooseLevel.h"
#include "setup/wPreferences.h"
#include "tests/support/TestSupport.h"

#include <QLibrary>
#include <QMenuBar>

using namespace vkt::test;

class TestExitAndModules : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase() { resetAll(); }

    // Each window owns top-level popups of its own (its menu bar's overflow
    // menu among them), which go with it: the release at exit must not touch
    // them afterwards.
    void releaseAtExitDeletesEveryWindow()
    {
        startApp();
        ChooseLevel::instance(); // no saved language: the preferences window opens too
        About::instance()->Show();
        MultTable::instance()->Show();
        QVERIFY(wPreferences::existing());
        int windows = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<DesignedWindow*>(w)) {
                ++windows;
                QVERIFY(w->findChild<QMenuBar*>());
            }
        QCOMPARE(windows, 4);

        App::releaseAtExit();

        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<DesignedWindow*>(w));
        QVERIFY(!App::instance());
        QVERIFY(!ChooseLevel::existing() && !wPreferences::existing() && !About::existing());
    }

    // The modules lie beside the program and offer their entry points.
    void modulesAreFoundBesideTheProgram_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QByteArray>("entryPoint");
        QTest::newRow("sound player") << QStringLiteral("vkt_sound") << QByteArray("vktPlaySoundFile");
        QTest::newRow("group-message socket") << QStringLiteral("vkt_net") << QByteArray("vktSendToGroup");
    }
    void modulesAreFoundBesideTheProgram()
    {
        QFETCH(QString, module);
        QFETCH(QByteArray, entryPoint);
        QLibrary library(QCoreApplication::applicationDirPath() + QLatin1Char('/') + module);
        QVERIFY2(library.resolve(entryPoint.constData()), qPrintable(library.errorString()));
    }
};

VKT_TEST_MAIN(TestExitAndModules)
#include "test_exit_and_modules.moc"
