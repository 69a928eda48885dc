/*
 * Loads pictures, sounds and help texts from the platform's resource folder on first request and
 * keeps each one in a cache slot per id for the rest of the run. Pictures are decoded by their
 * content, sounds are read once into memory after a RIFF/WAVE header check and a size cap, and
 * help texts are read as UTF-8. A picture that failed to load is tried again on the next request,
 * while sounds and texts remember the attempt and keep their empty result. The Resources functions
 * reset the caches, so the next request loads again.
 */
#include "core/Resources.h"

#include "core/mGlobals.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <memory>

namespace {

// Every cache of the run, so it can be released in one place.
struct PictureCache { std::shared_ptr<QPixmap> picture; };
// The loaded flag tells "not tried yet" apart from "tried and missing".
struct SoundCache { bool loaded = false; Sound sound; };
struct TextCache { bool loaded = false; QString text; };

// The enum values index the cache arrays, and the last value of each enum gives that array's size.
enum PictureId { kExclsmall, kCompNam, kMulti, kBanner, kStarPrint, kStarScreen, kChart, kPictureCount };
enum SoundId { kContinue, kChime, kClunk, kCorrect, kPerfect, kSoundCount };
enum TextId { kHelp0, kHelp1, kHelp2, kHelp3, kHelp5, kHelp6, kHelp7, kTextCount };

PictureCache g_pictures[kPictureCount];
SoundCache g_sounds[kSoundCount];
TextCache g_texts[kTextCount];

QString resourceFile(const QString& name)
{
    const QString folder = platform::resourceFolder();
    // With no resource folder, every load returns an empty result.
    if (folder.isEmpty())
        return QString();
    const QFileInfo info(QDir(folder).filePath(name));
    // Only a regular file counts: a directory of that name gives an empty path.
    return info.isFile() ? info.filePath() : QString();
}

QPixmap picture(PictureId id, const char* fileName)
{
    PictureCache& cache = g_pictures[id];
    // The pointer stays null after a failed load as well, so a missing or broken picture is looked
    // for again on every call.
    if (!cache.picture) {
        const QString path = resourceFile(QString::fromLatin1(fileName));
        if (!path.isEmpty()) {
            // The content decides the format, whatever the file is called.
            QImageReader reader(path);
            reader.setDecideFormatFromContent(true);
            const QImage image = reader.read();
            if (!image.isNull())
                cache.picture = std::make_shared<QPixmap>(QPixmap::fromImage(image));
        }
    }
    // QPixmap copies share their data, so handing out a copy is cheap.
    return cache.picture ? *cache.picture : QPixmap();
}

// A sound file must be a RIFF/WAVE file; anything else counts as missing,
// and so does one larger than any sound of the program could be (ours are a
// few tens of kilobytes). The file is opened this once: the player gets the
// bytes read here, and no more than the limit is ever read, even from a file
// that grows while it is read.
constexpr qint64 kLargestSound = 16 * 1024 * 1024;

QByteArray readWave(const QString& path)
{
    QFile file(path);
    // The size is checked before any read, so a file over 16 MiB is refused without reading it.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestSound)
        return QByteArray();
    QByteArray bytes = file.read(12);
    // The first four bytes must be RIFF and bytes 8 to 11 WAVE.
    if (bytes.size() != 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return QByteArray();
    // Asks for one byte beyond the limit: after the 12 header bytes it requests 16777217 - 12
    // more, so a file that grew past 16 MiB yields 16777217 bytes and is refused.
    bytes += file.read(kLargestSound + 1 - bytes.size());
    if (bytes.size() > kLargestSound)
        return QByteArray();
    return bytes;
}

const Sound& sound(SoundId id, const char* fileName)
{
    SoundCache& cache = g_sounds[id];
    if (!cache.loaded) {
        // Marked before the attempt, so a missing or rejected sound is not looked for again.
        cache.loaded = true;
        const QString path = resourceFile(QString::fromLatin1(fileName));
        if (!path.isEmpty()) {
            const QByteArray wave = readWave(path);
            if (!wave.isEmpty())
                cache.sound = Sound(path, wave);
        }
    }
    return cache.sound;
}

QString helpText(TextId id, const char* fileName)
{
    TextCache& cache = g_texts[id];
    if (!cache.loaded) {
        cache.loaded = true;
        const QString path = resourceFile(QString::fromLatin1(fileName));
        // An empty path simply fails to open, and the text stays empty.
        QFile file(path);
        if (!path.isEmpty() && file.open(QIODevice::ReadOnly))
            cache.text = QString::fromUtf8(file.readAll());
    }
    return cache.text;
}

} // namespace

void Sound::play() const
{
    // A default Sound, left in place when loading failed, plays nothing.
    if (isValid())
        platform::playSoundFile(m_path, m_wave);
}

void mPlaySound(const Sound& s)
{
    // The global mute is checked at each play; calling Sound::play directly ignores it.
    if (!mGlobals::bSoundOff)
        s.play();
}

QPixmap exclsmall() { return picture(kExclsmall, "exclsmall.pict"); }
QPixmap VKTCompNamPict() { return picture(kCompNam, "VKTCompNamPict"); }
QPixmap multi() { return picture(kMulti, "multi.pict"); }
QPixmap pResultsBanner() { return picture(kBanner, "pResultsBanner"); }
QPixmap pAwardStarPrint() { return picture(kStarPrint, "pAwardStarPrint.pict"); }
QPixmap pAwardStarOnScreen() { return picture(kStarScreen, "pAwardStarOnScreen.pict"); }
QPixmap multTableSmallPict() { return picture(kChart, "multTableSmallPict.pict"); }

const Sound& sndContinue() { return sound(kContinue, "sndContinue"); }
const Sound& chime() { return sound(kChime, "chime"); }
const Sound& Clunk() { return sound(kClunk, "Clunk"); }
const Sound& correct() { return sound(kCorrect, "correct"); }
const Sound& sndPerfectScore1() { return sound(kPerfect, "sndPerfectScore1"); }

QString HelpGuide0Mac() { return helpText(kHelp0, "HelpGuide0Mac.txt"); }
QString HelpGuide1Mac() { return helpText(kHelp1, "HelpGuide1Mac.txt"); }
QString HelpGuide2Mac() { return helpText(kHelp2, "HelpGuide2Mac.txt"); }
QString HelpGuide3Mac() { return helpText(kHelp3, "HelpGuide3Mac.txt"); }
QString HelpGuide5Mac() { return helpText(kHelp5, "HelpGuide5Mac.txt"); }
QString HelpGuide6Mac() { return helpText(kHelp6, "HelpGuide6Mac.txt"); }
QString HelpGuide7Mac() { return helpText(kHelp7, "HelpGuide7Mac.txt"); }

namespace Resources {

void releaseSoundsAndTexts()
{
    // Assigning fresh values drops the stored bytes and texts and clears their loaded flags.
    for (SoundCache& s : g_sounds)
        s = SoundCache();
    for (TextCache& t : g_texts)
        t = TextCache();
}

void releaseAll()
{
    releaseSoundsAndTexts();
    // Pictures are reset only here; copies handed out earlier stay usable.
    for (PictureCache& p : g_pictures)
        p = PictureCache();
}

} // namespace Resources
