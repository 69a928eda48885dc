// The sound player, built as a module of its own that the program loads on
// its first sound: the multimedia libraries (and the sound server's client
// libraries behind them) stay off the start-up path.
//
// It plays WAV files from the bytes the program has already read, so a sound
// file is read from disk once per run, however often it plays.
//
// Everything that talks to the sound server runs on a thread of its own.
// Connecting to the server and opening an output wait for the server's
// answer, and a server that stalls, or an output that fails, must never
// freeze a window: the program's thread only hands the bytes over.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QMediaDevices>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QtEndian>

#include <memory>
#include <utility>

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

// Reads the RIFF chunks of a WAV file: its "fmt " and its "data". The
// samples are cut to whole frames: a sound server refuses a write that ends
// inside a frame, and a file cut short mostly does.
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
    if (!haveFormat || !haveData)
        return false;
    const int frame = wave.format.bytesPerFrame();
    wave.samples.truncate(wave.samples.size() - wave.samples.size() % frame);
    return !wave.samples.isEmpty(); // no whole frame: nothing to hear
}

// One sound: its samples and the output they go to, found on its first play
// and kept for the run.
struct Player {
    QAudioDevice device;
    QAudioFormat format;
    QByteArray samples;
    QPointer<QAudioSink> sink; // the play under way, if any
};

// The sound thread. The players and every output live on it, and only it
// touches them while it runs.
class SoundThread
{
public:
    SoundThread()
    {
        m_thread.setObjectName(QStringLiteral("sound"));
        m_context.moveToThread(&m_thread);
        // The outputs go on the sound thread too, as it ends.
        QObject::connect(&m_thread, &QThread::finished, &m_context, [this] { stopAll(); }, Qt::DirectConnection);
        m_thread.start();
    }

    // From the program's thread: queues the play and returns at once.
    void play(const QString& path, const QByteArray& wave)
    {
        QMetaObject::invokeMethod(&m_context, [this, path, wave] { playHere(path, wave); }, Qt::QueuedConnection);
    }

    // Ends the sound thread, which stops every output as it ends. Returns
    // false when the thread did not end in time (a sound server that
    // stopped answering); it then ends as soon as the server answers.
    bool finish(int milliseconds)
    {
        m_thread.quit();
        return m_thread.wait(QDeadlineTimer(milliseconds));
    }

private:
    void playHere(const QString& path, const QByteArray& wave)
    {
        auto known = m_players.find(path);
        if (known == m_players.end())
            known = m_players.insert(path, makePlayer(wave));
        if (const std::shared_ptr<Player>& player = known.value())
            start(*player);
    }

    static std::shared_ptr<Player> makePlayer(const QByteArray& bytes)
    {
        Wave wave;
        if (!parseWave(bytes, wave))
            return nullptr;
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || !device.isFormatSupported(wave.format))
            return nullptr;
        return std::make_shared<Player>(Player{device, wave.format, wave.samples, nullptr});
    }

    void start(Player& player)
    {
        // A sound played again before it ended starts over. Each play gets an
        // output of its own: a stopped one does not start reliably again.
        // The latest output is kept after it has played, so that the end of
        // the sound still in the server's buffer is heard.
        drop(player.sink);
        auto* sink = new QAudioSink(player.device, player.format, &m_context);
        auto* samples = new QBuffer(sink);
        samples->setData(player.samples);
        samples->open(QIODevice::ReadOnly);
        // An output that fails is let go at once and never written to again.
        QObject::connect(
            sink, &QAudioSink::stateChanged, sink,
            [sink] {
                if (failed(*sink))
                    drop(sink);
            },
            Qt::QueuedConnection);
        sink->start(samples);
        if (sink->state() == QAudio::StoppedState || failed(*sink)) {
            drop(sink); // the output could not start: this play stays silent
            return;
        }
        player.sink = sink;
    }

    static bool failed(const QAudioSink& sink)
    {
        const QAudio::Error error = sink.error();
        return error == QAudio::OpenError || error == QAudio::IOError || error == QAudio::FatalError;
    }

    static void drop(QAudioSink* sink)
    {
        if (!sink)
            return;
        QObject::disconnect(sink, &QAudioSink::stateChanged, nullptr, nullptr);
        sink->stop();
        sink->deleteLater();
    }

    void stopAll()
    {
        // Stopped before it is deleted: an output deleted while it plays
        // handles its own pending feed on the way out, into a stream it has
        // already closed.
        for (const std::shared_ptr<Player>& player : std::as_const(m_players)) {
            if (player && player->sink) {
                player->sink->stop();
                delete player->sink.data();
            }
        }
        m_players.clear();
    }

    QThread m_thread;
    QObject m_context; // the sound thread's own objects hang from it
    QHash<QString, std::shared_ptr<Player>> m_players;
};

SoundThread* g_sounds = nullptr;

} // namespace

// Stops every sound and ends the sound thread, waiting `milliseconds` at
// most. False when it did not end in time: a sound server that stopped
// answering holds it inside the server's client library. It is then left as
// it is (stopping it by force could leave that library half-way through a
// call), and the next call tries again.
extern "C" Q_DECL_EXPORT bool vktFinishSounds(int milliseconds)
{
    if (!g_sounds)
        return true;
    if (!g_sounds->finish(milliseconds))
        return false;
    delete g_sounds;
    g_sounds = nullptr;
    return true;
}

namespace {
// A program that does not finish its sounds itself has them finished as its
// application object goes.
void finishAtExit() { vktFinishSounds(1000); }
} // namespace

// Plays the sound file at `path` once, from its bytes `wave`, and returns at
// once: the sound thread does the rest. A sound that cannot be played stays
// silent: one with no audio device for it or that is not a playable WAV is
// not tried again; one whose output fails is tried anew at its next play.
extern "C" Q_DECL_EXPORT void vktPlaySoundFile(const QString& path, const QByteArray& wave)
{
    if (!QCoreApplication::instance() || QCoreApplication::closingDown())
        return;
    if (!g_sounds) {
        static const bool registered = (qAddPostRoutine(finishAtExit), true);
        Q_UNUSED(registered);
        g_sounds = new SoundThread;
    }
    g_sounds->play(path, wave);
}
