#pragma once
// The application object, the program's top layer: start-up and shut-down,
// the start values of the shared state, the menu commands that belong to no
// window, and the start-up checks. Quitting itself is core's (core/Program.h),
// since the results windows quit too.

#include <QHash>
#include <QObject>
#include <functional>

class App : public QObject
{
    Q_OBJECT
public:
    // The running application object, or null before start-up.
    static App* instance();

    // The whole program: start-up, event loop, release. Returns the exit code.
    static int run();

    // Start-up steps, in the order run() takes them.
    static App* NewAppInstance();
    void ApplicationAddMenuHandlers();
    void Event_Open();
    static void MakeDefaultView();
    // Releases what the run kept: cached sounds and texts, the windows, the menu bar.
    static void releaseAtExit();

    void Event_Close() {}
    void Event_EnableMenuItems();

    bool _AppleAboutQuorvane_Action();
    bool _FileQuit_Action();
    bool _InfoFactChart_Action();
    bool _HelpHelp_Action();
    bool _InfoEducationalGoals_Action();
    bool _FilePreferences_Action();

    void mSetGlobals();
    void mCheckMacSystemRequirements();
    void mCheckForTallykeep();

    // Runs the handler bound to a menu item: the front window's, else the application's.
    void dispatchMenuItem(const QString& name);
    bool hasMenuHandler(const QString& name) const { return m_menuHandlers.contains(name); }
    // The menu-enabling cycle: every entry off, then the application's and the
    // front window's enabling handlers.
    void updateMenuEnabling();

    // Destroys the application object (tests start afresh with it).
    static void destroy();

private:
    App();
    ~App() override;

    QHash<QString, std::function<bool()>> m_menuHandlers;
};
