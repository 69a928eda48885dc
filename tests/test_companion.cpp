// Finding the companion's key file beside the program at start-up.

#include "app/App.h"
#include "core/mGlobals.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

using namespace vkt::test;

namespace {
// The key file sits in the program's own folder under a fixed name, so each test writes it, or a
// folder of that name, at this path before the open handler runs.
QString keyFilePath()
{
    return programPath() + QStringLiteral("/TallykeepKeyFile");
}
} // namespace

class TestCompanion : public QObject
{
    Q_OBJECT
private slots:
    void keyFile_data();
    void keyFile();
    void noKeyFile();
    void folderOfThatName();
    void keyFileIsLeftAsItWas();
};

// Each row gives the file's bytes, the identifier expected from its second line with the line
// ending removed, and whether the companion turns on. Per the rows, that happens only when the
// identifier has at least five characters.
void TestCompanion::keyFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<bool>("active");

    // With no second line at all, the identifier stays empty and the companion stays off.
    QTest::newRow("empty file") << QByteArray() << "" << false;
    QTest::newRow("one line") << QByteArray("companion") << "" << false;
    QTest::newRow("one line with LF") << QByteArray("companion\n") << "" << false;
    QTest::newRow("one line with CRLF") << QByteArray("companion\r\n") << "" << false;
    // Only line two is read, so an empty second line gives an empty identifier even though line
    // three would be long enough.
    QTest::newRow("empty line 2") << QByteArray("companion\n\nabcdef\n") << "" << false;
    // A short identifier is still stored; it just does not turn the companion on.
    QTest::newRow("4 characters") << QByteArray("companion\nabcd\n") << "abcd" << false;
    QTest::newRow("5 characters") << QByteArray("companion\nabcde") << "abcde" << true;
    QTest::newRow("blanks count, kept") << QByteArray("companion\nab   \n") << "ab   " << true;
    QTest::newRow("case kept") << QByteArray("x\nRoom12\n") << "Room12" << true;
    QTest::newRow("later lines ignored") << QByteArray("x\nabcd\nabcdefgh\nmore\n") << "abcd" << false;
    QTest::newRow("LF") << QByteArray("x\nroom12\nthird") << "room12" << true;
    QTest::newRow("CRLF") << QByteArray("x\r\nroom12\r\nthird\r\n") << "room12" << true;
    QTest::newRow("CR") << QByteArray("x\rroom12\rthird\r") << "room12" << true;
    // A CR must not count as a fifth character.
    QTest::newRow("4 characters, CRLF") << QByteArray("x\r\nabcd\r\n") << "abcd" << false;
    // An empty first line still counts as line one, so "abcde" after the leading CR is line two.
    QTest::newRow("empty line 1, CR") << QByteArray("\rabcde\r") << "abcde" << true;
    // Characters are counted after UTF-8 decoding: five letters pass although they take more than
    // five bytes.
    QTest::newRow("UTF-8 characters counted") << QString::fromUtf8("x\nÄöüßé\n").toUtf8()
                                              << QString::fromUtf8("Äöüßé") << true;
    QTest::newRow("dotted identifier") << QByteArray("x\n224.1.2.3\n") << "224.1.2.3" << true;
}

// Presetting both globals to the wrong values means the row passes only if Event_Open itself
// writes the identifier and the flag. It must also read the file without any message or sound.
void TestCompanion::keyFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, identifier);
    QFETCH(bool, active);

    resetAll();
    writeFile(keyFilePath(), contents);
    mGlobals::bTallykeepActive = !active; // start values come from the open handler
    mGlobals::sTallykeepProgID = QStringLiteral("stale");
    App::instance()->Event_Open();
    QCOMPARE(mGlobals::sTallykeepProgID, identifier);
    QCOMPARE(mGlobals::bTallykeepActive, active);
    QVERIFY(rec().messages.isEmpty());
    QVERIFY(rec().sounds.isEmpty());
}

// With no key file at start-up, the companion stays off with an empty identifier, and no key file
// is created.
void TestCompanion::noKeyFile()
{
    startApp();
    QVERIFY(!mGlobals::bTallykeepActive);
    QVERIFY(mGlobals::sTallykeepProgID.isEmpty());
    QVERIFY(rec().messages.isEmpty());
    QVERIFY(!QFile::exists(keyFilePath()));
}

// A folder at the key file's path is not read as the key file, even when it holds a file whose
// second line would qualify.
void TestCompanion::folderOfThatName()
{
    resetAll();
    QVERIFY(QDir().mkpath(keyFilePath()));
    writeFile(keyFilePath() + QStringLiteral("/x"), "x\nabcdef\n");
    App::instance()->Event_Open();
    QVERIFY(!mGlobals::bTallykeepActive);
    QVERIFY(mGlobals::sTallykeepProgID.isEmpty());
}

// Reading must not rewrite the file: the bytes and the modification time are compared with those
// from before Event_Open. The CRLF second line "room12" still turns the companion on.
void TestCompanion::keyFileIsLeftAsItWas()
{
    resetAll();
    const QByteArray contents("line one\r\nroom12\r\nline three");
    writeFile(keyFilePath(), contents);
    const QDateTime modified = QFileInfo(keyFilePath()).lastModified();
    App::instance()->Event_Open();
    QVERIFY(mGlobals::bTallykeepActive);
    QFile file(keyFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), contents);
    QCOMPARE(QFileInfo(keyFilePath()).lastModified(), modified);
}

VKT_TEST_MAIN(TestCompanion)
#include "test_companion.moc"
