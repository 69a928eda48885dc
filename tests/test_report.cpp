// The score report: the letter-and-digit scrambling, the report line, and
// the one datagram sent when the companion is in use (recorded where the
// program hands it to the network module).

#include "core/Settings.h"
#include "core/mGlobals.h"
#include "results/Companion.h"
#include "results/ScoreReport.h"
#include "results/myEasyUDPSocket.h"
#include "tests/support/TestSupport.h"

using namespace vkt::test;

namespace {
// Sorts a UTF-16 unit into the ranges the scrambling touches: 1 for ASCII lower case, 2 for ASCII
// upper case, 3 for ASCII digits and 0 for everything else, accented letters included. The result
// also indexes the pairs counters.
int classOf(char16_t c)
{
    if (c >= u'a' && c <= u'z')
        return 1;
    if (c >= u'A' && c <= u'Z')
        return 2;
    if (c >= u'0' && c <= u'9')
        return 3;
    return 0;
}

// These fixed report pieces feed composeLine here and in the datagram test; the date is passed in
// as text, so expected lines can spell it out.
const QString kScore = QStringLiteral("You scored 10 out of 10 questions");
const QString kFactor = QStringLiteral("using 7 as the initial factor.");
const QString kTime = QStringLiteral("Your time was 42 seconds.");
const QString kDate = QStringLiteral("12/14/26  9:41 AM");
} // namespace

class TestReport : public QObject
{
    Q_OBJECT
private slots:
    // resetAll runs before every test; sendWhenCompanionIsOn expects exactly one recorded
    // datagram, so sends from earlier tests must not remain.
    void init() { resetAll(); }

    void pairingOfEveryCharacter();
    void scramblingKeepsEverythingElse();
    void composeLine_data();
    void composeLine();
    void sendWhenCompanionIsOff();
    void sendWhenCompanionIsOn_data();
    void sendWhenCompanionIsOn();
};

void TestReport::pairingOfEveryCharacter()
{
    // Every UTF-16 unit, surrogates included.
    QString all;
    // QString holds raw UTF-16 units, so lone surrogates fit too; the string holds all 65536 units
    // once each.
    for (int c = 0; c < 0x10000; ++c)
        all.append(QChar(static_cast<char16_t>(c)));
    const QString once = mGlobals::mEncodeWordReverse(all);
    QCOMPARE(once.size(), all.size());
    int pairs[4] = {0, 0, 0, 0};
    // Units of class 0 must come out unchanged; all others must change but stay in their class.
    // With the round trip below, this shows each of the 26 + 26 + 10 = 62 letters and digits
    // swapped with another of its own kind and back.
    for (int c = 0; c < 0x10000; ++c) {
        const char16_t in = all.at(c).unicode();
        const char16_t out = once.at(c).unicode();
        if (classOf(in) == 0) {
            QCOMPARE(out, in);
            continue;
        }
        QVERIFY2(out != in, qPrintable(QStringLiteral("%1 maps to itself").arg(QChar(in))));
        QCOMPARE(classOf(out), classOf(in));
        ++pairs[classOf(in)];
    }
    QCOMPARE(pairs[1], 26);
    QCOMPARE(pairs[2], 26);
    QCOMPARE(pairs[3], 10);
    QCOMPARE(mGlobals::mEncodeWordReverse(once), all);
    // The routine follows the documented setting.
    QCOMPARE(mGlobals::mEncodeWordReverse(QLatin1String(Settings::kReportPairing.plain)),
             QLatin1String(Settings::kReportPairing.partner));
}

void TestReport::scramblingKeepsEverythingElse()
{
    // Accented and Polish letters are class 0, so only the ASCII letters and digits may move. The
    // size check shows one unit out per unit in, and the sentence has ASCII letters, so the result
    // must differ.
    const QString french = QString::fromUtf8("Vous avez obtenu 9 sur 10 à l'épreuve: élève, Zoë; Łódź ĄĘ ß.");
    const QString scrambled = mGlobals::mEncodeWordReverse(french);
    QCOMPARE(scrambled.size(), french.size());
    QVERIFY(scrambled != french);
    for (int i = 0; i < french.size(); ++i)
        if (classOf(french.at(i).unicode()) == 0)
            QCOMPARE(scrambled.at(i), french.at(i));
    QCOMPARE(mGlobals::mEncodeWordReverse(scrambled), french);
    QCOMPARE(mGlobals::mEncodeWordReverse(QString()), QString());
}

void TestReport::composeLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("line");

    // This is the middle of every expected line: the name goes before a comma, and only the
    // separator before the date differs (", " for EndGame, " " for EndGame2).
    const QString rest = QStringLiteral("Quorvane Vedavidirezari 5.3,You scored 10 out of 10 questions using 7 as "
                                        "the initial factor. Your time was 42 seconds.");
    QTest::newRow("EndGame, Pat") << "Pat" << ", " << "Pat," + rest + ", " + kDate;
    QTest::newRow("EndGame2, Pat") << "Pat" << " " << "Pat," + rest + " " + kDate;
    // An empty name becomes NoName, but three blanks are kept as a name.
    QTest::newRow("empty name") << "" << ", " << "NoName," + rest + ", " + kDate;
    QTest::newRow("blanks are a name") << "   " << " " << "   ," + rest + " " + kDate;
    QTest::newRow("comma stays") << "Smith, Pat" << ", " << "Smith, Pat," + rest + ", " + kDate;
    // Tab, CR, LF, 0x01, DEL, U+0085 and U+2028 are all removed, leaving "Pat Lee".
    QTest::newRow("control characters dropped")
        << QStringLiteral("Pa\tt\r\n\x01\x7f") + QChar(0x85) + QChar(0x2028) + QStringLiteral(" Lee") << " "
        << "Pat Lee," + rest + " " + kDate;
    // The name emptied by dropping control characters also becomes NoName, so the empty check
    // comes after the dropping.
    QTest::newRow("only control characters") << "\r\n\t" << ", " << "NoName," + rest + ", " + kDate;
    QTest::newRow("50 characters whole") << QString(50, QLatin1Char('W')) << " "
                                         << QString(50, QLatin1Char('W')) + "," + rest + " " + kDate;
    QTest::newRow("accented name") << QString::fromUtf8("Zoë Łucja") << " "
                                   << QString::fromUtf8("Zoë Łucja,") + rest + " " + kDate;
}

void TestReport::composeLine()
{
    QFETCH(QString, name);
    QFETCH(QString, separator);
    QFETCH(QString, line);
    QCOMPARE(ScoreReport::composeLine(name, kScore, kFactor, kTime, separator, kDate), line);
}

void TestReport::sendWhenCompanionIsOff()
{
    // With the companion off, nothing is sent, even though an identifier is set.
    mGlobals::bTallykeepActive = false;
    mGlobals::sTallykeepProgID = QStringLiteral("room12");
    ScoreReport::send(QStringLiteral("Pat,line"));
    QVERIFY(rec().datagrams.isEmpty());
}

void TestReport::sendWhenCompanionIsOn_data()
{
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("group");
    // "room12" maps to a multicast group through hashing. A dotted identifier is taken as the
    // address itself, each part read in decimal: "0224" gives 224, not an octal value.
    QTest::newRow("hashed") << "room12" << "235.148.248.120";
    QTest::newRow("dotted, leading zeros read in decimal") << "0224.01.2.3" << "224.1.2.3";
}

void TestReport::sendWhenCompanionIsOn()
{
    QFETCH(QString, identifier);
    QFETCH(QString, group);
    mGlobals::bTallykeepActive = true;
    mGlobals::sTallykeepProgID = identifier;
    const QString line =
        ScoreReport::composeLine(QString::fromUtf8("Zoë"), kScore, kFactor, kTime, QStringLiteral(", "), kDate);
    ScoreReport::send(line);

    // There must be exactly one datagram to port 5563. Its payload is an 8-byte frame followed by
    // the UTF-8 of the scrambled line; the ë in "Zoë" is class 0, so its two UTF-8 bytes pass
    // through unchanged.
    QCOMPARE(rec().datagrams.size(), 1);
    const Datagram& d = rec().datagrams.at(0);
    QCOMPARE(d.group, QHostAddress(group));
    QCOMPARE(d.port, quint16(5563));
    const QByteArray scrambled = mGlobals::mEncodeWordReverse(line).toUtf8();
    QCOMPARE(d.data, EasyUDPSocket::CreatePacket(510, mGlobals::mEncodeWordReverse(line)));
    QCOMPARE(d.data.size(), scrambled.size() + 8);
    QCOMPARE(d.data.mid(8), scrambled);
    QVERIFY(d.data.mid(8) != line.toUtf8());
    // The companion undoes the scrambling with the same pairing.
    QCOMPARE(mGlobals::mEncodeWordReverse(QString::fromUtf8(d.data.mid(8))), line);
}

VKT_TEST_MAIN(TestReport)
#include "test_report.moc"
