// Pictures, sounds and help texts come from the resource folder, each with its
// own caching rule: a missing picture is looked for again at every call, a
// sound or a help text only once. Files that are not what they claim to be
// count as missing.
#include "core/Resources.h"
#include "core/mGlobals.h"
#include "platform/Platform.h"
#include "tests/support/CoreSupport.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>

#include <sys/inotify.h>
#include <unistd.h>

using namespace vkt::test;

namespace {
QByteArray pngBytes(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

// Counts the opens of the files in a folder, as the kernel sees them: every
// open by any code of the process counts, the sound player's included.
class OpenCounter
{
public:
    explicit OpenCounter(const QString& folder)
    {
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        // Opens and closes alternate, so no two queued events are alike and
        // the kernel folds none of them together.
        if (m_fd >= 0)
            m_watch = inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN | IN_CLOSE);
    }
    ~OpenCounter()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool works() const { return m_fd >= 0 && m_watch >= 0; }

    // Opens of the file `name` since the last call.
    int opens(const QString& name)
    {
        alignas(inotify_event) char buffer[4096];
        ssize_t n;
        while ((n = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            for (char* p = buffer; p < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                if ((event->mask & IN_OPEN) && event->len > 0)
                    ++m_opens[QFile::decodeName(event->name)];
                p += sizeof(inotify_event) + event->len;
            }
        }
        return m_opens.take(name);
    }
    // Forgets every open so far.
    void forget()
    {
        opens(QString());
        m_opens.clear();
    }

private:
    int m_fd = -1;
    int m_watch = -1;
    QHash<QString, int> m_opens;
};

QByteArray waveBytes()
{
    // A minimal 16-bit mono WAV header with no samples.
    QByteArray b("RIFF");
    b += QByteArray::fromHex("24000000");
    b += "WAVEfmt ";
    b += QByteArray::fromHex("10000000010001002256000044ac00000200100064617461" "00000000");
    return b;
}
} // namespace

class TestResources : public QObject
{
    Q_OBJECT
    QString m_folder;

    QString file(const QString& name) const { return m_folder + QLatin1Char('/') + name; }

private slots:
    void init()
    {
        resetCore();
        m_folder = homePath() + QStringLiteral("/Resources");
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder);
        platform::resourceFolderOverride = m_folder;
    }

    void realResourceFolderSitsBesideTheProgramFolder()
    {
        platform::resourceFolderOverride.clear();
        QCOMPARE(platform::resourceFolder(),
                 QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources")));
    }

    void missingPictureIsLookedForAgainThenKept()
    {
        QVERIFY(multi().isNull());
        QVERIFY(multi().isNull());
        writeFile(file(QStringLiteral("multi.pict")), pngBytes(10, 8));
        QCOMPARE(multi().size(), QSize(10, 8));
        // Loaded once: a later change on disk is not read again.
        writeFile(file(QStringLiteral("multi.pict")), pngBytes(3, 3));
        QCOMPARE(multi().size(), QSize(10, 8));
    }

    void picturesUseTheirExactNames_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("which");
        QTest::newRow("exclsmall") << "exclsmall.pict" << 0;
        QTest::newRow("maker name, no extension") << "VKTCompNamPict" << 1;
        QTest::newRow("banner, no extension") << "pResultsBanner" << 2;
        QTest::newRow("star print") << "pAwardStarPrint.pict" << 3;
        QTest::newRow("star screen") << "pAwardStarOnScreen.pict" << 4;
        QTest::newRow("chart") << "multTableSmallPict.pict" << 5;
    }
    void picturesUseTheirExactNames()
    {
        QFETCH(QString, fileName);
        QFETCH(int, which);
        QPixmap (*const accessors[])() = {exclsmall, VKTCompNamPict, pResultsBanner, pAwardStarPrint,
                                          pAwardStarOnScreen, multTableSmallPict};
        QVERIFY(accessors[which]().isNull());
        writeFile(file(fileName), pngBytes(4, 5));
        QCOMPARE(accessors[which]().size(), QSize(4, 5));
    }

    void notAPictureCountsAsMissing()
    {
        writeFile(file(QStringLiteral("multi.pict")), "this is not a picture");
        QVERIFY(multi().isNull());
        QDir().mkpath(file(QStringLiteral("exclsmall.pict"))); // a folder of that name
        QVERIFY(exclsmall().isNull());
    }

    void missingSoundStaysSilentForTheRun()
    {
        QVERIFY(!Clunk().isValid());
        writeFile(file(QStringLiteral("Clunk")), waveBytes());
        QVERIFY(!Clunk().isValid());
        mPlaySound(Clunk());
        QVERIFY(rec().sounds.isEmpty());
    }

    void soundLoadsOnceAndPlaysOnlyWithSoundOn()
    {
        writeFile(file(QStringLiteral("correct")), waveBytes());
        QVERIFY(correct().isValid());
        QFile::remove(file(QStringLiteral("correct")));
        QVERIFY(correct().isValid()); // kept from the first call
        mGlobals::bSoundOff = true;
        mPlaySound(correct());
        QVERIFY(rec().sounds.isEmpty());
        mGlobals::bSoundOff = false;
        mPlaySound(correct());
        QCOMPARE(rec().sounds, QStringList{QStringLiteral("correct")});
    }

    // One open per sound file and run: the accessor reads the file whole and
    // the player plays those bytes, however often the sound plays.
    void soundFileIsOpenedOnce()
    {
        OpenCounter counter(m_folder);
        if (!counter.works())
            QSKIP("the kernel's file watching is not available here");
        const QByteArray wave = waveBytes() + QByteArray(400, '\0');
        writeFile(file(QStringLiteral("Clunk")), wave);
        writeFile(file(QStringLiteral("chime")), "not a sound at all");
        counter.forget(); // the writes above

        QList<QByteArray> handed;
        platform::playSoundFile = [&handed](const QString&, const QByteArray& bytes) { handed << bytes; };
        for (int i = 0; i < 3; ++i) {
            mPlaySound(Clunk());
            mPlaySound(chime());
        }
        QCOMPARE(handed, QList<QByteArray>(3, wave));
        QVERIFY(!chime().isValid()); // still missing, and not read again
        QCOMPARE(counter.opens(QStringLiteral("Clunk")), 1);
        QCOMPARE(counter.opens(QStringLiteral("chime")), 1);

        // The real player takes the bytes too: it opens nothing.
        const QString folder = platform::resourceFolderOverride;
        platform::resetSeams();
        platform::resourceFolderOverride = folder;
        mPlaySound(Clunk());
        mPlaySound(Clunk());
        QTest::qWait(300); // a player may load in the background
        QCOMPARE(counter.opens(QStringLiteral("Clunk")), 0);
    }

    // A sound file larger than any sound of ours counts as missing, judged
    // before it is read: a huge (sparse) file costs neither time nor memory.
    void oversizedSoundCountsAsMissing_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("valid");
        QTest::newRow("16 MiB exactly") << qint64(16) * 1024 * 1024 << true;
        QTest::newRow("one byte more") << qint64(16) * 1024 * 1024 + 1 << false;
        QTest::newRow("3 GB, sparse") << qint64(3) * 1000 * 1000 * 1000 << false;
        QTest::newRow("64 GB, sparse") << qint64(64) * 1000 * 1000 * 1000 << false;
    }
    void oversizedSoundCountsAsMissing()
    {
        QFETCH(qint64, size);
        QFETCH(bool, valid);
        QFile out(file(QStringLiteral("Clunk")));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(waveBytes());
        if (!out.resize(size))
            QSKIP("this file system cannot hold a file of that size");
        out.close();

        QElapsedTimer timer;
        timer.start();
        QCOMPARE(Clunk().isValid(), valid);
        QVERIFY2(timer.elapsed() < 2000, "the sound file was read whole");
        mPlaySound(Clunk());
        QCOMPARE(rec().sounds.size(), valid ? 1 : 0);
    }

    void notASoundCountsAsMissing()
    {
        writeFile(file(QStringLiteral("chime")), pngBytes(2, 2));
        QVERIFY(!chime().isValid());
        QDir().mkpath(file(QStringLiteral("sndContinue")));
        QVERIFY(!sndContinue().isValid());
    }

    void helpTextIsReadOnce()
    {
        writeFile(file(QStringLiteral("HelpGuide1Mac.txt")), "Über die Runde\nzweite Zeile");
        QCOMPARE(HelpGuide1Mac(), QStringLiteral("Über die Runde\nzweite Zeile"));
        writeFile(file(QStringLiteral("HelpGuide1Mac.txt")), "changed");
        QCOMPARE(HelpGuide1Mac(), QStringLiteral("Über die Runde\nzweite Zeile"));
    }

    void missingOrEmptyHelpTextIsEmptyForTheRun()
    {
        QCOMPARE(HelpGuide2Mac(), QString());
        writeFile(file(QStringLiteral("HelpGuide2Mac.txt")), "now there");
        QCOMPARE(HelpGuide2Mac(), QString());
        writeFile(file(QStringLiteral("HelpGuide3Mac.txt")), "");
        QCOMPARE(HelpGuide3Mac(), QString());
        QDir().mkpath(file(QStringLiteral("HelpGuide5Mac.txt")));
        QCOMPARE(HelpGuide5Mac(), QString());
    }

    void missingResourceFolderIsQuiet()
    {
        platform::resourceFolderOverride = homePath() + QStringLiteral("/nowhere");
        QVERIFY(pResultsBanner().isNull());
        QVERIFY(!sndPerfectScore1().isValid());
        QCOMPARE(HelpGuide7Mac(), QString());
        mPlaySound(sndPerfectScore1());
        QVERIFY(rec().sounds.isEmpty());
    }

    void releasedSoundsAndTextsAreLookedForAgain()
    {
        QCOMPARE(HelpGuide6Mac(), QString());
        writeFile(file(QStringLiteral("HelpGuide6Mac.txt")), "six");
        Resources::releaseSoundsAndTexts();
        QCOMPARE(HelpGuide6Mac(), QStringLiteral("six"));
    }

    void generatedResourcesAreAllThere()
    {
        // The build makes every picture and sound under its exact name.
        platform::resourceFolderOverride.clear();
        for (auto accessor : {exclsmall, VKTCompNamPict, multi, pResultsBanner, pAwardStarPrint,
                              pAwardStarOnScreen, multTableSmallPict})
            QVERIFY(!accessor().isNull());
        for (auto accessor : {sndContinue, chime, Clunk, correct, sndPerfectScore1})
            QVERIFY(accessor().isValid());
    }
};

VKT_TEST_MAIN(TestResources)
#include "test_resources.moc"
