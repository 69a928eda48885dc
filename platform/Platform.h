#pragma once
// Stand-ins for the services the program asks of its operating system, and
// the seams through which tests fix or capture them. Each seam is a
// std::function holding the real behaviour by default; tests replace it.

#include <QString>
#include <QtGlobal>
#include <QUrl>
#include <functional>
#include <memory>

class QPrinter;
class QPainter;
class QWidget;
class QByteArray;

namespace platform {

// Sounds: plays the sound file at the given path once, from its WAV bytes
// already read (the player never reads the file itself), and returns at
// once. The real player stays silent when there is no audio device or the
// bytes hold no sound it can play.
extern std::function<void(const QString& path, const QByteArray& wave)> playSoundFile;
// Stops every sound and ends the player's thread, waiting a second at most.
// The thread never waits for the sound server, so it ends at once, a server
// that stopped answering included; false only if it did not end in time.
bool finishSounds();

// A message box with an OK button and a fixed text, modal to the whole
// program. With a parent window it is centred over that window.
extern std::function<void(QWidget* parent, const QString& text)> showMessage;
// The real message box, for a seam that wants it shown as well.
void messageBox(QWidget* parent, const QString& text);

// The system print dialog: a printer ready for one page, or null when the
// user cancelled.
extern std::function<std::unique_ptr<QPrinter>()> askForPage;

// Opens a web page or a new mail message in the user's default program.
extern std::function<void(const QUrl& url)> openUrlHandler;
// Accepts only https, http and mailto addresses; returns whether it was handed on.
bool openLink(const QUrl& url);

// Uniform random real in [0, 1).
extern std::function<double()> randomReal;

// The packed system version (0x1070 for 10.7.0). Returns false when the
// system cannot say; on this platform it never can.
extern std::function<bool(int& version)> systemVersion;

// File type and creator codes. This platform has none: a no-op that never
// makes a write fail.
void setTypeAndCreator(const QString& path, const QString& type, const QString& creator);

// The user's preferences folder and application-support folder. Neither is
// created here; callers make the folder before writing.
QString preferencesFolder();
QString applicationSupportFolder();

// The application's resource folder ("Resources" beside the folder of the
// executable) and the folder of the executable itself. Tests may point them
// elsewhere.
extern QString resourceFolderOverride;
extern QString programFolderOverride;
QString resourceFolder();
QString programFolder();

// The system's short date and short time texts.
extern std::function<QString()> shortDate;
extern std::function<QString()> shortTime;

// Hands one group message to the network module (see NetModule.h): a socket
// bound to the port joins the group, sends the message with its command
// number to the group at that port, and leaves it. Without the module nothing
// is sent; every failure is silent. Tests record what is handed over.
extern std::function<void(int port, const QString& group, qint32 command, const QString& data)> sendToGroup;
// The seam's real behaviour: loads the module on first use and calls it.
void sendToGroupThroughModule(int port, const QString& group, qint32 command, const QString& data);

// A function of a module that stands beside the program, loaded on first
// use; null when the module or the function is missing.
QFunctionPointer moduleFunction(const char* moduleName, const char* functionName);

// Puts every seam back to its real behaviour.
void resetSeams();

// Printing helpers: pages are drawn in points from the top-left corner of the
// printable area.
void beginPointPage(QPainter& painter, QPrinter& printer);
// Draws a text with its first baseline at (x, y); every line end starts a new
// line below at the same x. Lines are never wrapped.
void drawTextLines(QPainter& painter, double x, double y, const QString& text);

} // namespace platform
