#include "connection/proxy.h"

#include "client/client.h"
#include "connection/framing.h"
#include "platform/socket.h"

namespace kelmar {

// Only the connection to the proxy so far: the requests and their replies
// come with the handshake.
void ConnectToSock5Server(Client& client) {
  ConnectionState& c = client.Connection;
  ResetRingBuffers(client);
  c.ProxyDone = false;
  client.Winsock1.RemoteHost = c.ProxyHost;
  client.Winsock1.RemotePort = c.ProxyPort;
  client.Winsock1.Connect();
}

void HandleProxyReply(Client& /*client*/) {}

}  // namespace kelmar
