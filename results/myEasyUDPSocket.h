#pragma once
// Group messaging over UDP multicast: a socket bound to a port joins a group
// named by a text, sends one message with a command number to it and leaves
// it again. The message layout and the mapping from a group name to a
// multicast address are shared with the score-collecting companion, so both
// are exact (see CreatePacket and GroupAddress, which need no socket).

#include <QByteArray>
#include <QString>
#include <QUdpSocket>
#include <optional>

class EasyUDPSocket : public QUdpSocket
{
    Q_OBJECT
public:
    // Modulus of the group hash.
    static constexpr qint32 kHashBins = 16777216;

    // Sets the hash modulus.
    explicit EasyUDPSocket(QObject* parent = nullptr);

    // Binds the socket to the port, sharing the address with other sockets
    // (a companion on this computer may hold the same port). A failure raises
    // Error. Either way delivery to this computer is switched on and the
    // multicast time-to-live set to 255.
    void Bind(int port);
    // Joins the group; only while connected. A failure raises Error.
    void Register(const QString& groupName);
    // Sends one message to the group at the socket's own port; only while
    // connected, and only to a multicast address. The outcome is not examined.
    void SendMessageToGroup(const QString& groupName, qint32 command, const QString& data);
    // Leaves the group; only while connected. A failure raises Error.
    void Unregister(const QString& groupName);

    int Port() const { return m_port; }
    bool SendToSelf() const { return m_sendToSelf; }
    void setSendToSelf(bool on);
    int RouterHops() const { return m_routerHops; }
    void setRouterHops(int hops);
    // Bound to Port and usable. Nothing is ever sent while this is false:
    // the system would otherwise bind some other port on its own.
    bool IsConnected() const;
    // 0 for no failure, otherwise 1 + the QAbstractSocket::SocketError value
    // (-1 for an unknown failure).
    int LastErrorCode() const { return m_lastErrorCode; }

    // The message: total length (data bytes + 8) and the command number as
    // 32-bit big-endian integers, then the data's UTF-8 bytes.
    static QByteArray CreatePacket(qint32 command, const QString& data);
    // The group's multicast address as dotted text. A name that already is a
    // dotted multicast address comes back unchanged; any other name is hashed.
    static QString HashGroupNameToIP(const QString& groupName, qint32 hashBins = kHashBins);
    // True when the name is a dotted multicast address: four decimal parts
    // (an empty part reads as 0, leading zeros allowed), the first 224 to 239,
    // the others 0 to 255.
    static bool IsClassDAddress(const QString& groupName);
    // The multicast address a message to the group goes to: the name's
    // mapping (HashGroupNameToIP) read as dottedGroupAddress reads it, or
    // nothing when that is no multicast address.
    static std::optional<quint32> GroupAddress(const QString& groupName, qint32 hashBins = kHashBins);
    // The IPv4 address of a dotted multicast text, its parts read in decimal
    // exactly as IsClassDAddress reads them ("0224.01.2.3" is 224.1.2.3), or
    // nothing when the text is not such an address or lies outside 224.0.0.0/4.
    static std::optional<quint32> dottedGroupAddress(const QString& dotted);

signals:
    // Raised on a failure with LastErrorCode. This program attaches no
    // handler, so failures pass silently.
    void Error(int code);

private:
    void fail();

    qint32 mHashBins = 0;
    int m_port = 0;
    bool m_sendToSelf = false;
    int m_routerHops = 0;
    int m_lastErrorCode = 0;
};

// The program's socket; it adds nothing to EasyUDPSocket.
class myEasyUDPSocket : public EasyUDPSocket
{
    Q_OBJECT
public:
    explicit myEasyUDPSocket(QObject* parent = nullptr) : EasyUDPSocket(parent) {}
};
