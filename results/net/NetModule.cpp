// The module that carries the group-message socket (see platform/NetModule.h).
#include "platform/NetModule.h"

#include "results/myEasyUDPSocket.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT void vktSendToGroup(int port, const QString& group, qint32 command, const QString& data)
{
    myEasyUDPSocket socket;
    socket.Bind(port);
    socket.setSendToSelf(true);
    socket.Register(group);
    socket.SendMessageToGroup(group, command, data);
    socket.Unregister(group);
    // The socket closes when it goes out of scope.
}

static_assert(std::is_same_v<decltype(&vktSendToGroup), NetModule::SendToGroup>,
              "the entry point has the type the program calls it with");
