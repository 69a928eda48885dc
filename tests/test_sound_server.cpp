// The sounds as a pupil hears them: played through the real sound module into
// a PulseAudio server of the test's own, whose null sink's monitor is
// recorded. No sound file may hang or end the program, nothing may wait for
// the server, and the sounds come back whenever a server does.
#include "core/Resources.h"
#include "core/mGlobals.h"
#include "platform/Platform.h"
#include "tests/support/CoreSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

#include <pulse/sample.h>

#include <algorithm>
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

    // Starts the server and the recording; returns why it could not. A
    // server started again listens on the same socket.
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
        if (!m_folder)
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
        // It runs until it is stopped, however long it is idle or busy.
        QStringList args{QStringLiteral("-n"), QStringLiteral("-F"), path("server.pa"),
                         QStringLiteral("--daemonize=no"), QStringLiteral("--use-pid-file=no"),
                         QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--no-cpu-limit"),
                         QStringLiteral("--log-target=stderr")};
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
                const qsizetype before = m_recorded.size();
                if (m_recorder.waitForStarted(5000)
                    && QTest::qWaitFor([&] { return m_recorded.size() > before; }, 3000))
                    return QString();
                m_recorder.kill();
                m_recorder.waitForFinished(2000);
            }
            QTest::qWait(100);
        }
        return QStringLiteral("the server did not answer; it said: ")
               + QString::fromLocal8Bit(m_server.readAll().right(600));
    }

    // Stops the recording, then the server, by its process id: with SIGTERM,
    // or, as a server that crashed, with SIGKILL.
    void stop(int signal = SIGTERM)
    {
        if (m_recorder.state() != QProcess::NotRunning) {
            m_recorder.kill();
            m_recorder.waitForFinished(2000);
        }
        if (m_server.state() != QProcess::NotRunning) {
            ::kill(pid_t(m_server.processId()), signal);
            if (!m_server.waitForFinished(5000)) {
                ::kill(pid_t(m_server.processId()), SIGKILL);
                m_server.waitForFinished(2000);
            }
        }
    }

    // Empty while the server and the recording run; otherwise what ended.
    QString whatEnded()
    {
        QString ended;
        if (m_server.state() != QProcess::Running)
            ended += QStringLiteral("the server ended (exit code %1); it said: %2. ")
                         .arg(m_server.exitCode())
                         .arg(QString::fromLocal8Bit(m_server.readAll().right(600)));
        if (m_recorder.state() != QProcess::Running)
            ended += QStringLiteral("the recording ended (exit code %1); it said: %2")
                         .arg(m_recorder.exitCode())
                         .arg(QString::fromLocal8Bit(m_recorder.readAllStandardError().right(300)));
        return ended;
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

    // Milliseconds from `since` until the recording brings sound recorded
    // after `from`; -1 when none comes within a second.
    int msUntilHeard(qsizetype from, const QElapsedTimer& since)
    {
        while (heardMs(from) == 0) {
            if (since.elapsed() > 1000)
                return -1;
            m_recorder.waitForReadyRead(20);
        }
        return int(since.elapsed());
    }

    // Records until the sink has been silent for `ms`; false when it never is.
    bool silence(int ms)
    {
        return QTest::qWaitFor(
            [&] { return m_recorded.size() > ms * kRate * 2 / 1000 && heardMs(m_recorded.size() - ms * kRate * 2 / 1000) == 0; },
            10000);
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

// The program's sounds, as it plays them.
const Sound& (*const kShippedSounds[])() = {correct, Clunk, sndContinue, chime, sndPerfectScore1};

// The bytes of a shipped sound.
QByteArray shipped(const char* name)
{
    QFile file(QDir(platform::resourceFolder()).filePath(QString::fromLatin1(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A WAV file of ours holding `dataBytes` bytes of a square tone (16-bit, of
// `channels` channels at `rate` Hz; a loud one unless told), its data chunk
// padded to an even size as RIFF asks.
QByteArray toneWave(int dataBytes, quint32 rate = kRate, quint16 channels = 1, qint16 amplitude = 12000)
{
    QByteArray data;
    for (int i = 0; data.size() < dataBytes; ++i) {
        const qint16 sample = (i / 20) % 2 ? amplitude : qint16(-amplitude);
        data.append(reinterpret_cast<const char*>(&sample), 2);
    }
    data.truncate(dataBytes);
    QByteArray wave = shipped("Clunk").left(44);
    qToLittleEndian<quint32>(quint32(36 + dataBytes + (dataBytes & 1)), wave.data() + 4);
    qToLittleEndian<quint16>(channels, wave.data() + 22);
    qToLittleEndian<quint32>(rate, wave.data() + 24);
    qToLittleEndian<quint32>(rate * channels * 2, wave.data() + 28);
    qToLittleEndian<quint16>(quint16(channels * 2), wave.data() + 32);
    qToLittleEndian<quint32>(quint32(dataBytes), wave.data() + 40);
    return wave + data + (dataBytes & 1 ? QByteArray(1, '\0') : QByteArray());
}

// The process's resident memory, in KiB.
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// A program that plays sounds and quits, run as a child of the test: it
// plays two shipped sounds, waits `delayMs` with its event loop running, and
// leaves through the ordinary exit path: finishing the sounds itself as the
// program does, or leaving that to the application object's end.
int playAndQuit(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int delayMs = QString::fromLatin1(argv[2]).toInt();
    const bool finishesItself = QString::fromLatin1(argv[3]) == QLatin1String("finish");
    mPlaySound(Clunk());
    mPlaySound(chime());
    QTimer::singleShot(delayMs, &app, &QCoreApplication::quit);
    const int code = app.exec();
    if (finishesItself && !platform::finishSounds())
        return 3;
    return code;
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

    // Plays an ordinary sound and records until it is heard: empty when it
    // is, otherwise what went wrong.
    QString nextSoundHeard()
    {
        const QByteArray next = shipped("correct");
        const qsizetype after = m_server.mark();
        if (playTimed(QStringLiteral("test/next"), next, "the next sound") >= kPromptMs)
            return QStringLiteral("the play call kept the program waiting");
        if (!m_server.hear(after, lengthMs(next) / 4))
            return QStringLiteral("%1 ms of the next sound heard").arg(m_server.heardMs(after));
        return QString();
    }

    // Finishes the sounds as the program does as it ends, and returns how
    // long that took; -1 when it did not finish.
    qint64 finishTimed(const char* what)
    {
        m_watchdog.arm(what);
        QElapsedTimer timer;
        timer.start();
        const bool finished = platform::finishSounds();
        const qint64 ms = timer.elapsed();
        m_watchdog.disarm();
        return finished ? ms : -1;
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
        const QString ended = m_server.whatEnded();
        QVERIFY2(ended.isEmpty(), qPrintable(ended));
    }
    void cleanupTestCase()
    {
        // As the program ends: the sounds end at once while the server answers.
        const qint64 ms = finishTimed("ending the sounds");
        QVERIFY2(ms >= 0 && ms < 1000, qPrintable(QString::number(ms)));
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
        const Sound& sound = kShippedSounds[which]();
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
            const QString next = nextSoundHeard();
            QVERIFY2(next.isEmpty(), qPrintable(next));
        }
    }

    // A play starts at once: the median time from the call until its first
    // samples come out of the sink's monitor (the recording's own delay
    // included).
    void soundStartsAtOnce()
    {
        const Sound& sound = correct();
        QList<int> latencies;
        for (int i = 0; i < 9; ++i) {
            QVERIFY(m_server.silence(100));
            const qsizetype from = m_server.mark();
            QElapsedTimer since;
            since.start();
            mPlaySound(sound);
            const int ms = m_server.msUntilHeard(from, since);
            QVERIFY2(ms >= 0, "the sound was not heard");
            latencies << ms;
        }
        std::sort(latencies.begin(), latencies.end());
        const int median = latencies.at(latencies.size() / 2);
        qInfo("from a play call to its first samples: median %d ms (of %s)", median,
              qPrintable([&] {
                  QStringList all;
                  for (int ms : latencies)
                      all << QString::number(ms);
                  return all.join(QLatin1Char(' '));
              }()));
        // The player on Qt's audio output took about 40 ms here.
        QVERIFY2(median <= 40, qPrintable(QString::number(median)));
    }

    // Every rate and channel count the client library takes is played (the
    // server converts it); any other is silent. Neither ends the program,
    // and the next ordinary sound is heard. The tones are quiet, so what is
    // heard is the next sound.
    void unusualRatesAndChannels_data()
    {
        QTest::addColumn<QByteArray>("wave");
        QTest::newRow("1 Hz") << toneWave(8, 1, 1, 500);
        QTest::newRow("40 Hz") << toneWave(16, 40, 1, 500);
        QTest::newRow("49 Hz") << toneWave(16, 49, 1, 500);
        QTest::newRow("highest rate") << toneWave(20000, PA_RATE_MAX, 1, 500);
        QTest::newRow("highest rate plus one") << toneWave(20000, PA_RATE_MAX + 1, 1, 500);
        QTest::newRow("most channels") << toneWave(64 * 32, kRate, PA_CHANNELS_MAX, 500);
        QTest::newRow("one channel more") << toneWave(64 * 33, kRate, PA_CHANNELS_MAX + 1, 500);
        QTest::newRow("no channel") << toneWave(64, kRate, 0, 500);
        QTest::newRow("rate 0") << toneWave(64, 0, 1, 500);
    }
    void unusualRatesAndChannels()
    {
        QFETCH(QByteArray, wave);
        const QString path = QStringLiteral("test/%1").arg(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(playTimed(path, wave, "playing a sound at an unusual rate") < kPromptMs);
        QTest::qWait(200);
        const QString next = nextSoundHeard();
        QVERIFY2(next.isEmpty(), qPrintable(next));
    }

    // A burst of plays keeps no one waiting and piles nothing up: each sound
    // waits to be played once at most.
    void burstOfPlays()
    {
        for (const auto& sound : kShippedSounds)
            mPlaySound(sound()); // read from disk before the memory is taken
        QVERIFY(m_server.silence(200));
        const qint64 before = residentKiB();
        QElapsedTimer timer;
        timer.start();
        qint64 longest = 0;
        m_watchdog.arm("a burst of plays");
        for (int i = 0; i < 5000; ++i) {
            QElapsedTimer call;
            call.start();
            mPlaySound(kShippedSounds[i % 5]());
            longest = qMax(longest, call.elapsed());
        }
        m_watchdog.disarm();
        QVERIFY2(longest < kPromptMs, qPrintable(QString::number(longest)));
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));

        QVERIFY(m_server.silence(200));
        const QString next = nextSoundHeard();
        QVERIFY2(next.isEmpty(), qPrintable(next));
#if !defined(__SANITIZE_ADDRESS__)
        // (The address sanitizer holds freed memory back for a while.)
        const qint64 grown = residentKiB() - before;
        QVERIFY2(grown < 8 * 1024, qPrintable(QStringLiteral("%1 KiB more").arg(grown)));
#else
        Q_UNUSED(before);
#endif
        for (int i = 0; i < 5000; ++i)
            mPlaySound(kShippedSounds[i % 5]());
        const qint64 ms = finishTimed("finishing after a burst");
        QVERIFY2(ms >= 0 && ms < 500, qPrintable(QString::number(ms)));
    }

    // A program that quits while its sounds start, play or end leaves as
    // it should: 100 of them, several at a time, each quitting at its own
    // moment within a second of its sounds.
    void quittingWhileSoundsPlay()
    {
        constexpr int kPrograms = 100;
        constexpr int kAtOnce = 6;
        QList<QProcess*> running;
        QStringList failures;
        auto reap = [&](QProcess* child) {
            child->waitForFinished(20000);
            if (child->state() != QProcess::NotRunning || child->exitStatus() != QProcess::NormalExit
                || child->exitCode() != 0) {
                failures << QStringLiteral("%1: %2 %3, %4; it said: %5")
                                .arg(child->arguments().join(QLatin1Char(' ')))
                                .arg(child->exitStatus() == QProcess::NormalExit ? "exit code" : "crashed, code")
                                .arg(child->exitCode())
                                .arg(child->state() == QProcess::NotRunning ? "ended" : "still running")
                                .arg(QString::fromLocal8Bit(child->readAll().right(300)));
                child->kill();
                child->waitForFinished(2000);
            }
            delete child;
        };
        m_watchdog.arm("the programs that quit while their sounds play");
        for (int i = 0; i < kPrograms; ++i) {
            if (running.size() == kAtOnce)
                reap(running.takeFirst());
            auto* child = new QProcess;
            child->setProcessChannelMode(QProcess::MergedChannels);
            // Spread over the second, the first moments included.
            const int delayMs = (i * 397) % 1000;
            child->start(QCoreApplication::applicationFilePath(),
                         {QStringLiteral("--play-and-quit"), QString::number(delayMs),
                          i % 2 ? QStringLiteral("finish") : QStringLiteral("at-exit")});
            running << child;
        }
        while (!running.isEmpty())
            reap(running.takeFirst());
        m_watchdog.disarm();
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // A server that turns up after the first sound: the sounds after it
    // are heard.
    void serverStartsLate()
    {
        QVERIFY(platform::finishSounds());
        m_server.stop();
        QVERIFY(playTimed(QStringLiteral("late/Clunk"), shipped("Clunk"), "a play with no server") < kPromptMs);
        QTest::qWait(300);
        const QString why = m_server.start();
        QVERIFY2(why.isEmpty(), qPrintable(why));
        const QByteArray chime = shipped("chime");
        const qsizetype from = m_server.mark();
        QVERIFY(playTimed(QStringLiteral("late/chime"), chime, "a play once the server is there") < kPromptMs);
        QVERIFY2(m_server.hear(from, lengthMs(chime) / 4), qPrintable(QString::number(m_server.heardMs(from))));
    }

    // A server that stops answering during a play keeps nobody waiting:
    // plays return at once and the sounds finish at once. When it is then
    // killed and another starts on the same socket, the sounds come back.
    void stalledServerReplaced()
    {
        const QByteArray clunk = shipped("Clunk");
        const QByteArray chime = shipped("chime");
        QVERIFY(playTimed(QStringLiteral("stalled/chime"), chime, "a play before the server stalls") < kPromptMs);
        QTest::qWait(100);
        m_server.pause();
        auto goOn = qScopeGuard([this] { m_server.resume(); });
        QVERIFY(playTimed(QStringLiteral("stalled/Clunk"), clunk, "a play while the server stalls") < kPromptMs);
        QVERIFY(playTimed(QStringLiteral("stalled/chime"), chime, "a play while the server stalls") < kPromptMs);
        QTest::qWait(200);
        const qint64 ms = finishTimed("finishing the sounds while the server stalls");
        QVERIFY2(ms >= 0 && ms < 1500, qPrintable(QString::number(ms)));

        // A new start of the sounds finds the server still stalled.
        QVERIFY(playTimed(QStringLiteral("stalled/Clunk"), clunk, "a play while the server stalls") < kPromptMs);
        QTest::qWait(300);
        m_server.stop(SIGKILL);
        goOn.dismiss();
        const QString why = m_server.start();
        QVERIFY2(why.isEmpty(), qPrintable(why));
        const qsizetype from = m_server.mark();
        QVERIFY(playTimed(QStringLiteral("stalled/chime"), chime, "a play with the new server") < kPromptMs);
        QVERIFY2(m_server.hear(from, lengthMs(chime) / 4), qPrintable(QString::number(m_server.heardMs(from))));
    }
};

int main(int argc, char* argv[])
{
    if (argc == 4 && QByteArray(argv[1]) == "--play-and-quit")
        return playAndQuit(argc, argv);
    vkt::test::prepareEnvironment();
    QApplication app(argc, argv);
    TestSoundServer test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_sound_server.moc"
