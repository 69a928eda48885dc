#pragma once
// What every test executable shares, down to the core layer: one
// QApplication, a temporary home for the preference folders, recorders
// installed in every platform seam, and a reset that closes every window and
// restores the state of program load. TestSupport.h adds the application.

#include <QApplication>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace vkt::test {

// A datagram the program sent: where the network module's socket sends what
// the program hands it (the group's address, the port) and its bytes.
struct Datagram {
    QHostAddress group;
    quint16 port = 0;
    QByteArray data;
};

// What the program asked of the platform since the last reset.
struct Recorder {
    QStringList sounds;            // file names of the sounds played
    QStringList messages;          // texts of the message boxes shown
    QList<QPointer<QWidget>> messageParents; // and the window each belongs to
    QList<QUrl> urls;              // links handed to the default program
    QList<Datagram> datagrams;     // datagrams the program sent
    int pagesAsked = 0;            // times the print dialog was shown
    bool printCancels = true;      // the print dialog answers Cancel...
    QString pdfPath;               // ...or prints to this PDF file
    int systemVersion = -1;        // -1: the system cannot say
    QString shortDate = QStringLiteral("12/14/26");
    QString shortTime = QStringLiteral("9:41 AM");

    // Random draws: when a script is set, draws come from it and running out
    // fails the test; without one, draws come from a fixed-seed generator.
    QList<double> randomScript;
    bool randomScripted = false;
    int randomUsed = 0;
};

Recorder& rec();

// Draws for the next random numbers; running out fails the current test.
void scriptRandom(const QList<double>& draws);

// The temporary home, removed as the test program ends: XDG_CONFIG_HOME is
// <home>/config, XDG_DATA_HOME is <home>/data, XDG_RUNTIME_DIR is
// <home>/runtime, the program folder (where the companion key file is looked
// for) is <home>/program. Every reset empties the config, data and program
// folders.
QString homePath();
QString configPath();
QString dataPath();
QString programPath();

// Closes and deletes every window, restores every global to its load value,
// forgets cached resources, installs fresh recorders, clears the quit request
// and the temporary home, and puts the menus in English.
void resetCore();

// Asks a window to close as the window manager does (its close box).
void closeFromWindowManager(QWidget* window);

// Writes a small file (creating its folder).
void writeFile(const QString& path, const QByteArray& bytes);

// Deletes windows whose deletion was deferred.
void flushDeletes();

// The buttons of a window that carry the default-button look.
QList<QPushButton*> defaultButtons(QWidget* window);

// Whether an open modal window keeps the user's keys and clicks from this
// window (and so from its menus).
bool blockedByModal(QWidget* window);

} // namespace vkt::test

// A main() that prepares the environment before QApplication exists.
#define VKT_TEST_MAIN(TestClass)                                                                   \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        vkt::test::prepareEnvironment();                                                           \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestClass tc;                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }

namespace vkt::test {
void prepareEnvironment();
}
