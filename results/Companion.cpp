#include "results/Companion.h"

#include "core/Settings.h"
#include "core/mGlobals.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <optional>

namespace {

// The key file's name, beside the program.
constexpr const char* kKeyFileName = "TallykeepKeyFile";
// Only the first two lines matter; nothing beyond this many bytes is read.
constexpr qint64 kKeyFileReadLimit = 64 * 1024;
// Reporting is on from this many characters of the group identifier.
constexpr int kMinimumIdentifierLength = 5;

// The pairing is checked when the program is built: each class maps onto
// itself, nothing maps to itself, and every pair goes both ways.
constexpr int length(const char* text)
{
    int n = 0;
    while (text[n] != '\0')
        ++n;
    return n;
}

constexpr int classOf(char c)
{
    if (c >= 'a' && c <= 'z')
        return 1;
    if (c >= 'A' && c <= 'Z')
        return 2;
    if (c >= '0' && c <= '9')
        return 3;
    return 0;
}

constexpr bool pairingIsSound(const Settings::CharacterPairing& pairing)
{
    const int n = length(pairing.plain);
    if (n != 26 + 26 + 10 || length(pairing.partner) != n)
        return false;
    for (int i = 0; i < n; ++i) {
        const char from = pairing.plain[i];
        const char to = pairing.partner[i];
        if (classOf(from) == 0 || classOf(from) != classOf(to) || from == to)
            return false;
        int seen = 0;  // from appears once in plain
        int back = -1; // where to appears in plain
        for (int j = 0; j < n; ++j) {
            if (pairing.plain[j] == from)
                ++seen;
            if (pairing.plain[j] == to)
                back = j;
        }
        if (seen != 1 || back < 0 || pairing.partner[back] != from)
            return false;
    }
    return true;
}
static_assert(pairingIsSound(Settings::kReportPairing),
              "the report pairing must pair every letter and digit with another of its kind, both ways");

// The partner of every ASCII character (itself for all but letters and digits).
std::array<char16_t, 128> makePartnerTable()
{
    std::array<char16_t, 128> table{};
    for (int c = 0; c < 128; ++c)
        table[static_cast<size_t>(c)] = static_cast<char16_t>(c);
    const Settings::CharacterPairing& pairing = Settings::kReportPairing;
    for (int i = 0; pairing.plain[i] != '\0'; ++i)
        table[static_cast<size_t>(static_cast<unsigned char>(pairing.plain[i]))] =
            static_cast<char16_t>(static_cast<unsigned char>(pairing.partner[i]));
    return table;
}

// Line 2 of the key file, when there is one. Lines end at CR, LF or CR LF,
// so a key file written on any system reads the same.
std::optional<QByteArray> secondLine(const QByteArray& bytes)
{
    const auto lineEndAfter = [&bytes](qsizetype from) -> qsizetype {
        for (qsizetype i = from; i < bytes.size(); ++i)
            if (bytes.at(i) == '\r' || bytes.at(i) == '\n')
                return i;
        return -1;
    };
    const qsizetype end1 = lineEndAfter(0);
    if (end1 < 0)
        return std::nullopt; // one line only
    qsizetype start2 = end1 + 1;
    if (bytes.at(end1) == '\r' && start2 < bytes.size() && bytes.at(start2) == '\n')
        ++start2;
    if (start2 >= bytes.size())
        return std::nullopt; // the file ends after line 1
    const qsizetype end2 = lineEndAfter(start2);
    return bytes.mid(start2, end2 < 0 ? -1 : end2 - start2);
}

} // namespace

void Companion::mCheckForTallykeep()
{
    mGlobals::bTallykeepActive = false;
    mGlobals::sTallykeepProgID.clear();

    const QString folder = platform::programFolder();
    if (folder.isEmpty())
        return;
    const QString path = QDir(folder).filePath(QLatin1String(kKeyFileName));
    // Anything but a plain file (a folder, a device, a pipe) counts as missing.
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    if (QFileInfo::exists(path)) {
        if (const std::optional<QByteArray> line2 = secondLine(file.read(kKeyFileReadLimit)))
            mGlobals::sTallykeepProgID = QString::fromUtf8(*line2);
    }
    file.close();
    mGlobals::bTallykeepActive = mGlobals::sTallykeepProgID.toUcs4().size() >= kMinimumIdentifierLength;
}

QString mGlobals::mEncodeWordReverse(const QString& text)
{
    static const std::array<char16_t, 128> partner = makePartnerTable();
    QString result = text;
    for (QChar& ch : result) {
        const char16_t c = ch.unicode();
        if (c < 128)
            ch = QChar(partner[c]);
    }
    return result;
}
