#pragma once
// The connection's side of the SOCKS5 handshake: the transport runs it, the
// connection shows what became of each step. Once it is done the
// connection's first message goes out, the login or the reconnect request.
#include "transport/proxy.h"

namespace kelmar {

class Client;

// Connects the socket to the proxy of the launch line and sends the
// greeting; the rest of the handshake follows the replies. ReceivedBytes
// Reset also drops the PlayerLeftMessages held for the hand's end.
void ConnectToSock5Server(Client& client, ReceivedBytes received = ReceivedBytes::Reset);
// Judges the reply in the proxy buffer once all of it has arrived; called
// after every arrival while the handshake runs. A failure is told in a
// message box; success in the ticker, with the pump started.
void HandleProxyReply(Client& client);

}  // namespace kelmar
