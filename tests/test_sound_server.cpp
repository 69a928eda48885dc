// The sounds as a pupil hears them: played through the real sound module into
// a PulseAudio server of the test's own, whose null sink's monitor is
// recorded. Sounds whose data ends inside a frame must neither hang the
// program nor silence the sounds after them.
#include "core/Resources.h"
#include "core/mGlobals.h"
#include "platform/Platform.h"
#include "tests/support/CoreSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

using namespace vkt::test;

namespace {

constexpr int kRate = 44100;         // what the monitor is recorded at: mono, 16 bits
constexpr int kLoud = 1000;          // a sample above this (of 32767) is sound, not silence
constexpr int kPromptMs = 250;       // a play call that takes longer keeps a window waiting
constexpr int kHangSeconds = 20;     // a step that takes longer has hung

// Ends the whole test when a step hangs: a hung play call never returns to
// let QtTest report it.
class Watchdog
{
public:
    Watchdog()
        : m_thread([this] {
              std::unique_lock<std::mutex> lock(m_mutex);
              while (!m_over) {
                  if (m_what.empty()) {
                      m_changed.wait(lock);
                  } else if (m_changed.wait_until(lock, m_deadline) == std::cv_status::timeout
                             && !m_what.empty() && std::chrono::steady_clock::now() >= m_deadline) {
                      std::fprintf(stderr, "FAIL!  : %s did not end within %d s: it hangs\n", m_what.c_str(),
                                   kHangSeconds);
                      std::fflush(stderr);
                      ::_exit(1);
                  }
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_over = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    void arm(const char* what)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_what = what;
        m_deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kHangSeconds);
        m_changed.notify_all();
    }
    void disarm() { arm(""); }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_what;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_over = false;
    std::thread m_thread;
};

// A PulseAudio server with one null sink, run as an ordinary user in a
// folder of its own, and a recording of that sink's monitor.
class SoundServer
{
public:
    ~SoundServer() { stop(); }

    // Starts the server and the recording; returns why it could not.
    QString start()
    {
        const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        const QString parec = QStandardPaths::findExecutable(QStringLiteral("parec"));
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (pulseaudio.isEmpty() || parec.isEmpty())
            return QStringLiteral("pulseaudio or parec is missing");
        const bool root = ::geteuid() == 0;
        if (root && setpriv.isEmpty())
            return QStringLiteral("setpriv is missing, and the server does not run as root");

        // Under /tmp whatever TMPDIR says: the server's user must reach it.
        m_folder = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/vkt-sound-XXXXXX"));
        if (!m_folder->isValid())
            return QStringLiteral("no folder for the server");
        const QString home = path("home"), run = path("run");
        ::chmod(QFile::encodeName(m_folder->path()).constData(), 0755);
        QDir().mkpath(home);
        QDir().mkpath(run);
        if (root && (::chown(QFile::encodeName(home).constData(), 65534, 65534) != 0
                     || ::chown(QFile::encodeName(run).constData(), 65534, 65534) != 0))
            return QStringLiteral("the server's folders cannot be given to user 65534");
        writeFile(path("server.pa"), "load-module module-null-sink sink_name=vkt_null rate=44100\n"
                                     "load-module module-native-protocol-unix auth-anonymous=1 socket="
                                         + QFile::encodeName(socket()) + "\n"
                                     "set-default-sink vkt_null\n");
        writeFile(path("client.conf"), "autospawn = no\n");

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "PULSE_SERVER"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
        m_server.setProcessEnvironment(env);
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        QStringList args{QStringLiteral("-n"), QStringLiteral("-F"), path("server.pa"),
                         QStringLiteral("--daemonize=no"), QStringLiteral("--use-pid-file=no"),
                         QStringLiteral("--exit-idle-time=20"), QStringLiteral("--log-target=stderr")};
        if (!setpriv.isEmpty()) {
            // The server goes when this test goes, however it ends.
            QStringList as{QStringLiteral("--pdeathsig=TERM")};
            if (root)
                as << QStringLiteral("--reuid=65534") << QStringLiteral("--regid=65534")
                   << QStringLiteral("--clear-groups");
            args = as + QStringList{pulseaudio} + args;
            m_server.start(setpriv, args);
        } else {
            m_server.start(pulseaudio, args);
        }
        if (!m_server.waitForStarted(5000))
            return QStringLiteral("the server did not start: ") + m_server.errorString();

        // The client side of this process finds the server through these.
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(socket()));
        qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(path("client.conf")));
        qputenv("PULSE_COOKIE", QFile::encodeName(path("cookie")));

        // Recording the monitor is also the proof that the server answers.
        m_recorder.setProcessChannelMode(QProcess::SeparateChannels);
        QObject::connect(&m_recorder, &QProcess::readyReadStandardOutput,
                         [this] { m_recorded += m_recorder.readAllStandardOutput(); });
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000 && m_server.state() == QProcess::Running) {
            if (QFileInfo::exists(socket())) {
                m_recorder.start(parec, {QStringLiteral("--device=vkt_null.monitor"), QStringLiteral("--raw"),
                                         QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                                         QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
                if (m_recorder.waitForStarted(5000) && QTest::qWaitFor([this] { return !m_recorded.isEmpty(); }, 3000))
                    return QString();
                m_recorder.kill();
                m_recorder.waitForFinished(2000);
            }
            QTest::qWait(100);
        }
        return QStringLiteral("the server did not answer; it said: ")
               + QString::fromLocal8Bit(m_server.readAll().right(600));
    }

    // Stops the recording, then the server, by its process id.
    void stop()
    {
        if (m_recorder.state() != QProcess::NotRunning) {
            m_recorder.kill();
            m_recorder.waitForFinished(2000);
        }
        if (m_server.state() != QProcess::NotRunning) {
            ::kill(pid_t(m_server.processId()), SIGTERM);
            if (!m_server.waitForFinished(5000)) {
                ::kill(pid_t(m_server.processId()), SIGKILL);
                m_server.waitForFinished(2000);
            }
        }
    }

    // Stalls the server, as one that stopped answering, and lets it go on.
    void pause() { ::kill(pid_t(m_server.processId()), SIGSTOP); }
    void resume() { ::kill(pid_t(m_server.processId()), SIGCONT); }

    // Where the recording stands now.
    qsizetype mark() const { return m_recorded.size(); }

    // Milliseconds of sound recorded since `from`.
    int heardMs(qsizetype from) const
    {
        int loud = 0;
        for (qsizetype i = from & ~qsizetype(1); i + 1 < m_recorded.size(); i += 2)
            if (std::abs(int(qFromLittleEndian<qint16>(m_recorded.constData() + i))) > kLoud)
                ++loud;
        return loud * 1000 / kRate;
    }

    // Records until `ms` of sound have been heard since `from`, and then
    // until the sink is silent again; false when that much is never heard.
    bool hear(qsizetype from, int ms)
    {
        if (!QTest::qWaitFor([&] { return heardMs(from) >= ms; }, 5000))
            return false;
        for (int before = -1, waited = 0; heardMs(from) != before && waited < 5000; waited += 200) {
            before = heardMs(from);
            QTest::qWait(200);
        }
        return true;
    }

private:
    QString path(const char* name) const { return m_folder->filePath(QString::fromLatin1(name)); }
    QString socket() const { return path("run") + QStringLiteral("/native"); }

    std::unique_ptr<QTemporaryDir> m_folder;
    QProcess m_server;
    QProcess m_recorder;
    QByteArray m_recorded;
};

// How long a WAV sound of ours lasts (16-bit mono, 44100 Hz), in ms.
int lengthMs(const QByteArray& wave) { return int((wave.size() - 44) / 2 * 1000 / kRate); }

// The bytes of a shipped sound.
QByteArray shipped(const char* name)
{
    QFile file(QDir(platform::resourceFolder()).filePath(QString::fromLatin1(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A WAV file of ours holding `dataBytes` bytes of a loud tone, its data
// chunk padded to an even size as RIFF asks.
QByteArray toneWave(int dataBytes)
{
    QByteArray data;
    for (int i = 0; data.size() < dataBytes; ++i) {
        const qint16 sample = (i / 20) % 2 ? 12000 : -12000;
        data.append(reinterpret_cast<const char*>(&sample), 2);
    }
    data.truncate(dataBytes);
    QByteArray wave = shipped("Clunk").left(44);
    qToLittleEndian<quint32>(quint32(36 + dataBytes + (dataBytes & 1)), wave.data() + 4);
    qToLittleEndian<quint32>(quint32(dataBytes), wave.data() + 40);
    return wave + data + (dataBytes & 1 ? QByteArray(1, '\0') : QByteArray());
}

} // namespace

class TestSoundServer : public QObject
{
    Q_OBJECT
    SoundServer m_server;
    // Never destroyed: it also watches the program's end, after this object.
    Watchdog& m_watchdog = *new Watchdog;

    // Plays through the real sound module, as the program does, and
    // returns how long the call kept the caller waiting.
    qint64 playTimed(const QString& path, const QByteArray& wave, const char* what)
    {
        m_watchdog.arm(what);
        QElapsedTimer timer;
        timer.start();
        platform::playSoundFile(path, wave);
        const qint64 ms = timer.elapsed();
        m_watchdog.disarm();
        return ms;
    }

private slots:
    void initTestCase()
    {
        const QString why = m_server.start();
        if (!why.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no sound server here: ") + why));
    }
    void init()
    {
        resetCore();
        platform::resetSeams(); // the real sound module
        mGlobals::bSoundOff = false;
    }
    void cleanupTestCase()
    {
        // As the program ends: the sounds end at once while the server answers.
        QElapsedTimer timer;
        timer.start();
        m_watchdog.arm("ending the sounds");
        QVERIFY(platform::finishSounds());
        m_watchdog.disarm();
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        m_server.stop();
        // The program's own end (the sound thread included) comes after
        // this; it too must not hang.
        m_watchdog.arm("the end of the program");
    }

    // Each shipped sound is heard for most of its length.
    void shippedSoundsAreHeard_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("file");
        QTest::newRow("correct") << 0 << "correct";
        QTest::newRow("Clunk") << 1 << "Clunk";
        QTest::newRow("sndContinue") << 2 << "sndContinue";
        QTest::newRow("chime") << 3 << "chime";
        QTest::newRow("sndPerfectScore1") << 4 << "sndPerfectScore1";
    }
    void shippedSoundsAreHeard()
    {
        QFETCH(int, which);
        QFETCH(QString, file);
        const Sound& (*const sounds[])() = {correct, Clunk, sndContinue, chime, sndPerfectScore1};
        const Sound& sound = sounds[which]();
        QVERIFY(sound.isValid());
        const int length = lengthMs(shipped(qPrintable(file)));

        const qsizetype from = m_server.mark();
        m_watchdog.arm("playing a shipped sound");
        mPlaySound(sound);
        m_watchdog.disarm();
        QVERIFY2(m_server.hear(from, length / 4),
                 qPrintable(QStringLiteral("%1 ms heard of %2").arg(m_server.heardMs(from)).arg(length)));
        QVERIFY2(m_server.heardMs(from) >= length / 3,
                 qPrintable(QStringLiteral("%1 ms heard of %2").arg(m_server.heardMs(from)).arg(length)));
    }

    // Data that stops inside a frame: the whole frames play, the call
    // returns at once, and the sounds after it are still heard.
    void soundEndingInsideAFrame_data()
    {
        QTest::addColumn<QByteArray>("wave");
        QTest::addColumn<int>("audibleMs");
        const QByteArray clunk = shipped("Clunk");
        QTest::newRow("shipped sound cut by one byte") << clunk.chopped(1) << lengthMs(clunk) / 3;
        QTest::newRow("odd data size, 4097 bytes") << toneWave(4097) << 20;
        QTest::newRow("odd data size, 1001 bytes") << toneWave(1001) << 0;
        QTest::newRow("one byte: no whole frame") << toneWave(1) << 0;
        QTest::newRow("three bytes") << toneWave(3) << 0;
    }
    void soundEndingInsideAFrame()
    {
        QFETCH(QByteArray, wave);
        QFETCH(int, audibleMs);
        const QString path = QStringLiteral("test/%1").arg(QString::fromLatin1(QTest::currentDataTag()));

        for (int round = 0; round < 2; ++round) {
            const qsizetype from = m_server.mark();
            QVERIFY2(playTimed(path, wave, "playing a sound that ends inside a frame") < kPromptMs,
                     "the play call kept the program waiting");
            if (audibleMs > 0)
                QVERIFY2(m_server.hear(from, audibleMs), qPrintable(QString::number(m_server.heardMs(from))));
            else
                QTest::qWait(300);

            // The next ordinary sound.
            const QByteArray next = shipped("correct");
            const qsizetype after = m_server.mark();
            QVERIFY2(playTimed(QStringLiteral("test/next"), next, "the next sound") < kPromptMs,
                     "the play call kept the program waiting");
            QVERIFY2(m_server.hear(after, lengthMs(next) / 4),
                     qPrintable(QStringLiteral("%1 ms of the next sound heard").arg(m_server.heardMs(after))));
        }
    }

    // A server that stops answering keeps nobody waiting: plays return at
    // once, ending the sounds gives up after a second instead of hanging
    // (the program then ends without tearing the server's client down), and
    // once the server answers again the sounds end, and play, as before.
    void stalledServerKeepsNoOneWaiting()
    {
        const QByteArray clunk = shipped("Clunk");
        const QByteArray chime = shipped("chime");
        m_server.pause();
        auto goOn = qScopeGuard([this] { m_server.resume(); });
        QVERIFY(playTimed(QStringLiteral("stalled/Clunk"), clunk, "a play while the server stalls") < kPromptMs);
        QVERIFY(playTimed(QStringLiteral("stalled/chime"), chime, "a play while the server stalls") < kPromptMs);
        QTest::qWait(200);
        QElapsedTimer timer;
        timer.start();
        m_watchdog.arm("ending the sounds while the server stalls");
        QVERIFY(!platform::finishSounds());
        m_watchdog.disarm();
        QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));

        goOn.dismiss();
        m_server.resume();
        m_watchdog.arm("ending the sounds once the server answers again");
        QVERIFY(QTest::qWaitFor([] { return platform::finishSounds(); }, 10000));
        m_watchdog.disarm();
        const qsizetype from = m_server.mark();
        QVERIFY(playTimed(QStringLiteral("stalled/chime"), chime, "a play after the stall") < kPromptMs);
        QVERIFY2(m_server.hear(from, lengthMs(chime) / 4), qPrintable(QString::number(m_server.heardMs(from))));
    }
};

VKT_TEST_MAIN(TestSoundServer)
#include "test_sound_server.moc"
