// The module that carries the group-message socket (see NetModule.h).
#include "results/net/NetModule.h"

#include "platform/Platform.h"
#include "results/myEasyUDPSocket.h"

#include <QHostAddress>

// The module's own copy of the datagram seam, set from the program's at each call.
namespace platform {
std::function<void(const QHostAddress&, quint16, const QByteArray&)> datagramSink;
}

extern "C" Q_DECL_EXPORT void vktSendToGroup(int port, const QString& group, qint32 command, const QString& data,
                                             const NetModule::DatagramSink& sink)
{
    platform::datagramSink = sink;
    myEasyUDPSocket socket;
    socket.Bind(port);
    socket.setSendToSelf(true);
    socket.Register(group);
    socket.SendMessageToGroup(group, command, data);
    socket.Unregister(group);
    // The socket closes when it goes out of scope.
    platform::datagramSink = nullptr;
}
