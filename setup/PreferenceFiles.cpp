#include "setup/PreferenceFiles.h"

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

bool writeInto(const QString& folder, const QString& fileName, char character)
{
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    const QString path = itemIn(folder, fileName);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Without a commit the temporary file is discarded and the old file stays.
    if (file.write(&character, 1) != 1 || !file.commit())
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
    // takes, so that is the one to replace.
    if (readHead(itemIn(preferences, fileName)))
        return writeInto(preferences, fileName, character)
               || writeInto(support, fileName, character);
    return writeInto(support, fileName, character) || writeInto(preferences, fileName, character);
}

int languageDigit(const QString& language)
{
    for (int i = 0; i < 6; ++i)
        if (language == QLatin1String(mGlobals::kLanguages[i]))
            return i;
    return -1;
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
    const int digit = languageDigit(mGlobals::sLanguage);
    if (digit < 0)
        return false;
    return writeCharacter(kLanguageFileName, static_cast<char>('0' + digit));
}

} // namespace PreferenceFiles
