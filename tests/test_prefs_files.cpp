// The two one-character preference files: where they are read from, how
// their content is judged, and where and how they are written.
#include "core/mGlobals.h"
#include "setup/PreferenceFiles.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vkt::test;

namespace {

// The two folders as the preference files see them.
QString prefs(const QString& name) { return configPath() + QLatin1Char('/') + name; }
// configPath() is the preferences folder and dataPath() the support folder; the rows "prefs folder
// wins" and "prefs folder first" show that the readers try the preferences folder first.
QString support(const QString& name) { return dataPath() + QLatin1Char('/') + name; }

// Puts a folder back where a test had left a regular file in its place.
void restoreFolder(const QString& path)
{
    // A fixture may have replaced the folder with a regular file holding "not a folder". That file
    // must be removed first, or mkpath would fail on the name.
    if (QFileInfo(path).isFile())
        QFile::remove(path);
    QDir().mkpath(path);
}

// Places an item of that name: "" nothing, "dir" a folder, "fifo" a named
// pipe, "huge:<first line>" a large file, otherwise a file holding the text.
void placeItem(const QString& path, const QString& what)
{
    // Only a null string, the rows' none, places nothing. An empty but non-null string such as ""
    // falls through to the last branch and writes an empty file, which the "empty file" rows rely
    // on.
    if (what.isNull())
        return;
    if (what == QLatin1String("dir")) {
        QDir().mkpath(path);
    } else if (what == QLatin1String("fifo")) {
        // Mode 0600 lets the owner open the pipe. A reader that opens a FIFO waits for a writer
        // that never comes here, which the two-second check in languageReader guards against.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (what.startsWith(QLatin1String("huge:"))) {
        // The text after "huge:" is followed by 4 << 20 = 4,194,304 bytes of 'x'. With "5" alone
        // the first line runs through all 4 MiB; with "5\n" the first line is just "5".
        writeFile(path, what.mid(5).toUtf8() + QByteArray(4 << 20, 'x'));
    } else {
        writeFile(path, what.toUtf8());
    }
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

} // namespace

class TestPrefsFiles : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every row. It puts back any folder that an earlier row replaced with a file,
    // then calls resetAll() from the test support.
    void init()
    {
        restoreFolder(configPath());
        restoreFolder(dataPath());
        resetAll();
    }
    void cleanup()
    {
        // Whatever a row mounted or locked, in reverse order.
        while (!m_mounts.isEmpty())
            ::umount2(QFile::encodeName(m_mounts.takeLast()).constData(), MNT_DETACH);
        // m_locked is set only by the "prefs folder locked" row. Giving the folder 0755 back lets
        // init() and later rows write there again.
        if (!m_locked.isEmpty())
            ::chmod(QFile::encodeName(m_locked).constData(), 0755);
        m_locked.clear();
    }
    // The last rows may leave a file in place of a folder; this puts both folders back for
    // whatever runs after the test case.
    void cleanupTestCase()
    {
        restoreFolder(configPath());
        restoreFolder(dataPath());
    }

    // Language file: what is found where, and how its first line is judged.
    void languageReader_data()
    {
        // inPrefs and inSupport are placeItem() codes. found is the expected bLanguagePrefFound,
        // usable the expected return value, and language the resulting sLanguage.
        QTest::addColumn<QString>("inPrefs");
        QTest::addColumn<QString>("inSupport");
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<QString>("language");

        const QString none;
        QTest::newRow("no file anywhere") << none << none << false << false << "English";
        QTest::newRow("prefs folder") << "2" << none << true << true << "German";
        QTest::newRow("support folder") << none << "2" << true << true << "German";
        QTest::newRow("prefs folder wins") << "3" << "5" << true << true << "French";
        QTest::newRow("folder in prefs: support read") << "dir" << "4" << true << true << "Italian";
        // A folder counts as no file at all, so found stays false. A file whose content is
        // unusable still counts as found, as the row "digit out of range" shows.
        QTest::newRow("folder in both: missing") << "dir" << "dir" << false << false << "English";
        QTest::newRow("pipe in prefs: support read") << "fifo" << "1" << true << true << "Spanish";
        QTest::newRow("pipe alone: missing") << none << "fifo" << false << false << "English";
        QTest::newRow("LF after digit") << "2\n" << none << true << true << "German";
        QTest::newRow("CR LF after digit") << "3\r\n" << none << true << true << "French";
        QTest::newRow("only first line") << "1\n0" << none << true << true << "Spanish";
        // Each of these rows is found but unusable: a leading CR, a blank, a leading zero, a
        // second digit, an empty file or the digit 7. Every unusable line falls back to English;
        // only the digits 0 to 5 appear as usable anywhere in these tests.
        QTest::newRow("CR first") << "\r3" << none << true << false << "English";
        QTest::newRow("digit out of range") << "7" << none << true << false << "English";
        QTest::newRow("empty file") << "" << none << true << false << "English";
        QTest::newRow("blank before") << " 3" << none << true << false << "English";
        QTest::newRow("blank after") << "3 " << none << true << false << "English";
        QTest::newRow("leading zero") << "03" << none << true << false << "English";
        QTest::newRow("two digits") << "12" << none << true << false << "English";
        // An unusable copy in the preferences folder is still the one read. The support copy "2"
        // is not consulted, so the result is English, not German.
        QTest::newRow("unusable prefs file shadows support")
            << "x" << "2" << true << false << "English";
        // Both huge rows must also pass the two-second check, so the reader cannot take without
        // bound over a 4 MiB first line.
        QTest::newRow("huge file, long first line") << "huge:5" << none << true << false << "English";
        QTest::newRow("huge file, short first line") << "huge:5\n" << none << true << true << "Polish";
    }
    void languageReader()
    {
        QFETCH(QString, inPrefs);
        QFETCH(QString, inSupport);
        QFETCH(bool, found);
        QFETCH(bool, usable);
        QFETCH(QString, language);
        placeItem(prefs(PreferenceFiles::kLanguageFileName), inPrefs);
        placeItem(support(PreferenceFiles::kLanguageFileName), inSupport);
        // Both values are preset so the reader must overwrite them. Polish survives only in the
        // last row, where the file itself says 5. bLanguagePrefFound starts opposite to the
        // expected value, so the final assertion proves the reader set it.
        mGlobals::sLanguage = QStringLiteral("Polish");
        mGlobals::bLanguagePrefFound = !found;

        // The clock catches a reader that blocks on the pipe rows or runs too long on the 4 MiB
        // rows.
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(PreferenceFiles::readLanguagePreference(), usable);
        QVERIFY2(clock.elapsed() < 2000, "reading must neither block nor read without end");
        QCOMPARE(mGlobals::sLanguage, language);
        QCOMPARE(mGlobals::bLanguagePrefFound, found);
    }

    // Sound file: "0" is off, any other line on, a missing file changes nothing.
    void soundReader_data()
    {
        // before is bSoundOff going in. The "missing" rows show that when no file is found, the
        // flag keeps that value instead of being reset.
        QTest::addColumn<QString>("inPrefs");
        QTest::addColumn<QString>("inSupport");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("soundOff");

        const QString none;
        QTest::newRow("missing keeps off") << none << none << true << true;
        QTest::newRow("missing keeps on") << none << none << false << false;
        QTest::newRow("0 is off") << "0" << none << false << true;
        QTest::newRow("1 is on") << "1" << none << true << false;
        // Only a first line of exactly "0" turns sound off. An empty file and " 0" both count as
        // on, whereas the language reader rejects both forms.
        QTest::newRow("empty is on") << "" << none << true << false;
        QTest::newRow("0 LF is off") << "0\n1" << none << false << true;
        QTest::newRow("blank before 0 is on") << " 0" << none << true << false;
        QTest::newRow("prefs folder first") << "0" << "1" << false << true;
        QTest::newRow("support when prefs is a folder") << "dir" << "0" << false << true;
        QTest::newRow("folder only: missing") << none << "dir" << true << true;
    }
    void soundReader()
    {
        QFETCH(QString, inPrefs);
        QFETCH(QString, inSupport);
        QFETCH(bool, before);
        QFETCH(bool, soundOff);
        placeItem(prefs(PreferenceFiles::kSoundFileName), inPrefs);
        placeItem(support(PreferenceFiles::kSoundFileName), inSupport);
        mGlobals::bSoundOff = before;
        PreferenceFiles::readSoundPreference();
        QCOMPARE(mGlobals::bSoundOff, soundOff);
    }

    // Saving: one byte, where the next reading will find it, or nothing at
    // all. The rows on a full disk or a read-only mount need a private mount
    // namespace (test_prefs_files_namespace runs them); the row with an
    // unwritable folder needs an ordinary user (test_prefs_files_user).
    void writer_data()
    {
        QTest::addColumn<QString>("prefsBefore");   // item in the preferences folder
        QTest::addColumn<QString>("supportBefore"); // item in the support folder
        QTest::addColumn<QString>("fixture");       // what is wrong with the folders
        QTest::addColumn<bool>("written");
        QTest::addColumn<QByteArray>("prefsAfter");
        QTest::addColumn<QByteArray>("supportAfter");

        const QString none;
        const QByteArray absent("<none>");
        // With no copy anywhere, the save goes to the support folder. An existing readable copy in
        // the preferences folder draws the save there instead, and the support copy "5" is left
        // untouched.
        QTest::newRow("fresh: support folder") << none << none << "" << true << absent << QByteArray("3");
        // "1234567890\n" becoming exactly "3" shows the file is replaced whole, not overwritten
        // from the start.
        QTest::newRow("replaces longer content")
            << none << "1234567890\n" << "" << true << absent << QByteArray("3");
        QTest::newRow("readable prefs copy is replaced")
            << "1" << "5" << "" << true << QByteArray("3") << QByteArray("5");
        QTest::newRow("folder in prefs: support written")
            << "dir" << none << "" << true << absent << QByteArray("3");
        QTest::newRow("folder in support: prefs written")
            << none << "dir" << "" << true << QByteArray("3") << absent;
        QTest::newRow("support unusable: prefs written")
            << none << none << "support gone" << true << QByteArray("3") << absent;
        QTest::newRow("prefs unusable: support written")
            << none << none << "prefs gone" << true << absent << QByteArray("3");
        // With both folders replaced by files, the save reports false and creates nothing.
        QTest::newRow("both unusable: nothing") << none << none << "both gone" << false << absent << absent;
        QTest::newRow("neither folder exists yet")
            << none << none << "folders missing" << true << absent << QByteArray("3");

        // A full disk under an existing preferences copy gives false and keeps the old "1". The
        // save does not fall back to the support folder, where the next reading would not look
        // past the preferences copy anyway.
        QTest::newRow("full disk under the prefs copy: kept, nothing elsewhere")
            << "1" << none << "prefs full" << false << QByteArray("1") << absent;
        QTest::newRow("full support disk: prefs written, support kept")
            << none << "1" << "support full" << true << QByteArray("3") << QByteArray("1");
        QTest::newRow("both disks full: both kept")
            << none << "1" << "both full" << false << absent << QByteArray("1");
        // The folder is 0555 but the file itself is writable, so no new file can be made beside
        // it. The expected "3" means the copy is rewritten in place, and its trailing "\nmore" is
        // gone as well.
        QTest::newRow("prefs copy in an unwritable folder: written in place")
            << "1\nmore" << "5" << "prefs folder locked" << true << QByteArray("3") << QByteArray("5");
        QTest::newRow("prefs copy on a read-only mount: kept, nothing elsewhere")
            << "1" << none << "prefs read-only" << false << QByteArray("1") << absent;
        // A symbolic link in the preferences folder points to a target on a read-only mount. The
        // old "1" must survive, and nothing may appear in the support folder.
        QTest::newRow("prefs copy is a link into a read-only folder")
            << "link" << none << "prefs read-only" << false << QByteArray("1") << absent;
    }
    void writer()
    {
        QFETCH(QString, prefsBefore);
        QFETCH(QString, supportBefore);
        QFETCH(QString, fixture);
        QFETCH(bool, written);
        QFETCH(QByteArray, prefsAfter);
        QFETCH(QByteArray, supportAfter);
        const QString name = PreferenceFiles::kLanguageFileName;
        const QByteArray absent("<none>");
        const char* const needsNamespace = "needs a private mount namespace: run by test_prefs_files_namespace";
        // "both full" sets both flags, so a single fixture string covers each combination.
        const bool prefsFull = fixture == QLatin1String("prefs full") || fixture == QLatin1String("both full");
        const bool supportFull =
            fixture == QLatin1String("support full") || fixture == QLatin1String("both full");
        // The tmpfs goes on before any item is placed, so the items land on the small disk.
        // Outside a private mount namespace the row is skipped rather than mounting over the real
        // folders.
        if ((prefsFull && !mountSmallDisk(configPath())) || (supportFull && !mountSmallDisk(dataPath())))
            QSKIP(needsNamespace);

        if (prefsBefore == QLatin1String("link")) {
            // The copy the reading finds lives in another, read-only folder.
            const QString elsewhere = homePath() + QStringLiteral("/elsewhere");
            // The real copy lives under homePath()/elsewhere. The preferences name is only a link
            // to it, made before that folder becomes read-only.
            placeItem(elsewhere + QLatin1Char('/') + name, QStringLiteral("1"));
            QVERIFY(QFile::link(elsewhere + QLatin1Char('/') + name, prefs(name)));
            if (!mountReadOnly(elsewhere))
                QSKIP(needsNamespace);
        } else {
            placeItem(prefs(name), prefsBefore);
        }
        placeItem(support(name), supportBefore);
        // Filling comes after placing the items, so the old copy exists but nothing more fits, not
        // even a temporary file.
        if (prefsFull)
            fillUp(configPath());
        if (supportFull)
            fillUp(dataPath());

        // An unusable folder is a regular file of that name.
        if (fixture == QLatin1String("prefs gone") || fixture == QLatin1String("both gone")) {
            // The folder is removed first, because writeFile cannot put a file where a folder
            // stands; init() later turns the file back into a folder.
            QDir(configPath()).removeRecursively();
            writeFile(configPath(), "not a folder");
        }
        if (fixture == QLatin1String("support gone") || fixture == QLatin1String("both gone")) {
            QDir(dataPath()).removeRecursively();
            writeFile(dataPath(), "not a folder");
        }
        // With neither folder present, the save must create the support folder itself to succeed.
        if (fixture == QLatin1String("folders missing")) {
            QDir(configPath()).removeRecursively();
            QDir(dataPath()).removeRecursively();
        }
        // The link row made its own read-only mount above; this one mounts the preferences folder
        // itself.
        if (fixture == QLatin1String("prefs read-only") && prefsBefore != QLatin1String("link")
            && !mountReadOnly(configPath()))
            QSKIP(needsNamespace);
        if (fixture == QLatin1String("prefs folder locked")) {
            // Root bypasses folder permission bits, so the lock would not hold for it.
            if (::geteuid() == 0)
                QSKIP("needs an ordinary user, for whom folder permissions count: run by test_prefs_files_user");
            // The file gets read and write for everyone, so only the folder's 0555 stands in the
            // way of the save.
            QVERIFY(QFile::setPermissions(prefs(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                           | QFile::WriteGroup | QFile::ReadOther
                                                           | QFile::WriteOther));
            QVERIFY(::chmod(QFile::encodeName(configPath()).constData(), 0555) == 0);
            // Recorded so that cleanup() can hand the folder back as 0755 even when the row fails.
            m_locked = configPath();
        }
        // A failed QVERIFY inside a helper returns only from that helper. This check stops the row
        // before saving on a broken fixture.
        if (QTest::currentTestFailed())
            return;

        // French saves as byte "3", which differs from every old content these rows place.
        mGlobals::sLanguage = QStringLiteral("French");
        QCOMPARE(PreferenceFiles::saveLanguagePreference(), written);
        QCOMPARE(contentOf(prefs(name)), prefsAfter);
        QCOMPARE(contentOf(support(name)), supportAfter);
        // No temporary file is left behind, whatever happened.
        for (const QString& folder : {configPath(), dataPath()}) {
            // Any entry named like the file plus a dot and a suffix, hidden ones included, counts
            // as a leftover temporary file. The offending names are printed on failure.
            const QStringList temporary =
                QDir(folder).entryList({name + QStringLiteral(".*")}, QDir::AllEntries | QDir::Hidden);
            QVERIFY2(temporary.isEmpty(), qPrintable(temporary.join(' ')));
        }

        // What the next reading finds: the new value, or the old one kept.
        mGlobals::sLanguage.clear();
        // sLanguage was cleared first, so each comparison passes only if the reader set it.
        // Spanish is the old "1" kept by the unwritten rows; with no copy at all, there is nothing
        // to check.
        PreferenceFiles::readLanguagePreference();
        if (written)
            QCOMPARE(mGlobals::sLanguage, QStringLiteral("French"));
        else if (prefsAfter != absent || supportAfter != absent)
            QCOMPARE(mGlobals::sLanguage, QStringLiteral("Spanish"));
    }

    // Files named like a setting are the user's, or the temporary file of
    // another copy of the program that is saving at this moment: a save
    // replaces its own file and leaves every other one as it was.
    void filesNamedLikeASettingSurviveASave()
    {
        // These names begin like the setting files but carry a suffix, one of them ending in a
        // newline. They are placed in both folders before the saves.
        const QStringList names{QStringLiteral("KZBMultLang.backup"), QStringLiteral("KZBMultLang.old123"),
                                QStringLiteral("KZBMultLang.AbC123"), QStringLiteral("KZBMultLang.zz9ZZ0\n"),
                                QStringLiteral("KZBMultSnd.AbC123")};
        for (const QString& file : names) {
            writeFile(support(file), "keep " + file.toUtf8());
            writeFile(prefs(file), "keep " + file.toUtf8());
        }

        mGlobals::sLanguage = QStringLiteral("German");
        // With no real copy in either folder, both saves land in the support folder: German as "2"
        // and sound off as "0".
        QVERIFY(PreferenceFiles::saveLanguagePreference());
        mGlobals::bSoundOff = true;
        QVERIFY(PreferenceFiles::saveSoundPreference());

        QCOMPARE(contentOf(support(PreferenceFiles::kLanguageFileName)), QByteArray("2"));
        QCOMPARE(contentOf(support(PreferenceFiles::kSoundFileName)), QByteArray("0"));
        for (const QString& file : names) {
            QCOMPARE(contentOf(support(file)), "keep " + file.toUtf8());
            QCOMPARE(contentOf(prefs(file)), "keep " + file.toUtf8());
        }
    }

    // Both settings round-trip, each as exactly one byte.
    void savedSettingsReadBack_data()
    {
        // The rows cover every language byte from 0 to 5 and both sound bytes, off saving "0" and
        // on "1".
        QTest::addColumn<bool>("soundOff");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("soundByte");
        QTest::addColumn<QByteArray>("languageByte");
        QTest::newRow("off, English") << true << "English" << QByteArray("0") << QByteArray("0");
        QTest::newRow("on, Spanish") << false << "Spanish" << QByteArray("1") << QByteArray("1");
        QTest::newRow("off, German") << true << "German" << QByteArray("0") << QByteArray("2");
        QTest::newRow("on, French") << false << "French" << QByteArray("1") << QByteArray("3");
        QTest::newRow("on, Italian") << false << "Italian" << QByteArray("1") << QByteArray("4");
        QTest::newRow("off, Polish") << true << "Polish" << QByteArray("0") << QByteArray("5");
    }
    void savedSettingsReadBack()
    {
        QFETCH(bool, soundOff);
        QFETCH(QString, language);
        QFETCH(QByteArray, soundByte);
        QFETCH(QByteArray, languageByte);
        mGlobals::bSoundOff = soundOff;
        mGlobals::sLanguage = language;
        QVERIFY(PreferenceFiles::saveSoundPreference());
        QVERIFY(PreferenceFiles::saveLanguagePreference());
        QCOMPARE(contentOf(support(PreferenceFiles::kSoundFileName)), soundByte);
        QCOMPARE(contentOf(support(PreferenceFiles::kLanguageFileName)), languageByte);

        // The values are flipped and cleared before reading, so the comparisons show they came
        // back from the files.
        mGlobals::bSoundOff = !soundOff;
        mGlobals::sLanguage.clear();
        PreferenceFiles::readSoundPreference();
        QVERIFY(PreferenceFiles::readLanguagePreference());
        QCOMPARE(mGlobals::bSoundOff, soundOff);
        QCOMPARE(mGlobals::sLanguage, language);
    }

    // An old copy in the preferences folder must not hide every later save.
    void oldPreferencesCopyDoesNotShadowSaves()
    {
        // Old copies sit in the preferences folder, the language one with a line end. Each save
        // must replace them where the readers look first.
        writeFile(prefs(PreferenceFiles::kSoundFileName), "0");
        writeFile(prefs(PreferenceFiles::kLanguageFileName), "1\n");
        for (const char* language : {"German", "Polish"}) {
            // Toggled on each pass, so the two saves write different sound bytes.
            mGlobals::bSoundOff = !mGlobals::bSoundOff;
            const bool soundOff = mGlobals::bSoundOff;
            mGlobals::sLanguage = QLatin1String(language);
            QVERIFY(PreferenceFiles::saveSoundPreference());
            QVERIFY(PreferenceFiles::saveLanguagePreference());
            mGlobals::bSoundOff = !soundOff;
            mGlobals::sLanguage.clear();
            PreferenceFiles::readSoundPreference();
            PreferenceFiles::readLanguagePreference();
            QCOMPARE(mGlobals::bSoundOff, soundOff);
            QCOMPARE(mGlobals::sLanguage, QLatin1String(language));
        }
        // The support folder never gets a copy, because each save rewrote the preferences copy
        // instead.
        QVERIFY(!QFileInfo::exists(support(PreferenceFiles::kSoundFileName)));
        QVERIFY(!QFileInfo::exists(support(PreferenceFiles::kLanguageFileName)));
    }

private:
    // Mounts are made only where they cannot reach past this test: in a mount
    // namespace other than the one the test was started from, which the
    // wrapper that made the namespace names.
    static bool inPrivateMountNamespace()
    {
        // readlink yields the current namespace's link text. A missing variable, a failed read or
        // equal texts all mean the test still shares the starting namespace, so the result is
        // false.
        const QByteArray outer = qgetenv("VKT_OUTER_MOUNT_NAMESPACE");
        char own[64] = {};
        const ssize_t length = ::readlink("/proc/self/ns/mnt", own, sizeof own - 1);
        return !outer.isEmpty() && length > 0 && outer != QByteArray(own, int(length));
    }
    // A tiny disk of its own at that folder; only inside a private mount
    // namespace.
    bool mountSmallDisk(const QString& folder)
    {
        QDir().mkpath(folder);
        // The tmpfs is limited to 16 KiB, so fillUp() needs at most about 32 blocks of 512 bytes.
        // Mode 0755 keeps the folder usable by an ordinary user.
        if (!inPrivateMountNamespace() || ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=16k,mode=0755") != 0)
            return false;
        // Recorded only on success, so cleanup() detaches exactly what was mounted.
        m_mounts << folder;
        return true;
    }
    // The folder as it is, but read-only.
    bool mountReadOnly(const QString& folder)
    {
        const QByteArray path = QFile::encodeName(folder);
        // A bind mount of the folder onto itself gives a separate mount whose flags can then be
        // changed on their own.
        if (!inPrivateMountNamespace() || ::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0)
            return false;
        // Recorded before the remount, so the bind is undone in cleanup() even if making it
        // read-only fails. The return value is that of the remount.
        m_mounts << folder;
        return ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }
    // Fills the disk under that folder to the last byte.
    static void fillUp(const QString& folder)
    {
        QFile filler(folder + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'x');
        // Unbuffered 512-byte writes continue until one falls short. The single byte after that
        // must also fail, showing the disk is full to the last byte rather than one block short.
        while (filler.write(block) == block.size()) {
        }
        QVERIFY(filler.write("x", 1) != 1);
    }

    // Mount points in the order they were made; cleanup() detaches them last first.
    QStringList m_mounts;
    // The folder whose permissions cleanup() restores; it is empty when no folder was locked.
    QString m_locked;
};

VKT_TEST_MAIN(TestPrefsFiles)
#include "test_prefs_files.moc"
