/*
 * Runs the application's whole life: run() creates the single App, fills its menu-handler table,
 * runs the open handler, opens the start window unless a quit was requested, runs the event loop,
 * then releases windows, menus and shared state. The App pointer lives at file scope, and the
 * shared Menu's signals are connected to it once. Menu choices go first to the active
 * DesignedWindow's handlers and then to the application's name-keyed table. Enabling requests and
 * focus-window changes rerun the enabling cycle.
 */
#include "app/App.h"

#include "core/DesignedWindow.h"
#include "core/Menu.h"
#include "core/Program.h"
#include "core/Resources.h"
#include "core/Settings.h"
#include "core/mGlobals.h"
#include "platform/Platform.h"
#include "reference/About.h"
#include "reference/MultTable.h"
#include "reference/wEducationalGoals.h"
#include "reference/wHelp.h"
#include "results/Companion.h"
#include "setup/ChooseLevel.h"
#include "setup/wPreferences.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QThreadPool>
#include <QGuiApplication>
#include <QWindow>

namespace {
// Null until NewAppInstance and again after destroy(); instance() returns it as is.
App* g_app = nullptr;
}

App::App() = default;
App::~App() = default;

App* App::instance() { return g_app; }

App* App::NewAppInstance()
{
    // Only the first call creates the object and makes the connections, so repeated calls never
    // duplicate signal connections.
    if (!g_app) {
        g_app = new App;
        // Qt's software painter hands large fills to the global thread pool,
        // one task per strip. For windows this small, waking a thread per
        // strip costs more than the strip (several milliseconds per window
        // on a virtual machine); one helper thread is plenty.
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        Menu* menu = Menu::instance();
        connect(menu, &Menu::itemChosen, g_app, &App::dispatchMenuItem);
        connect(menu, &Menu::enableRequested, g_app, &App::updateMenuEnabling);
        connect(qApp, &QGuiApplication::focusWindowChanged, g_app, &App::updateMenuEnabling);
    }
    return g_app;
}

// Leaves the pointer null, so a later NewAppInstance builds a fresh object with fresh connections.
void App::destroy()
{
    delete g_app;
    g_app = nullptr;
}

// Keys must match the names Menu emits in itemChosen; inserting the same name again replaces its
// handler.
void App::ApplicationAddMenuHandlers()
{
    m_menuHandlers.insert(QStringLiteral("AppleAboutQuorvane"), [this] { return _AppleAboutQuorvane_Action(); });
    m_menuHandlers.insert(QStringLiteral("FileQuit"), [this] { return _FileQuit_Action(); });
    m_menuHandlers.insert(QStringLiteral("InfoFactChart"), [this] { return _InfoFactChart_Action(); });
    m_menuHandlers.insert(QStringLiteral("HelpHelp"), [this] { return _HelpHelp_Action(); });
    m_menuHandlers.insert(QStringLiteral("InfoEducationalGoals"), [this] { return _InfoEducationalGoals_Action(); });
    m_menuHandlers.insert(QStringLiteral("FilePreferences"), [this] { return _FilePreferences_Action(); });
}

void App::Event_Open()
{
    mSetGlobals();
    // Set after mSetGlobals so the quit entry's label and shortcut are in place before any
    // start-up check can end the run.
    FileQuit()->setText(QStringLiteral("Quit KZB Vedavidirezari"));
    FileQuit()->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    mCheckMacSystemRequirements();
    // A failed system check has already asked to quit, so the remaining checks and the enabling
    // pass are skipped.
    if (Program::quitRequested())
        return;
    mCheckForTallykeep();
    updateMenuEnabling();
}

void App::MakeDefaultView() { ChooseLevel::instance(); }

int App::run()
{
    App* app = NewAppInstance();
    app->ApplicationAddMenuHandlers();
    // The application's open handler ends before the start window opens: its
    // start values would otherwise undo what the start window reads.
    app->Event_Open();
    if (!Program::quitRequested())
        MakeDefaultView();
    const int code = Program::runEventLoop();
    releaseAtExit();
    platform::finishSounds();
    return code;
}

// Each deletion goes through a QPointer, so a window already deleted along with an earlier one is
// read as null. Deleting null does nothing.
void App::releaseAtExit()
{
    Resources::releaseSoundsAndTexts();
    // Collect the windows first: deleting one also deletes the popups it owns
    // (a menu bar's overflow menu is a top-level widget of its own).
    QList<QPointer<DesignedWindow>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<DesignedWindow*>(widget))
            windows << window;
    for (const QPointer<DesignedWindow>& window : windows)
        delete window.data();
    // Runs after the windows are gone and before the menu bar is released.
    destroy();
    Menu::release();
    mGlobals::resetToLoadValues();
}

void App::mSetGlobals()
{
    using namespace mGlobals;
    Score = 0;
    clearOpenFlags();
    sLanguage = QStringLiteral("English");
    bLanguagePrefFound = false;
    bTallykeepActive = false;
    sTallykeepProgID.clear();
}

void App::mCheckMacSystemRequirements()
{
    int version = 0;
    // When the version cannot be read, the check is skipped and start-up goes on.
    if (!platform::systemVersion(version))
        return;
    if (version < 0x1070) {
        platform::showMessage(
            nullptr,
            QStringLiteral("This program requires Mac OS X 10.7 or higher.\n"
                           "Versions of this program for other versions of the Mac operating system "
                           "or other platforms may be found on the product home page at ")
            + QLatin1String(Settings::kProductWebPage));
        Program::quit(0);
    }
}

void App::Event_EnableMenuItems()
{
    AppleAboutQuorvane()->setEnabled(true);
    FileQuit()->setEnabled(true);
    InfoFactChart()->setEnabled(true);
    HelpHelp()->setEnabled(true);
    FilePreferences()->setEnabled(true);
}

// Clears every entry first, so only items that a handler enables again stay usable. The front
// window runs after the application and can override it.
void App::updateMenuEnabling()
{
    // Menu titles stay enabled so the menus can always open.
    for (QMenu* menu : Menu::instance()->menus())
        for (QAction* action : menu->actions())
            action->setEnabled(false);
    Event_EnableMenuItems();
    if (auto* front = qobject_cast<DesignedWindow*>(QApplication::activeWindow()))
        front->Event_EnableMenuItems();
}

// A front-window handler that returns true stops the lookup; names found in neither table are
// ignored.
void App::dispatchMenuItem(const QString& name)
{
    if (auto* front = qobject_cast<DesignedWindow*>(QApplication::activeWindow()))
        if (front->runMenuHandler(name))
            return;
    const auto it = m_menuHandlers.constFind(name);
    if (it != m_menuHandlers.constEnd())
        it.value()();
}

bool App::_AppleAboutQuorvane_Action()
{
    About::instance()->Show();
    return false;
}

bool App::_FileQuit_Action()
{
    Program::quit(0);
    return false;
}

bool App::_InfoFactChart_Action()
{
    MultTable::instance()->Show();
    return false;
}

bool App::_HelpHelp_Action()
{
    wHelp::instance()->Show();
    return false;
}

bool App::_InfoEducationalGoals_Action()
{
    wEducationalGoals::instance()->Show();
    return false;
}

bool App::_FilePreferences_Action()
{
    wPreferences::instance()->Show();
    return false;
}

// Passes straight through to the results module, which sets the companion-program globals cleared
// in mSetGlobals.
void App::mCheckForTallykeep() { Companion::mCheckForTallykeep(); }
