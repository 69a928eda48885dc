// Runs the program's real start-up path, exactly as main() does, and ends as
// soon as the first window has been shown and the event loop has handled the
// events that followed.
#include "app/App.h"
#include "core/Program.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTimer::singleShot(0, [] { Program::quit(0); });
    return App::run();
}
