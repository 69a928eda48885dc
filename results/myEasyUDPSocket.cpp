#include "results/myEasyUDPSocket.h"

#include <QHostAddress>
#include <QVariant>
#include <QtEndian>

namespace {

// Reads a dotted multicast text: only the digits 0 to 9 and ".", exactly
// three dots, each part read in decimal (an empty part is 0, leading zeros
// are allowed), the part before the first dot 224 to 239, every other part
// 0 to 255. Fills the address when asked and the text passes.
bool readDotted(const QString& text, quint32* address)
{
    constexpr quint32 kSaturated = 100000; // any value this big is out of range already
    int dots = 0;
    quint32 part = 0;
    quint32 value = 0;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c >= u'0' && c <= u'9') {
            part = qMin<quint32>(part * 10 + (c - u'0'), kSaturated);
            continue;
        }
        if (c != u'.')
            return false;
        if (dots == 0 ? (part < 224 || part > 239) : part > 255)
            return false;
        value = (value << 8) | part;
        ++dots;
        part = 0;
    }
    if (dots != 3 || part > 255)
        return false;
    if (address)
        *address = (value << 8) | part;
    return true;
}

int codeOf(QAbstractSocket::SocketError error)
{
    const int raw = static_cast<int>(error);
    return raw < 0 ? -1 : raw + 1;
}

} // namespace

EasyUDPSocket::EasyUDPSocket(QObject* parent) : QUdpSocket(parent), mHashBins(kHashBins) {}

void EasyUDPSocket::Bind(int port)
{
    m_port = port;
    m_lastErrorCode = 0;
    const bool portValid = port > 0 && port <= 65535;
    if (!portValid) {
        // Port 0 would let the system pick some other port.
        setSocketError(QAbstractSocket::UnsupportedSocketOperationError);
        fail();
    } else if (!bind(QHostAddress(QHostAddress::AnyIPv4), static_cast<quint16>(port),
                     QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        fail();
    }
    setSendToSelf(true);
    setRouterHops(255);
}

void EasyUDPSocket::Register(const QString& groupName)
{
    if (!IsConnected())
        return;
    const std::optional<quint32> address = GroupAddress(groupName, mHashBins);
    if (!address || !joinMulticastGroup(QHostAddress(*address)))
        fail();
}

void EasyUDPSocket::SendMessageToGroup(const QString& groupName, qint32 command, const QString& data)
{
    if (!IsConnected())
        return;
    const QByteArray packet = CreatePacket(command, data);
    const std::optional<quint32> address = GroupAddress(groupName, mHashBins);
    if (!address)
        return;
    writeDatagram(packet, QHostAddress(*address), static_cast<quint16>(m_port));
}

void EasyUDPSocket::Unregister(const QString& groupName)
{
    if (!IsConnected())
        return;
    const std::optional<quint32> address = GroupAddress(groupName, mHashBins);
    if (!address || !leaveMulticastGroup(QHostAddress(*address)))
        fail();
}

void EasyUDPSocket::setSendToSelf(bool on)
{
    m_sendToSelf = on;
    if (state() == QAbstractSocket::BoundState)
        setSocketOption(QAbstractSocket::MulticastLoopbackOption, on ? 1 : 0);
}

void EasyUDPSocket::setRouterHops(int hops)
{
    m_routerHops = hops;
    if (state() == QAbstractSocket::BoundState)
        setSocketOption(QAbstractSocket::MulticastTtlOption, hops);
}

bool EasyUDPSocket::IsConnected() const
{
    return m_port > 0 && state() == QAbstractSocket::BoundState && localPort() == m_port;
}

void EasyUDPSocket::fail()
{
    m_lastErrorCode = codeOf(error());
    if (m_lastErrorCode == 0)
        m_lastErrorCode = -1;
    emit Error(m_lastErrorCode);
}

std::optional<quint32> EasyUDPSocket::GroupAddress(const QString& groupName, qint32 hashBins)
{
    return dottedGroupAddress(HashGroupNameToIP(groupName, hashBins));
}

QByteArray EasyUDPSocket::CreatePacket(qint32 command, const QString& data)
{
    const QByteArray bytes = data.toUtf8();
    QByteArray packet(8, '\0');
    qToBigEndian<qint32>(static_cast<qint32>(bytes.size() + 8), packet.data());
    qToBigEndian<qint32>(command, packet.data() + 4);
    packet.append(bytes);
    return packet;
}

QString EasyUDPSocket::HashGroupNameToIP(const QString& groupName, qint32 hashBins)
{
    if (IsClassDAddress(groupName))
        return groupName;
    if (hashBins <= 0)
        hashBins = kHashBins;

    // 31 x h + c over the lower-cased name, kept to 32 bits. Only A to Z are
    // lowered; every character counts with its Unicode code point. The pass
    // before the first character adds 0 and leaves h at 0.
    quint32 h = 0;
    for (char32_t c : groupName.toUcs4()) {
        if (c >= U'A' && c <= U'Z')
            c += U'a' - U'A';
        h = h * 31u + static_cast<quint32>(c);
    }
    // The remainder of the signed 32-bit value, with the sign of h.
    const qint64 signedH = h >= 0x80000000u ? static_cast<qint64>(h) - 0x100000000LL : static_cast<qint64>(h);
    const qint64 rest = signedH % hashBins;
    const auto u = static_cast<quint32>(rest); // two's-complement bit pattern

    const quint32 o1 = ((((u & 0xFF000000u) >> 24) + ((u & 0x0000FF00u) >> 8)) % 16) + 224;
    const quint32 o2 = (((u & 0x00FF0000u) >> 16) + ((u & 0x0000FF00u) >> 8)) % 256;
    const quint32 o3 = ((u & 0x000000FFu) + ((u & 0x00FFFF00u) >> 8)) % 256;
    const quint32 o4 = ((u & 0x00FF00FFu) + (u & 0x0000FFFFu)) % 256;
    return QStringLiteral("%1.%2.%3.%4").arg(o1).arg(o2).arg(o3).arg(o4);
}

bool EasyUDPSocket::IsClassDAddress(const QString& groupName)
{
    return readDotted(groupName, nullptr);
}

std::optional<quint32> EasyUDPSocket::dottedGroupAddress(const QString& dotted)
{
    quint32 address = 0;
    if (!readDotted(dotted, &address) || (address >> 28) != 0xEu)
        return std::nullopt;
    return address;
}
