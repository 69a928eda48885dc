// The yardstick for start-up: a bare Qt Widgets program that shows one empty
// window and ends once the event loop has handled the events that followed.
// Built a second time with BARE_WITH_TEXT, the window shows one line of text,
// so it also pays for setting up the system's fonts.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(400, 300);
#ifdef BARE_WITH_TEXT
    window.setCentralWidget(new QLabel(QStringLiteral("Initial Factor")));
#endif
    window.show();
    QTimer::singleShot(0, &application, &QApplication::quit);
    return QApplication::exec();
}
