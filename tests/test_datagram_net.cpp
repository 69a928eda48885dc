// The one real datagram: the score report goes out of a socket on port 5563
// and is received by a group member on this computer. It runs only inside a
// private network namespace that holds nothing but loopback (see
// tests/CMakeLists.txt); anywhere else every test skips before sending.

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
        platform::datagramSink = nullptr; // the real socket
        mGlobals::bTallykeepActive = true;
        mGlobals::sTallykeepProgID = QStringLiteral("room12");
    }

    void reportReachesAMemberSharingThePort();
    void dottedIdentifierGoesToItsDecimalAddress();
    void nothingIsSentWhenThePortCannotBeBound();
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

void TestDatagramNet::unboundSocketSendsNothing()
{
    REQUIRE_LOOPBACK_ONLY();
    Member member;
    QVERIFY(member.join(QHostAddress(QStringLiteral("235.148.248.120")),
                        QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint));
    myEasyUDPSocket socket;
    socket.SendMessageToGroup(QStringLiteral("room12"), 510, QStringLiteral("abc"));
    QCOMPARE(socket.state(), QAbstractSocket::UnconnectedState);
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
