// Start-up and the application object: start values, the Quit item, the
// system check, the companion check's place in the order, quitting, and the
// application's menu commands.
#include "app/App.h"
#include "core/Program.h"
#include "core/DesignedWindow.h"
#include "core/Menu.h"
#include "core/Settings.h"
#include "core/mGlobals.h"
#include "reference/About.h"
#include "reference/MultTable.h"
#include "reference/wEducationalGoals.h"
#include "reference/wHelp.h"
#include "results/EndGame.h"
#include "results/EndGame2.h"
#include "setup/ChooseLevel.h"
#include "setup/wPreferences.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QDir>

using namespace vkt::test;

namespace {
// Counts only visible top-level widgets, so a window that is closed but not yet deleted does not
// count.
int windowsOfClass(const char* className)
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits(className) && w->isVisible())
            ++n;
    return n;
}

// Counts every top-level DesignedWindow, whether visible or not.
int designedWindows()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<DesignedWindow*>(w))
            ++n;
    return n;
}

// Chooses a menu item; a command the menus do not offer runs as its handler
// would be reached.
bool runCommand(const QString& item)
{
    // Items that are in the menus go through chooseMenuItem and so respect their enabled state.
    // Any other command goes straight to dispatchMenuItem and always reports true.
    if (Menu::instance()->item(item))
        return chooseMenuItem(item);
    App::instance()->dispatchMenuItem(item);
    return true;
}

bool folderEmpty(const QString& path)
{
    // Hidden entries count; only "." and ".." are excluded.
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty();
}
} // namespace

class TestApp : public QObject
{
    Q_OBJECT

    // The commands that open a window of their own: the item and the window's
    // class; the educational goals' handler has no item in the menus.
    static void windowCommands(bool withGoals)
    {
        // Only commandBringsAMinimisedWindowBack adds the goals row, because runCommand can reach
        // a handler that has no menu item.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("className");
        QTest::newRow("About") << "AppleAboutQuorvane" << "About";
        QTest::newRow("Fact Chart") << "InfoFactChart" << "MultTable";
        QTest::newRow("Help") << "HelpHelp" << "wHelp";
        QTest::newRow("Preferences") << "FilePreferences" << "wPreferences";
        if (withGoals)
            QTest::newRow("educational goals") << "InfoEducationalGoals" << "wEducationalGoals";
    }

private slots:
    // Only resetAll runs here; each test calls Event_Open itself when it needs the start values.
    void init() { resetAll(); }

    void openHandlerGivesStartValues()
    {
        using namespace mGlobals;
        // Values a previous run of the handler must overwrite.
        Score = 7;
        IsChooseOpen = MainWindowIsOpen = bEndGameIsOpen = bEndGame2IsOpen = true;
        bAboutIsOpen = bHelpGuideIsOpen = bMultChartIsOpen = bEducationalGoalsIsOpen = true;
        sLanguage = QStringLiteral("Polish");
        bLanguagePrefFound = bTallykeepActive = true;
        sTallykeepProgID = QStringLiteral("room12");
        TotalQuestions = 50; // untouched by the start values
        // The Quit item is altered so the test can show that the handler sets both its text and
        // its shortcut again.
        FileQuit()->setText(QStringLiteral("something else"));
        FileQuit()->setShortcut(QKeySequence());

        App::instance()->Event_Open();

        QCOMPARE(Score, 0);
        for (bool flag : {IsChooseOpen, MainWindowIsOpen, bEndGameIsOpen, bEndGame2IsOpen, bAboutIsOpen,
                          bHelpGuideIsOpen, bMultChartIsOpen, bEducationalGoalsIsOpen})
            QVERIFY(!flag);
        QCOMPARE(sLanguage, QStringLiteral("English"));
        QVERIFY(!bLanguagePrefFound);
        QVERIFY(!bSoundOff);
        QVERIFY(!bTallykeepActive); // no key file beside the program
        QCOMPARE(sTallykeepProgID, QString());
        QCOMPARE(TotalQuestions, 50);
        QCOMPARE(FileQuit()->text(), QStringLiteral("Quit KZB Vedavidirezari"));
        QCOMPARE(FileQuit()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
        QVERIFY(!Program::quitRequested());
    }

    void startOrderKeepsWhatTheStartWindowReads()
    {
        // The application's open handler runs before the start window opens,
        // so the language read from the file is the one that stays.
        writeFile(configPath() + QStringLiteral("/KZBMultLang"), "2");
        writeFile(configPath() + QStringLiteral("/KZBMultSnd"), "0");
        App::instance()->Event_Open();
        // Still English right after Event_Open; the values from the files appear only after
        // MakeDefaultView opens the start window.
        QCOMPARE(mGlobals::sLanguage, QStringLiteral("English"));
        QCOMPARE(FileQuit()->text(), QStringLiteral("Quit KZB Vedavidirezari"));
        App::MakeDefaultView();
        QVERIFY(ChooseLevel::existing());
        QVERIFY(mGlobals::IsChooseOpen);
        QCOMPARE(mGlobals::sLanguage, QStringLiteral("German"));
        QVERIFY(mGlobals::bSoundOff);
        QCOMPARE(FileQuit()->text(), QStringLiteral("Beenden"));
        QCOMPARE(AppleAboutQuorvane()->text(), QStringLiteral("Über"));
        // No preferences window is created, and the start window is the only designed window.
        QCOMPARE(wPreferences::existing(), nullptr);
        QCOMPARE(designedWindows(), 1);
    }

    void wrongAnswerListStartsWith102EmptyEntries()
    {
        // Writes at indices 0 and 101 leave the list with no wrong answer, while a write at 100 is
        // stored.
        QCOMPARE(mGlobals::sAnsweredWrong.size(), size_t(102));
        for (const QString& entry : mGlobals::sAnsweredWrong)
            QVERIFY(entry.isEmpty());
        mGlobals::recordWrongAnswer(0, QStringLiteral("1x1=1"));
        mGlobals::recordWrongAnswer(101, QStringLiteral("1x1=1"));
        QVERIFY(!mGlobals::anyWrongAnswer());
        mGlobals::recordWrongAnswer(100, QStringLiteral("7x8=56"));
        QVERIFY(mGlobals::anyWrongAnswer());
        QCOMPARE(mGlobals::sAnsweredWrong[100], QStringLiteral("7x8=56"));
        QVERIFY(mGlobals::sAnsweredWrong[0].isEmpty());
        QVERIFY(mGlobals::sAnsweredWrong[101].isEmpty());
    }

    void systemCheck_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("refused");
        // A version that cannot be read is not refused; only the 0x1068 row is refused.
        QTest::newRow("unavailable") << -1 << false;
        QTest::newRow("10.6.8") << 0x1068 << true;
        QTest::newRow("10.7.0") << 0x1070 << false;
        QTest::newRow("10.9.5") << 0x1095 << false;
    }
    void systemCheck()
    {
        QFETCH(int, version);
        QFETCH(bool, refused);
        rec().systemVersion = version;
        App::instance()->Event_Open();
        // A quit is requested exactly when the system is refused. A refusal exits with code 0
        // after showing one message of two lines.
        QCOMPARE(Program::quitRequested(), refused);
        if (!refused) {
            QVERIFY(rec().messages.isEmpty());
            return;
        }
        QCOMPARE(Program::exitCode(), 0);
        QCOMPARE(rec().messages.size(), 1);
        const QStringList lines = rec().messages.first().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0), QStringLiteral("This program requires Mac OS X 10.7 or higher."));
        QCOMPARE(lines.at(1), QStringLiteral("Versions of this program for other versions of the Mac operating "
                                             "system or other platforms may be found on the product home page at ")
                                  + QLatin1String(Settings::kProductWebPage));
    }

    void refusedSystemEndsBeforeAnyWindowOrLoop()
    {
        // The second line of the expected message ends with the product web page from Settings.
        rec().systemVersion = 0x1068;
        // run() would block in the event loop if it got that far.
        QCOMPARE(App::run(), 0);
        QCOMPARE(rec().messages.size(), 1);
        QCOMPARE(designedWindows(), 0);
    }

    void quitEndsWithCodeZeroAndWritesNothing()
    {
        App::instance()->Event_Open();
        QVERIFY(chooseMenuItem(QStringLiteral("FileQuit")));
        QVERIFY(Program::quitRequested());
        QCOMPARE(Program::exitCode(), 0);
        // Quitting right after start-up writes no preference file or data file.
        QVERIFY(folderEmpty(configPath()));
        QVERIFY(folderEmpty(dataPath()));
    }

    void quitClosesAnOpenResultsWindowFirst()
    {
        App::instance()->Event_Open();
        mGlobals::TotalQuestions = mGlobals::Score = 10;
        mGlobals::PrimaryFactor = 7;
        EndGame::instance()->Show();
        QVERIFY(mGlobals::bEndGameIsOpen);
        // Program::quit closes the results window itself: the flag is clear and the instance is
        // gone without flushDeletes.
        Program::quit(0);
        QVERIFY(!mGlobals::bEndGameIsOpen);
        QCOMPARE(EndGame::existing(), nullptr);
    }

    void menuCommandsOpenOneWindowEach_data() { windowCommands(false); }
    void menuCommandsOpenOneWindowEach()
    {
        QFETCH(QString, item);
        QFETCH(QString, className);
        App::instance()->Event_Open();
        // Choosing the item twice and flushing deferred deletes must still leave exactly one
        // visible window of the class.
        QVERIFY(chooseMenuItem(item));
        QVERIFY(chooseMenuItem(item));
        flushDeletes();
        QCOMPARE(windowsOfClass(qPrintable(className)), 1);
    }

    // Each command brings its open window back when the window was minimised:
    // at its size and place, and in front.
    void commandBringsAMinimisedWindowBack_data() { windowCommands(true); }
    void commandBringsAMinimisedWindowBack()
    {
        QFETCH(QString, item);
        QFETCH(QString, className);
        App::instance()->Event_Open();
        QVERIFY(runCommand(item));
        QWidget* window = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits(qPrintable(className)))
                window = w;
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        const QRect place = window->geometry();

        // Minimising the window and then activating another widget means the command must both
        // restore the window and bring it to the front.
        window->showMinimized();
        QVERIFY(window->isMinimized());
        // Lives on the stack, so it is destroyed when the test function returns.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));

        QVERIFY(runCommand(item));
        QVERIFY(!window->isMinimized());
        QVERIFY(window->isVisible());
        // Restoring must keep the exact geometry the window had before it was minimised.
        QCOMPARE(window->geometry(), place);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(windowsOfClass(qPrintable(className)), 1);
    }

    void educationalGoalsHandlerIsBoundButUnreachableFromMenus()
    {
        // The handler is bound, but the menus have no item for it, so only a direct call reaches
        // it; two calls still give one window.
        QVERIFY(App::instance()->hasMenuHandler(QStringLiteral("InfoEducationalGoals")));
        QVERIFY(!Menu::instance()->item(QStringLiteral("InfoEducationalGoals")));
        App::instance()->_InfoEducationalGoals_Action();
        App::instance()->_InfoEducationalGoals_Action();
        QCOMPARE(windowsOfClass("wEducationalGoals"), 1);
        QVERIFY(mGlobals::bEducationalGoalsIsOpen);
    }
};

VKT_TEST_MAIN(TestApp)
#include "test_app.moc"
