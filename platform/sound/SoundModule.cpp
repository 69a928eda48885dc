// The sound player, built as a module of its own that the program loads on
// its first sound: the multimedia libraries (and the sound server's client
// libraries behind them) stay off the start-up path.
//
// It plays WAV files from the bytes the program has already read, so a sound
// file is read from disk once per run, however often it plays.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QHash>
#include <QMediaDevices>
#include <QString>
#include <QtEndian>

namespace {

struct Wave {
    QAudioFormat format;
    QByteArray samples;
};

quint16 le16(const char* p) { return qFromLittleEndian<quint16>(p); }
quint32 le32(const char* p) { return qFromLittleEndian<quint32>(p); }

// The sample format of a "fmt " chunk: integer PCM of 8, 16 or 32 bits, or
// 32-bit float; anything else (compressed, 24-bit) is not played.
QAudioFormat::SampleFormat sampleFormat(quint16 tag, quint16 bits)
{
    if (tag == 1 && bits == 8)
        return QAudioFormat::UInt8;
    if (tag == 1 && bits == 16)
        return QAudioFormat::Int16;
    if (tag == 1 && bits == 32)
        return QAudioFormat::Int32;
    if (tag == 3 && bits == 32)
        return QAudioFormat::Float;
    return QAudioFormat::Unknown;
}

// Reads the RIFF chunks of a WAV file: its "fmt " and its "data".
bool parseWave(const QByteArray& bytes, Wave& wave)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return false;
    bool haveFormat = false;
    bool haveData = false;
    qsizetype pos = 12;
    while (pos + 8 <= bytes.size()) {
        const char* head = bytes.constData() + pos;
        const qsizetype size = le32(head + 4);
        const qsizetype body = pos + 8;
        const qsizetype present = qMin(size, bytes.size() - body);
        if (bytes.mid(pos, 4) == "fmt " && present >= 16) {
            const char* f = bytes.constData() + body;
            quint16 tag = le16(f);
            if (tag == 0xFFFE && present >= 26) // extensible: the sub-format says
                tag = le16(f + 24);
            const int channels = le16(f + 2);
            const int rate = int(le32(f + 4));
            const QAudioFormat::SampleFormat sample = sampleFormat(tag, le16(f + 14));
            if (channels < 1 || channels > 8 || rate < 1 || sample == QAudioFormat::Unknown)
                return false;
            wave.format.setChannelCount(channels);
            wave.format.setSampleRate(rate);
            wave.format.setSampleFormat(sample);
            haveFormat = true;
        } else if (bytes.mid(pos, 4) == "data") {
            wave.samples = bytes.mid(body, present);
            haveData = true;
        }
        pos = body + size + (size & 1); // chunks are padded to even sizes
    }
    return haveFormat && haveData;
}

// One sound: its samples and the output they go to, found on its first play
// and kept for the run.
struct Player {
    QAudioDevice device;
    QAudioFormat format;
    QByteArray samples;
    QAudioSink* sink = nullptr; // the latest play's
};

Player* makePlayer(const QByteArray& bytes)
{
    Wave wave;
    if (!parseWave(bytes, wave))
        return nullptr;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(wave.format))
        return nullptr;
    return new Player{device, wave.format, wave.samples};
}

void play(Player& player)
{
    // A sound played again before it ended starts over. Each play gets an
    // output of its own: a stopped one does not start reliably again.
    if (player.sink) {
        player.sink->stop();
        player.sink->deleteLater();
    }
    player.sink = new QAudioSink(player.device, player.format, QCoreApplication::instance());
    auto* samples = new QBuffer(player.sink);
    samples->setData(player.samples);
    samples->open(QIODevice::ReadOnly);
    player.sink->start(samples);
}

} // namespace

// Plays the sound file at `path` once, from its bytes `wave`. A sound that
// cannot be played (no audio device, not a playable WAV) stays silent, and
// is not tried again.
extern "C" Q_DECL_EXPORT void vktPlaySoundFile(const QString& path, const QByteArray& wave)
{
    static QHash<QString, Player*> players;
    auto known = players.find(path);
    if (known == players.end())
        known = players.insert(path, makePlayer(wave));
    if (Player* player = known.value())
        play(*player);
}
