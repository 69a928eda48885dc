// The sound player, built as a module of its own that the program loads on
// its first sound: the sound server's client library stays off the start-up
// path.
//
// It plays WAV files from the bytes the program has already read, so a sound
// file is read from disk once per run, however often it plays.
//
// Everything that talks to the sound server runs on a thread of its own,
// through the client library's asynchronous calls on a main loop that thread
// owns. Nothing ever waits for the server's answer: not the program's thread,
// which only hands the bytes over, and not the sound thread, which goes on
// with whatever else there is to do. A server that stalls therefore holds
// nothing up, and one that goes away, or turns up late, is connected to anew
// at the next sound.
#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QtEndian>

#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>

#include <poll.h>
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

// How far ahead of the speaker a sound is written: short, so that a sound
// starts as soon as it is asked for.
constexpr pa_usec_t kLatencyUsec = 20 * 1000;

struct Wave {
    pa_sample_spec format{};
    QByteArray samples;
};

quint16 le16(const char* p) { return qFromLittleEndian<quint16>(p); }
quint32 le32(const char* p) { return qFromLittleEndian<quint32>(p); }

// The sample format of a "fmt " chunk: integer PCM of 8, 16 or 32 bits, or
// 32-bit float; anything else (compressed, 24-bit) is not played.
pa_sample_format_t sampleFormat(quint16 tag, quint16 bits)
{
    if (tag == 1 && bits == 8)
        return PA_SAMPLE_U8;
    if (tag == 1 && bits == 16)
        return PA_SAMPLE_S16LE;
    if (tag == 1 && bits == 32)
        return PA_SAMPLE_S32LE;
    if (tag == 3 && bits == 32)
        return PA_SAMPLE_FLOAT32LE;
    return PA_SAMPLE_INVALID;
}

// Reads the RIFF chunks of a WAV file: its "fmt " and its "data". Any rate
// and channel count the client library takes is played (the server converts
// it); anything else is not. The samples are cut to whole frames: the server
// refuses a write that ends inside a frame, and a file cut short mostly does.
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
            wave.format.format = sampleFormat(tag, le16(f + 14));
            wave.format.rate = le32(f + 4);
            const quint16 channels = le16(f + 2);
            if (channels > PA_CHANNELS_MAX)
                return false;
            wave.format.channels = quint8(channels);
            if (!pa_sample_spec_valid(&wave.format))
                return false;
            haveFormat = true;
        } else if (bytes.mid(pos, 4) == "data") {
            wave.samples = bytes.mid(body, present);
            haveData = true;
        }
        pos = body + size + (size & 1); // chunks are padded to even sizes
    }
    if (!haveFormat || !haveData)
        return false;
    const qsizetype frame = qsizetype(pa_frame_size(&wave.format));
    wave.samples.truncate(wave.samples.size() - wave.samples.size() % frame);
    return !wave.samples.isEmpty(); // no whole frame: nothing to hear
}

struct Player;

// One play of a sound: a stream of the server's, fed from the sound's samples
// as the server asks for them, then drained so that its end is heard too.
struct Playback {
    Player* player = nullptr;
    pa_stream* stream = nullptr;
    pa_operation* drain = nullptr;
    qsizetype written = 0;
    bool over = false; // heard to its end, or failed: to be let go
};

// One sound, known by its path: its samples, parsed on its first play and
// kept for the run, and its play under way, if any.
struct Player {
    QByteArray name; // the file's, for the server's list of streams
    bool playable = false;
    Wave wave;
    bool waiting = false; // asked for while there is no connection yet
    std::unique_ptr<Playback> playback;
};

// The sound thread: its main loop, the connection and every stream live on
// it, and only it touches them while it runs. The program's thread hands
// plays over through a queue that holds at most one per sound.
class SoundThread
{
public:
    SoundThread() : m_loop(pa_mainloop_new())
    {
        if (!m_loop)
            return;
        pa_mainloop_set_poll_func(m_loop, &SoundThread::poll, this);
        m_thread = std::thread([this] { run(); });
    }

    ~SoundThread()
    {
        if (m_thread.joinable())
            m_thread.join();
        if (m_loop)
            pa_mainloop_free(m_loop);
    }

    // From the program's thread: queues the play and returns at once. A
    // sound asked for again before the thread took it is played once.
    void play(const QString& path, const QByteArray& wave)
    {
        if (!m_loop)
            return;
        bool wake = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_ended)
                return;
            wake = m_queue.isEmpty();
            m_queue.insert(path, wave);
        }
        if (wake)
            pa_mainloop_wakeup(m_loop);
    }

    // Stops every sound and ends the thread. The thread never waits for
    // the server, so it ends at once; false only when it did not end within
    // `milliseconds` all the same.
    bool finish(int milliseconds)
    {
        if (!m_loop)
            return true;
        m_quit = true;
        pa_mainloop_wakeup(m_loop);
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_endedChanged.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_ended; });
    }

private:
    void run()
    {
        pthread_setname_np(pthread_self(), "sound");
        while (!m_quit) {
            if (pa_mainloop_iterate(m_loop, 1, nullptr) < 0)
                break; // the loop itself failed: the sounds stay silent
            tidy();
            if (!m_quit)
                takeQueue();
        }
        disconnect();
        m_players.clear();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ended = true;
        m_queue.clear();
        m_endedChanged.notify_all();
    }

    // The loop's wait. A wake-up that came before the loop began its turn
    // is swept away as the turn begins, so what it was for is looked at
    // here, and the loop then only looks and does not wait.
    static int poll(struct pollfd* fds, unsigned long count, int timeout, void* data)
    {
        auto* self = static_cast<SoundThread*>(data);
        if (self->m_quit)
            timeout = 0;
        else {
            std::lock_guard<std::mutex> lock(self->m_mutex);
            if (!self->m_queue.isEmpty())
                timeout = 0;
        }
        return ::poll(fds, nfds_t(count), timeout);
    }

    // What the server's answers left to do, read after each turn of the
    // loop: a connection that failed is let go, and with it the plays waiting
    // for it; one that became ready starts them; plays that ended are let go.
    void tidy()
    {
        if (m_context) {
            const pa_context_state_t state = pa_context_get_state(m_context);
            if (!PA_CONTEXT_IS_GOOD(state)) {
                disconnect();
            } else if (state == PA_CONTEXT_READY) {
                startWaiting();
            }
        }
        for (auto& player : m_players)
            if (player.second->playback && player.second->playback->over)
                letGo(player.second->playback);
    }

    void takeQueue()
    {
        QHash<QString, QByteArray> queue;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            queue.swap(m_queue);
        }
        bool asked = false;
        for (auto it = queue.cbegin(); it != queue.cend(); ++it) {
            Player& player = find(it.key(), it.value());
            player.waiting = player.playable;
            asked = asked || player.playable;
        }
        if (asked && connected())
            startWaiting();
    }

    void startWaiting()
    {
        for (auto& player : m_players)
            if (player.second->waiting)
                start(*player.second);
    }

    Player& find(const QString& path, const QByteArray& bytes)
    {
        for (auto& player : m_players)
            if (player.first == path)
                return *player.second;
        auto player = std::make_unique<Player>();
        player->name = path.section(QLatin1Char('/'), -1).toUtf8();
        player->playable = parseWave(bytes, player->wave);
        m_players.emplace_back(path, std::move(player));
        return *m_players.back().second;
    }

    // True when streams can be made now. Otherwise a connection is under
    // way: one is started when there is none, and the plays wait for it; when
    // it cannot even start, they are dropped.
    bool connected()
    {
        if (m_context)
            return pa_context_get_state(m_context) == PA_CONTEXT_READY;
        m_context = pa_context_new(pa_mainloop_get_api(m_loop), "KZB Vedavidirezari");
        // No server is started for us: that waits for it to come up.
        if (!m_context || pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            disconnect();
        return false;
    }

    // Lets the connection go, with every play under way or waiting for it.
    void disconnect()
    {
        for (auto& player : m_players)
            player.second->waiting = false;
        if (!m_context)
            return;
        for (auto& player : m_players)
            letGo(player.second->playback);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }

    // A sound played again before it ended starts over: its stream is let
    // go and a new one made. One still waiting for the server to make it
    // has played nothing yet, and simply serves this play too.
    void start(Player& player)
    {
        player.waiting = false;
        if (player.playback && pa_stream_get_state(player.playback->stream) == PA_STREAM_CREATING)
            return;
        letGo(player.playback);
        // Channels beyond the usual layouts play as auxiliary channels.
        pa_channel_map map;
        pa_channel_map_init_extend(&map, player.wave.format.channels, PA_CHANNEL_MAP_DEFAULT);
        pa_stream* stream = pa_stream_new(m_context, player.name.constData(), &player.wave.format, &map);
        if (!stream)
            return;
        auto playback = std::make_unique<Playback>();
        playback->player = &player;
        playback->stream = stream;
        pa_stream_set_state_callback(stream, &SoundThread::streamChanged, playback.get());
        pa_stream_set_write_callback(stream, &SoundThread::streamWants, playback.get());
        // A short buffer, so the sound starts at once; the data is written
        // as the server asks for it. The server waits for a buffer's worth
        // before it starts; a sound shorter than that starts as it is
        // drained, right after its last byte is written.
        pa_buffer_attr attr;
        attr.maxlength = uint32_t(-1);
        const pa_sample_spec& format = player.wave.format;
        attr.tlength = uint32_t(qMax(pa_usec_to_bytes(kLatencyUsec, &format), pa_frame_size(&format)));
        attr.prebuf = uint32_t(-1);
        attr.minreq = uint32_t(-1);
        attr.fragsize = uint32_t(-1);
        player.playback = std::move(playback);
        if (pa_stream_connect_playback(stream, nullptr, &attr, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0)
            letGo(player.playback);
    }

    // Stops a play and forgets it; nothing of it is called again.
    static void letGo(std::unique_ptr<Playback>& playback)
    {
        if (!playback)
            return;
        pa_stream* stream = playback->stream;
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        if (playback->drain) {
            pa_operation_cancel(playback->drain);
            pa_operation_unref(playback->drain);
        }
        if (pa_stream_get_state(stream) == PA_STREAM_CREATING) {
            // It cannot be disconnected before the server has made it: it
            // is disconnected as soon as it is made.
            pa_stream_set_state_callback(stream, &SoundThread::abandonedChanged, nullptr);
        } else {
            pa_stream_set_state_callback(stream, nullptr, nullptr);
            if (pa_stream_get_state(stream) == PA_STREAM_READY)
                pa_stream_disconnect(stream);
        }
        pa_stream_unref(stream);
        playback.reset();
    }

    static void streamChanged(pa_stream* stream, void* data)
    {
        if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
            static_cast<Playback*>(data)->over = true;
    }

    static void abandonedChanged(pa_stream* stream, void*)
    {
        if (pa_stream_get_state(stream) == PA_STREAM_READY)
            pa_stream_disconnect(stream);
    }

    static void streamWants(pa_stream* stream, size_t bytes, void* data)
    {
        auto* playback = static_cast<Playback*>(data);
        const QByteArray& samples = playback->player->wave.samples;
        const qsizetype left = samples.size() - playback->written;
        const qsizetype now = qMin(left, qsizetype(bytes));
        if (now > 0) {
            if (pa_stream_write(stream, samples.constData() + playback->written, size_t(now), nullptr, 0,
                                PA_SEEK_RELATIVE)
                < 0) {
                playback->over = true;
                return;
            }
            playback->written += now;
        }
        if (playback->written == samples.size() && !playback->drain) {
            pa_stream_set_write_callback(stream, nullptr, nullptr);
            playback->drain = pa_stream_drain(stream, &SoundThread::drained, playback);
            if (!playback->drain)
                playback->over = true;
        }
    }

    static void drained(pa_stream*, int, void* data) { static_cast<Playback*>(data)->over = true; }

    pa_mainloop* const m_loop;
    std::thread m_thread;
    std::atomic<bool> m_quit{false};

    // Shared with the program's thread.
    std::mutex m_mutex;
    std::condition_variable m_endedChanged;
    QHash<QString, QByteArray> m_queue;
    bool m_ended = false;

    // The sound thread's own.
    pa_context* m_context = nullptr;
    std::vector<std::pair<QString, std::unique_ptr<Player>>> m_players;
};

SoundThread* g_sounds = nullptr;

} // namespace

// Stops every sound and ends the sound thread, waiting `milliseconds` at
// most. The thread never waits for the server, so this returns true at once;
// false only if the thread did not end in time all the same. It is then left
// as it is, and the next call tries again.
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
// once: the sound thread does the rest. A sound that is not a playable WAV
// stays silent and is not tried again. With no sound server, or one that
// fails, the play is silent, and the next one connects anew.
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
