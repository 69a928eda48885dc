/*
 * Gives every test executable an isolated environment and a way back to the state of program load.
 * prepareEnvironment runs before QApplication exists and points the XDG folders at a static
 * temporary home. resetCore closes and deletes windows, restores globals and resources, and
 * replaces each platform seam with a lambda that writes into the shared Recorder instead of
 * reaching the system. Tests read and script that Recorder through rec() and scriptRandom(). The
 * path helpers all build on the one temporary home, so they need prepareEnvironment to have run
 * first.
 */
#include "tests/support/CoreSupport.h"

#include "core/Program.h"
#include "core/DesignedWindow.h"
#include "core/Menu.h"
#include "core/Resources.h"
#include "core/mGlobals.h"
#include "platform/Platform.h"
#include "results/myEasyUDPSocket.h"

#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <private/qguiapplication_p.h>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPrinter>
#include <QRandomGenerator>
#include <memory>

namespace vkt::test {

namespace {
// Set once by prepareEnvironment. homePath() dereferences it, so it is null until that call.
QTemporaryDir* g_home = nullptr;
Recorder g_rec;
// resetCore never reseeds this generator, so within one run a test's unscripted draws depend on
// how many draws the earlier tests used.
QRandomGenerator g_fixedRandom(20261214);

// Removes the folder with everything in it and recreates it empty, so later writes into it find
// the folder in place.
void emptyFolder(const QString& path)
{
    QDir dir(path);
    dir.removeRecursively();
    QDir().mkpath(path);
}

void installRecorders()
{
    // resetSeams comes first, so any seam not replaced below keeps its default.
    platform::resetSeams();
    platform::playSoundFile = [](const QString& path, const QByteArray&) {
        g_rec.sounds << QFileInfo(path).fileName();
    };
    platform::showMessage = [](QWidget* parent, const QString& text) {
        g_rec.messages << text;
        g_rec.messageParents << parent;
    };
    // Counts every request. While printCancels is true (the default), nullptr stands for Cancel;
    // otherwise the seam returns a high-resolution PDF printer that writes to pdfPath.
    platform::askForPage = []() -> std::unique_ptr<QPrinter> {
        ++g_rec.pagesAsked;
        if (g_rec.printCancels)
            return nullptr;
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(g_rec.pdfPath);
        return printer;
    };
    platform::openUrlHandler = [](const QUrl& url) { g_rec.urls << url; };
    // Scripted draws are returned in order. Example of the fallback once the script runs out: with
    // randomUsed at 3, the result is (3 % 14 + 0.5) / 14 = 0.25, and each later call moves to the
    // next of the 14 evenly spaced values.
    platform::randomReal = []() -> double {
        if (!g_rec.randomScripted)
            return g_fixedRandom.generateDouble();
        if (g_rec.randomUsed >= g_rec.randomScript.size()) {
            QTest::qFail("the scripted random draws ran out", __FILE__, __LINE__);
            // Go through every factor in turn, so that a redraw loop ends
            // and the failure is reported instead of a hang.
            return (g_rec.randomUsed++ % 14 + 0.5) / 14.0;
        }
        return g_rec.randomScript.at(g_rec.randomUsed++);
    };
    // A negative systemVersion makes the seam report failure and leaves version untouched. Any
    // other value is handed back as it is.
    platform::systemVersion = [](int& version) {
        if (g_rec.systemVersion < 0)
            return false;
        version = g_rec.systemVersion;
        return true;
    };
    platform::shortDate = [] { return g_rec.shortDate; };
    platform::shortTime = [] { return g_rec.shortTime; };
    // What the program hands to the network module, turned into the datagram
    // the module's socket sends: the group's address and the exact bytes.
    platform::sendToGroup = [](int port, const QString& group, qint32 command, const QString& data) {
        // A group name that yields no address is still recorded, with a null QHostAddress.
        const std::optional<quint32> address = EasyUDPSocket::GroupAddress(group);
        g_rec.datagrams << Datagram{address ? QHostAddress(*address) : QHostAddress(), static_cast<quint16>(port),
                                    EasyUDPSocket::CreatePacket(command, data)};
    };
    // The program folder lies inside the temporary home, so the companion key file is found only
    // where a test has written one.
    platform::programFolderOverride = programPath();
}
} // namespace

// Must run before QApplication is constructed, as VKT_TEST_MAIN does, because the platform plugin
// and the XDG folders are read from the environment. A QT_QPA_PLATFORM that is already set is
// kept.
void prepareEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Removed with everything in it as the test program ends.
    static QTemporaryDir home;
    g_home = &home;
    qputenv("XDG_CONFIG_HOME", configPath().toLocal8Bit());
    qputenv("XDG_DATA_HOME", dataPath().toLocal8Bit());
    // The run-time folder too, so that nothing makes one of its own in the
    // system's temporary folder.
    const QString runtime = homePath() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    // The XDG runtime folder must be owner-only (0700); otherwise Qt warns about its permissions.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    QDir().mkpath(configPath());
    QDir().mkpath(dataPath());
    QDir().mkpath(programPath());
}

QString homePath() { return g_home->path(); }
QString configPath() { return homePath() + QStringLiteral("/config"); }
QString dataPath() { return homePath() + QStringLiteral("/data"); }
QString programPath() { return homePath() + QStringLiteral("/program"); }

// The reference stays valid across resets, because resetCore assigns a fresh Recorder into the
// same object.
Recorder& rec() { return g_rec; }

// Replaces any earlier script and restarts at its first draw. The script stays in force until the
// next reset.
void scriptRandom(const QList<double>& draws)
{
    g_rec.randomScript = draws;
    g_rec.randomScripted = true;
    g_rec.randomUsed = 0;
}

// Delivers pending deleteLater requests for all objects, so windows scheduled for deletion are
// gone before the caller counts them.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QList<QPushButton*> defaultButtons(QWidget* window)
{
    QList<QPushButton*> out;
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->isDefault())
            out << b;
    return out;
}

// A null widget, or one whose top-level window has no native handle, counts as not blocked.
bool blockedByModal(QWidget* window)
{
    const QWindow* handle = window ? window->window()->windowHandle() : nullptr;
    return handle && QGuiApplicationPrivate::instance()->isWindowBlocked(const_cast<QWindow*>(handle));
}

// Each of the three rounds closes every DesignedWindow still present and then flushes deferred
// deletes, so a window left after one round is closed again in the next.
void resetCore()
{
    // Close every window through its normal path, then delete what is left.
    for (int round = 0; round < 3; ++round) {
        const auto widgets = QApplication::topLevelWidgets();
        for (QWidget* w : widgets)
            if (auto* window = qobject_cast<DesignedWindow*>(w))
                window->close();
        flushDeletes();
    }
    // Collect first: deleting a widget also deletes the popups it owns.
    QList<QPointer<QWidget>> leftOver;
    // Menus are skipped because the widgets that own them delete them. QPointer turns an entry
    // that has already gone into a null pointer, and deleting null does nothing.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!qobject_cast<QMenu*>(w))
            leftOver << w;
    for (const QPointer<QWidget>& w : leftOver)
        delete w.data();
    flushDeletes();

    // Globals are restored first. Afterwards the menus are built in English and sLanguage is
    // cleared again, so the menus read English while the global returns to its empty load value.
    mGlobals::resetToLoadValues();
    Resources::releaseAll();
    g_rec = Recorder();
    installRecorders();
    Program::clearQuitRequest();
    emptyFolder(configPath());
    emptyFolder(dataPath());
    emptyFolder(programPath());
    mGlobals::sLanguage = QStringLiteral("English");
    mGlobals::mMenusLanguageUpdate();
    mGlobals::sLanguage.clear();
}

void closeFromWindowManager(QWidget* window)
{
    // winId() forces the native window to exist, so windowHandle() is not null. Synchronous
    // delivery means the window's close handling has finished when this returns.
    window->winId();
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
        window->windowHandle());
}

// Replaces any earlier contents. A file that cannot be opened is left unwritten without any
// report.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

} // namespace vkt::test
