#include "setup/PreferenceFiles.h"

#include "core/Language.h"
#include "core/mGlobals.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace PreferenceFiles {

namespace {

// A preference file holds one character; a few more bytes are enough to tell
// a usable first line from anything else, however large the file is.
constexpr qint64 kBytesToRead = 64;

QString itemIn(const QString& folder, const QString& fileName)
{
    if (folder.isEmpty())
        return QString();
    return QDir(folder).filePath(fileName);
}

// Only a regular file is read: a folder, a pipe or a device of that name
// counts as missing (and a pipe would block the opening).
std::optional<QByteArray> readHead(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray head = file.read(kBytesToRead);
    if (head.isNull() && file.error() != QFileDevice::NoError)
        return std::nullopt;
    return head;
}

enum class Replace { Done, CannotStart, Failed };

// Replaces the file through a temporary file beside it: either the new byte
// is on disk or the old file stays exactly as it was.
Replace replaceAtomically(const QString& path, char character)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Replace::CannotStart;
    // commit() would rename the temporary file over the old one even when the
    // buffered byte never reached the disk (a full disk), so the write is
    // flushed and checked here first.
    if (file.write(&character, 1) != 1 || !file.flush()) {
        file.cancelWriting();
        return Replace::Failed;
    }
    return file.commit() ? Replace::Done : Replace::Failed;
}

// For a file that can be written but whose folder cannot: the byte goes over
// the start of the file, which is then cut to that one byte. Nothing is
// truncated before the byte is written, so a failure leaves the old content.
bool overwriteInPlace(const QString& path, char character)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadWrite))
        return false;
    return file.write(&character, 1) == 1 && file.flush() && file.resize(1);
}

bool writeInto(const QString& folder, const QString& fileName, char character)
{
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    const QString path = itemIn(folder, fileName);
    const Replace replaced = replaceAtomically(path, character);
    if (replaced == Replace::Failed
        || (replaced == Replace::CannotStart && !overwriteInPlace(path, character)))
        return false;
    platform::setTypeAndCreator(path, QStringLiteral("pref"), QStringLiteral("vqh3"));
    return true;
}

} // namespace

std::optional<QByteArray> readFirstLine(const QString& fileName)
{
    std::optional<QByteArray> head = readHead(itemIn(platform::preferencesFolder(), fileName));
    if (!head)
        head = readHead(itemIn(platform::applicationSupportFolder(), fileName));
    if (!head)
        return std::nullopt;
    QByteArray line = *head;
    for (int i = 0; i < line.size(); ++i) {
        if (line.at(i) == '\r' || line.at(i) == '\n') {
            line.truncate(i);
            break;
        }
    }
    return line;
}

bool writeCharacter(const QString& fileName, char character)
{
    const QString preferences = platform::preferencesFolder();
    const QString support = platform::applicationSupportFolder();
    // A readable copy in the preferences folder is the one the next reading
    // takes, so that is the one to replace; a value written anywhere else
    // would never be read.
    if (readHead(itemIn(preferences, fileName)))
        return writeInto(preferences, fileName, character);
    return writeInto(support, fileName, character) || writeInto(preferences, fileName, character);
}

void readSoundPreference()
{
    const std::optional<QByteArray> line = readFirstLine(kSoundFileName);
    if (line)
        mGlobals::bSoundOff = (*line == "0");
}

bool readLanguagePreference()
{
    const std::optional<QByteArray> line = readFirstLine(kLanguageFileName);
    mGlobals::bLanguagePrefFound = line.has_value();
    if (line && line->size() == 1 && line->at(0) >= '0' && line->at(0) <= '5') {
        mGlobals::sLanguage = QLatin1String(mGlobals::kLanguages[line->at(0) - '0']);
        return true;
    }
    mGlobals::sLanguage = QStringLiteral("English");
    return false;
}

bool saveSoundPreference()
{
    return writeCharacter(kSoundFileName, mGlobals::bSoundOff ? '0' : '1');
}

bool saveLanguagePreference()
{
    // The file's digit is the language's place among the six.
    const int digit = languageIndex(mGlobals::sLanguage);
    if (digit < 0)
        return false;
    return writeCharacter(kLanguageFileName, static_cast<char>('0' + digit));
}

} // namespace PreferenceFiles
