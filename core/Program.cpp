/*
 * Keeps the quit state in file-level flags: quit records the request and exit code and ends a
 * running loop, while runEventLoop returns at once when a quit is already pending.
 */
#include "core/Program.h"

#include "core/DesignedWindow.h"

#include <QApplication>
#include <QPointer>

namespace Program {

namespace {
bool g_quitRequested = false;
int g_exitCode = 0;
bool g_loopRunning = false;
} // namespace

void quit(int code)
{
    // Only the first request counts; its exit code is the one kept.
    if (g_quitRequested)
        return;
    // Guarded pointers, so a window deleted while another one closes is skipped rather than
    // touched.
    QList<QPointer<DesignedWindow>> reporting;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<DesignedWindow*>(widget); window && window->closesOnQuit())
            reporting << window;
    for (const QPointer<DesignedWindow>& window : reporting)
        if (window)
            window->close();
    g_quitRequested = true;
    g_exitCode = code;
    // Before the loop runs, exit() would have no effect; runEventLoop then sees the flag and
    // returns the code itself.
    if (g_loopRunning)
        QApplication::exit(code);
}

bool quitRequested() { return g_quitRequested; }
int exitCode() { return g_exitCode; }

void clearQuitRequest()
{
    g_quitRequested = false;
    g_exitCode = 0;
}

int runEventLoop()
{
    if (g_quitRequested)
        return g_exitCode;
    g_loopRunning = true;
    const int code = QApplication::exec();
    g_loopRunning = false;
    return code;
}

} // namespace Program
