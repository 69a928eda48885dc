// The real datagrams: the score report goes out of the network module's
// socket on port 5563 and is received by a group member on this computer, and
// the socket's own binding, gating and sending. It runs only inside a private
// network namespace that holds nothing but loopback (see tests/CMakeLists.txt);
// anywhere else every test skips before binding a socket.

#include "core/mGlobals.h"
#include "platform/Platform.h"
#include "results/Companion.h"
#include "results/ScoreReport.h"
#include "results/myEasyUDPSocket.h"
#include "tests/support/TestSupport.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QSignalSpy>
#include <QUdpSocket>

using namespace vkt::test;

namespace {
bool g_skipped = false;

// Only the loopback interface exists, and it is up.
bool onlyLoopback(QString* why)
{
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& nic : all) {
        if (nic.type() != QNetworkInterface::Loopback || nic.name() != QLatin1String("lo")) {
            *why = QStringLiteral("interface %1 is present: not inside a loopback-only namespace").arg(nic.name());
            return false;
        }
    }
    if (all.size() != 1 || !(all.at(0).flags() & QNetworkInterface::IsUp)) {
        *why = QStringLiteral("no loopback interface that is up");
        return false;
    }
    return true;
}

// A companion stand-in: a member of the group on port 5563.
struct Member {
    QUdpSocket socket;
    bool join(const QHostAddress& group, QAbstractSocket::BindMode mode)
    {
        return socket.bind(QHostAddress(QHostAddress::AnyIPv4), 5563, mode)
               && socket.joinMulticastGroup(group);
    }
    QList<QNetworkDatagram> receive(int ms)
    {
        QList<QNetworkDatagram> got;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            socket.waitForReadyRead(50);
            while (socket.hasPendingDatagrams())
                got << socket.receiveDatagram();
        }
        return got;
    }
};
} // namespace

#define REQUIRE_LOOPBACK_ONLY()                                                                    \
    do {                                                                                           \
        QString why;                                                                               \
        if (!onlyLoopback(&why)) {                                                                 \
            g_skipped = true;                                                                      \
            QSKIP(qPrintable(why));                                                                \
        }                                                                                          \
    } while (false)

class TestDatagramNet : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        resetAll();
        platform::sendToGroup = platform::sendToGroupThroughModule; // the real module and socket
        mGlobals::bTallykeepActive = true;
        mGlobals::sTallykeepProgID = QStringLiteral("room12");
    }

    void reportReachesAMemberSharingThePort();
    void dottedIdentifierGoesToItsDecimalAddress();
    void boundSocketSendsOneDatagramToTheGroupPort_data();
    void boundSocketSendsOneDatagramToTheGroupPort();
    void nothingIsSentWhenThePortCannotBeBound();
    void unboundSocketSendsNothing_data();
    void unboundSocketSendsNothing();
};

void TestDatagramNet::reportReachesAMemberSharingThePort()
{
    REQUIRE_LOOPBACK_ONLY();
    const QHostAddress group(QStringLiteral("235.148.248.120"));
    Member member;
    QVERIFY(member.join(group, QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint));

    const QString line = ScoreReport::composeLine(QString::fromUtf8("Zoë"), QStringLiteral("You scored 9 out of 10 questions"),
                                                  QStringLiteral("using 7 as the initial factor."),
                                                  QStringLiteral("Your time was 42 seconds."), QStringLiteral(" "),
                                                  QStringLiteral("12/14/26  9:41 AM"));
    ScoreReport::send(line);

    const QList<QNetworkDatagram> got = member.receive(500);
    QCOMPARE(got.size(), 1);
    const QNetworkDatagram& d = got.at(0);
    QCOMPARE(d.data(), EasyUDPSocket::CreatePacket(510, mGlobals::mEncodeWordReverse(line)));
    QCOMPARE(d.senderPort(), 5563);
    QCOMPARE(d.hopLimit(), 255);
    QCOMPARE(d.destinationPort(), 5563);
    QCOMPARE(d.destinationAddress(), group);
    QCOMPARE(mGlobals::mEncodeWordReverse(QString::fromUtf8(d.data().mid(8))), line);
}

void TestDatagramNet::dottedIdentifierGoesToItsDecimalAddress()
{
    REQUIRE_LOOPBACK_ONLY();
    // Read as octal, 0224.01.2.3 would be 148.1.2.3, a unicast host.
    mGlobals::sTallykeepProgID = QStringLiteral("0224.01.2.3");
    Member member;
    QVERIFY(member.join(QHostAddress(QStringLiteral("224.1.2.3")),
                        QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint));
    ScoreReport::send(QStringLiteral("Pat"));
    const QList<QNetworkDatagram> got = member.receive(500);
    QCOMPARE(got.size(), 1);
    QCOMPARE(got.at(0).destinationAddress(), QHostAddress(QStringLiteral("224.1.2.3")));
    QCOMPARE(got.at(0).data(), EasyUDPSocket::CreatePacket(510, mGlobals::mEncodeWordReverse(QStringLiteral("Pat"))));
}

// group name, the address the message goes to (as test_datagram maps it),
// message, the datagram's bytes.
void TestDatagramNet::boundSocketSendsOneDatagramToTheGroupPort_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("room12, negative hash") << "room12" << "235.148.248.120" << "abc"
                                           << QByteArray::fromHex("0000000B000001FE616263");
    QTest::newRow("ABC same as abc") << "ABC" << "232.121.218.196" << "x" << QByteArray::fromHex("00000009000001FE78");
    QTest::newRow("non-ASCII name") << QString::fromUtf8("Ökoklasse") << "232.100.167.62" << QString::fromUtf8("é")
                                    << QByteArray::fromHex("0000000A000001FEC3A9");
    QTest::newRow("leading zeros are decimal") << "0224.01.2.3" << "224.1.2.3" << "x"
                                               << QByteArray::fromHex("00000009000001FE78");
    QTest::newRow("empty part is 0") << "224..2.3" << "224.0.2.3" << "x" << QByteArray::fromHex("00000009000001FE78");
    QTest::newRow("dot at the end") << "224.1.2." << "224.1.2.0" << "" << QByteArray::fromHex("00000008000001FE");
}

void TestDatagramNet::boundSocketSendsOneDatagramToTheGroupPort()
{
    REQUIRE_LOOPBACK_ONLY();
    QFETCH(QString, name);
    QFETCH(QString, group);
    QFETCH(QString, data);
    QFETCH(QByteArray, bytes);
    Member member;
    QVERIFY(member.join(QHostAddress(group), QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint));

    myEasyUDPSocket socket;
    QSignalSpy errors(&socket, &EasyUDPSocket::Error);
    socket.Bind(5563);
    QVERIFY(socket.IsConnected());
    QCOMPARE(socket.Port(), 5563);
    QVERIFY(socket.SendToSelf());
    QCOMPARE(socket.RouterHops(), 255);
    socket.Register(name);
    socket.SendMessageToGroup(name, 510, data);
    socket.Unregister(name);
    QCOMPARE(errors.count(), 0);
    QCOMPARE(socket.LastErrorCode(), 0);

    const QList<QNetworkDatagram> got = member.receive(500);
    QCOMPARE(got.size(), 1);
    QCOMPARE(got.at(0).destinationAddress(), QHostAddress(group));
    QCOMPARE(got.at(0).destinationPort(), 5563);
    QCOMPARE(got.at(0).senderPort(), 5563);
    QCOMPARE(got.at(0).data().toHex(' '), bytes.toHex(' '));
}

void TestDatagramNet::nothingIsSentWhenThePortCannotBeBound()
{
    REQUIRE_LOOPBACK_ONLY();
    // A member that holds the port without sharing it: the report's socket
    // cannot bind, and must not fall back to some other port.
    Member member;
    QVERIFY(member.join(QHostAddress(QStringLiteral("235.148.248.120")), QAbstractSocket::DontShareAddress));

    myEasyUDPSocket socket;
    QSignalSpy errors(&socket, &EasyUDPSocket::Error);
    socket.Bind(5563);
    QVERIFY(!socket.IsConnected());
    QCOMPARE(errors.count(), 1);
    QVERIFY(socket.LastErrorCode() != 0);
    socket.Register(QStringLiteral("room12"));
    socket.SendMessageToGroup(QStringLiteral("room12"), 510, QStringLiteral("abc"));
    socket.Unregister(QStringLiteral("room12"));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(socket.state(), QAbstractSocket::UnconnectedState);

    ScoreReport::send(QStringLiteral("Pat")); // silent
    QVERIFY(member.receive(300).isEmpty());
}

// A socket never bound, or whose binding failed for an invalid port (port 0
// would let the system pick some other one), binds nothing on its own, sends
// nothing and raises nothing more; bound to a valid port it sends.
void TestDatagramNet::unboundSocketSendsNothing_data()
{
    QTest::addColumn<bool>("invalidPort");
    QTest::newRow("never bound") << false;
    QTest::newRow("port 0") << true;
}

void TestDatagramNet::unboundSocketSendsNothing()
{
    REQUIRE_LOOPBACK_ONLY();
    QFETCH(bool, invalidPort);
    Member member;
    QVERIFY(member.join(QHostAddress(QStringLiteral("235.148.248.120")),
                        QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint));
    myEasyUDPSocket socket;
    QSignalSpy errors(&socket, &EasyUDPSocket::Error);
    if (invalidPort) {
        socket.Bind(0);
        QCOMPARE(errors.count(), 1);
        QVERIFY(socket.LastErrorCode() != 0);
        QCOMPARE(errors.at(0).at(0).toInt(), socket.LastErrorCode());
        // Still set after a failed bind.
        QVERIFY(socket.SendToSelf());
        QCOMPARE(socket.RouterHops(), 255);
    }
    const int failures = errors.count();
    const int code = socket.LastErrorCode();
    QVERIFY(!socket.IsConnected());
    socket.Register(QStringLiteral("room12"));
    socket.SendMessageToGroup(QStringLiteral("room12"), 510, QStringLiteral("abc"));
    socket.Unregister(QStringLiteral("room12"));
    QCOMPARE(errors.count(), failures);
    QCOMPARE(socket.LastErrorCode(), code);
    QCOMPARE(socket.state(), QAbstractSocket::UnconnectedState); // nothing bound on its own
    QVERIFY(member.receive(300).isEmpty());

    // The same socket, once bound, sends with delivery to this computer on
    // and a time-to-live of 255.
    socket.Bind(5563);
    QVERIFY(socket.IsConnected());
    QCOMPARE(socket.socketOption(QAbstractSocket::MulticastLoopbackOption).toInt(), 1);
    QCOMPARE(socket.socketOption(QAbstractSocket::MulticastTtlOption).toInt(), 255);
    socket.SendMessageToGroup(QStringLiteral("room12"), 510, QStringLiteral("abc"));
    const QList<QNetworkDatagram> got = member.receive(500);
    QCOMPARE(got.size(), 1);
    QCOMPARE(got.at(0).data(), QByteArray::fromHex("0000000B000001FE616263"));
}

// Exits with 77 when the tests skipped, so CTest reports a skip.
int main(int argc, char* argv[])
{
    vkt::test::prepareEnvironment();
    QApplication app(argc, argv);
    TestDatagramNet tc;
    const int code = QTest::qExec(&tc, argc, argv);
    return code == 0 && g_skipped ? 77 : code;
}

#include "test_datagram_net.moc"
