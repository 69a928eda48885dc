/*
 * Supplies the real behaviour behind each platform seam, together with the helpers that need no
 * seam. Sound and group messages go to modules beside the executable, resolved by moduleFunction
 * on first use and cached in function-local statics, so a missing module simply makes them do
 * nothing. resetSeams puts back the same real functions the seams start with. The printing helpers
 * scale a page to points and draw multi-line text without wrapping.
 */
#include "platform/Platform.h"

#include "platform/NetModule.h"

#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLibrary>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTime>

namespace platform {

namespace {

// The player lives in a module of its own, loaded on the first sound (see
// platform/sound/). Without the module every sound is silence.
using PlayFunction = void (*)(const QString&, const QByteArray&);

// Set by the first sound, even when its module is missing, so that finishSounds can tell whether
// the sound module was ever asked for.
bool g_soundPlayerLoaded = false;

PlayFunction soundPlayer()
{
    // Resolved once per run; a failed resolution stays null and is not tried again.
    static const auto play = reinterpret_cast<PlayFunction>(moduleFunction("vkt_sound", "vktPlaySoundFile"));
    g_soundPlayerLoaded = true;
    return play;
}

void realPlaySoundFile(const QString& path, const QByteArray& wave)
{
    if (const PlayFunction play = soundPlayer())
        play(path, wave);
}

std::unique_ptr<QPrinter> realAskForPage()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), nullptr);
    // A cancelled dialog returns null, and the printer is destroyed along with its pointer.
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer;
}

// The group-message socket, too, lives in a module of its own, loaded with
// the first score report (see NetModule.h). Without the module nothing is sent.
NetModule::SendToGroup groupSender()
{
    static const auto send = reinterpret_cast<NetModule::SendToGroup>(
        moduleFunction(NetModule::kFileName, NetModule::kEntryPoint));
    return send;
}

void realOpenUrl(const QUrl& url) { QDesktopServices::openUrl(url); }

double realRandomReal() { return QRandomGenerator::global()->generateDouble(); }

bool realSystemVersion(int&) { return false; }

QString realShortDate() { return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat); }
QString realShortTime() { return QLocale().toString(QTime::currentTime(), QLocale::ShortFormat); }

} // namespace

// Every seam starts on its real function and tests swap them. resetSeams must name these same
// functions, or a seam added here keeps a test's replacement after a reset.
std::function<void(const QString&, const QByteArray&)> playSoundFile = realPlaySoundFile;
std::function<void(QWidget*, const QString&)> showMessage = messageBox;
std::function<std::unique_ptr<QPrinter>()> askForPage = realAskForPage;
std::function<void(const QUrl&)> openUrlHandler = realOpenUrl;
std::function<double()> randomReal = realRandomReal;
std::function<bool(int&)> systemVersion = realSystemVersion;
std::function<QString()> shortDate = realShortDate;
std::function<QString()> shortTime = realShortTime;
std::function<void(int, const QString&, qint32, const QString&)> sendToGroup = sendToGroupThroughModule;
QString resourceFolderOverride;
QString programFolderOverride;

void resetSeams()
{
    playSoundFile = realPlaySoundFile;
    showMessage = messageBox;
    askForPage = realAskForPage;
    openUrlHandler = realOpenUrl;
    randomReal = realRandomReal;
    systemVersion = realSystemVersion;
    shortDate = realShortDate;
    shortTime = realShortTime;
    sendToGroup = sendToGroupThroughModule;
    resourceFolderOverride.clear();
    programFolderOverride.clear();
}

void messageBox(QWidget* parent, const QString& text)
{
    // A dialog with a parent opens centred over the parent's window. Either
    // way it blocks the whole program until OK: no other window's menu may
    // change anything underneath it.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("KZB Vedavidirezari"), text, QMessageBox::Ok,
                    parent ? parent->window() : nullptr);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

QFunctionPointer moduleFunction(const char* moduleName, const char* functionName)
{
    // QLibrary adds the platform's library suffix to the bare name, and it does not unload the
    // library when the object goes out of scope, so the returned pointer stays usable after this
    // returns.
    QLibrary module(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(moduleName));
    return module.resolve(functionName);
}

bool finishSounds()
{
    // If no sound was ever played, the module was never resolved; returning true here avoids
    // loading it just to stop nothing.
    if (!g_soundPlayerLoaded)
        return true;
    using FinishFunction = bool (*)(int milliseconds);
    static const auto finish = reinterpret_cast<FinishFunction>(moduleFunction("vkt_sound", "vktFinishSounds"));
    // A module without the finish function counts as finished; otherwise the player gets one
    // second.
    return !finish || finish(1000);
}

void sendToGroupThroughModule(int port, const QString& group, qint32 command, const QString& data)
{
    if (const NetModule::SendToGroup send = groupSender())
        send(port, group, command, data);
}

bool openLink(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")
                           && scheme != QLatin1String("mailto")))
        return false;
    openUrlHandler(url);
    return true;
}

void setTypeAndCreator(const QString&, const QString&, const QString&) {}

QString preferencesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString applicationSupportFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString programFolder()
{
    if (!programFolderOverride.isEmpty())
        return programFolderOverride;
    return QCoreApplication::applicationDirPath();
}

QString resourceFolder()
{
    if (!resourceFolderOverride.isEmpty())
        return resourceFolderOverride;
    // cleanPath folds the "..", so an executable in /opt/app/bin gives /opt/app/Resources.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1String("/../Resources"));
}

void beginPointPage(QPainter& painter, QPrinter& printer)
{
    painter.begin(&printer);
    // The scale is the printer resolution over 72 points per inch: at 600 dpi it is about 8.33, so
    // one drawing unit is one point.
    const double scale = printer.resolution() / 72.0;
    painter.scale(scale, scale);
}

void drawTextLines(QPainter& painter, double x, double y, const QString& text)
{
    // Static so it is compiled once; "\r\n" comes first so that a CRLF pair ends one line, not
    // two.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const double step = QFontMetricsF(painter.font()).lineSpacing();
    const QStringList lines = text.split(lineEnd);
    // Each line sits one font line spacing below the previous one; an empty text still draws one
    // empty line.
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(QPointF(x, y + i * step), lines.at(i));
}

} // namespace platform
