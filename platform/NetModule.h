#pragma once
// The score report's way onto the network. The group-message socket, and
// Qt's network library with it, live in a module beside the program
// (vkt_net, built from results/net/), loaded when the first report is sent,
// so that none of it is loaded at start-up. The module has this one entry
// point; platform::sendToGroup calls it.

#include <QString>

namespace NetModule {

// Binds a socket to the port, joins the group, sends one message with the
// command number to it, and leaves the group, as myEasyUDPSocket does. Every
// failure is silent.
using SendToGroup = void (*)(int port, const QString& group, qint32 command, const QString& data);

inline constexpr char kFileName[] = "vkt_net";
inline constexpr char kEntryPoint[] = "vktSendToGroup";

} // namespace NetModule
