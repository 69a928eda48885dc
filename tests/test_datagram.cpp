// The group message: its bytes and the group-name-to-address mapping, which
// need no socket (nothing reaches a network). The socket itself is tested
// inside a private network namespace (test_datagram_net).

#include "results/myEasyUDPSocket.h"
#include "tests/support/TestSupport.h"

using namespace vkt::test;

namespace {
// QHostAddress takes the 32-bit value in host byte order and prints it dotted, so the parsed
// address can be compared with the table's text.
QString addressText(quint32 a)
{
    return QHostAddress(a).toString();
}
} // namespace

class TestDatagram : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetAll(); }

    void groupAddress_data();
    void groupAddress();
    void packetBytes_data();
    void packetBytes();
};

// name, dotted test, address text from the mapping, address the datagram goes to.
// Hashed addresses come from an independent reference of the mapping.
void TestDatagram::groupAddress_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("dotted");
    QTest::addColumn<QString>("mapped");
    QTest::addColumn<QString>("sentTo");

    // Names are matched without regard to case: "abc" and "ABC" map to the same group.
    QTest::newRow("abc") << "abc" << false << "232.121.218.196" << "232.121.218.196";
    QTest::newRow("ABC same as abc") << "ABC" << false << "232.121.218.196" << "232.121.218.196";
    QTest::newRow("room12, negative hash") << "room12" << false << "235.148.248.120" << "235.148.248.120";
    QTest::newRow("ROOM12") << "ROOM12" << false << "235.148.248.120" << "235.148.248.120";
    QTest::newRow("blanks count") << "ab   " << false << "224.115.79.190" << "224.115.79.190";
    // Blanks are part of the name, so leading blanks give a different address than "abc".
    QTest::newRow("leading blanks") << "  abc" << false << "228.198.86.196" << "228.198.86.196";
    QTest::newRow("punctuation") << "Class 4B, Room 12" << false << "232.129.181.248" << "232.129.181.248";
    QTest::newRow("long name wraps") << "a very long group name used by the companion program" << false
                                     << "227.163.131.128" << "227.163.131.128";
    QTest::newRow("non-ASCII by code point, not lowered") << QString::fromUtf8("Ökoklasse") << false
                                                          << "232.100.167.62" << "232.100.167.62";

    // A valid dotted name comes back from the mapping as the same text; only parsing it turns it
    // into the address that is sent to.
    QTest::newRow("dotted 224.1.2.3") << "224.1.2.3" << true << "224.1.2.3" << "224.1.2.3";
    QTest::newRow("dotted top") << "239.255.255.255" << true << "239.255.255.255" << "239.255.255.255";
    // Leading zeros are decimal, never octal.
    QTest::newRow("leading zeros") << "0224.01.2.3" << true << "0224.01.2.3" << "224.1.2.3";
    // "08" and "09" would not be valid octal. Read as decimal, they give 8 and 9.
    QTest::newRow("zeros 010") << "224.010.08.09" << true << "224.010.08.09" << "224.10.8.9";
    QTest::newRow("many leading zeros") << "0000000000000000000000239.0.0.1" << true
                                        << "0000000000000000000000239.0.0.1" << "239.0.0.1";
    QTest::newRow("empty part is 0") << "224..2.3" << true << "224..2.3" << "224.0.2.3";
    QTest::newRow("dot at the end") << "224.1.2." << true << "224.1.2." << "224.1.2.0";

    // A first part outside 224 to 239 makes the name not dotted, so it is hashed like any other
    // name.
    QTest::newRow("240 is not multicast") << "240.1.2.3" << false << "238.138.120.244" << "238.138.120.244";
    QTest::newRow("223 is not multicast") << "223.1.2.3" << false << "230.211.213.254" << "230.211.213.254";
    // Exactly four parts are needed. Three or five parts fall back to hashing, as does a part
    // above 255 or a trailing blank.
    QTest::newRow("three parts") << "224.1.2" << false << "237.138.9.118" << "237.138.9.118";
    QTest::newRow("five parts") << "224.1.2.3.4" << false << "231.237.173.12" << "231.237.173.12";
    QTest::newRow("part above 255") << "224.1.2.256" << false << "228.234.196.64" << "228.234.196.64";
    QTest::newRow("trailing blank") << "224.1.2.3 " << false << "229.180.6.192" << "229.180.6.192";
    // 2^32 + 224: a reader that wraps at 32 bits would take it for 224.
    QTest::newRow("part beyond 32 bits") << "4294967520.1.2.3" << false << "237.115.172.188"
                                         << "237.115.172.188";
    QTest::newRow("empty name") << "" << false << "224.0.0.0" << "224.0.0.0";
}

// Each row checks the dotted test and the mapping's text. Parsing that text must give the address
// sent to. GroupAddress must reach the same address from the name in one step.
void TestDatagram::groupAddress()
{
    QFETCH(QString, name);
    QFETCH(bool, dotted);
    QFETCH(QString, mapped);
    QFETCH(QString, sentTo);

    QCOMPARE(EasyUDPSocket::IsClassDAddress(name), dotted);
    QCOMPARE(EasyUDPSocket::HashGroupNameToIP(name), mapped);
    const std::optional<quint32> address = EasyUDPSocket::dottedGroupAddress(mapped);
    QVERIFY(address.has_value());
    QCOMPARE(addressText(*address), sentTo);
    // Shifting right by 28 leaves the first octet's top four bits. For 235 (0xEB) that is 0xE, so
    // every result lies in 224 to 239.
    QCOMPARE(*address >> 28, 0xEu);

    // The address the socket sends a message to the group to.
    const std::optional<quint32> group = EasyUDPSocket::GroupAddress(name);
    QVERIFY(group.has_value());
    QCOMPARE(addressText(*group), sentTo);
}

// The rows fix the layout as a four-byte big-endian total length, a four-byte big-endian command,
// then the data as UTF-8. For "abc", the length is 8 + 3 = 11 (0x0B), and 510 is 0x1FE.
void TestDatagram::packetBytes_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("abc") << 510 << "abc" << QByteArray::fromHex("0000000B000001FE616263");
    QTest::newRow("empty") << 510 << "" << QByteArray::fromHex("00000008000001FE");
    // Accented letters count their UTF-8 bytes: 5 characters, 7 bytes.
    QTest::newRow("accented") << 510 << QString::fromUtf8("Élève")
                              << QByteArray::fromHex("0000000F000001FE") + QString::fromUtf8("Élève").toUtf8();
    // Three letters take six UTF-8 bytes, so the length is 8 + 6 = 14 (0x0E).
    QTest::newRow("Polish") << 510 << QString::fromUtf8("źćł")
                            << QByteArray::fromHex("0000000E000001FE") + QByteArray::fromHex("C5BAC487C582");
    QTest::newRow("200 bytes") << 510 << QString(200, QLatin1Char('x'))
                               << QByteArray::fromHex("000000D0000001FE") + QByteArray(200, 'x');
    // The command 0x01020304 shows its bytes in big-endian order, highest byte first.
    QTest::newRow("other command") << 0x01020304 << "z" << QByteArray::fromHex("00000009010203047A");
}

void TestDatagram::packetBytes()
{
    QFETCH(int, command);
    QFETCH(QString, data);
    QFETCH(QByteArray, bytes);
    // Comparing hex text with spaces makes a mismatch print byte by byte.
    QCOMPARE(EasyUDPSocket::CreatePacket(command, data).toHex(' '), bytes.toHex(' '));
}

VKT_TEST_MAIN(TestDatagram)
#include "test_datagram.moc"
