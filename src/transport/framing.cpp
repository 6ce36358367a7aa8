#include "transport/framing.h"

#include <cstdint>
#include <vector>

#include "state/client.h"
#include "connection/connection.h"
#include "connection/proxy.h"
#include "platform/event_loop.h"
#include "platform/socket.h"

namespace kelmar {

void ResetRingBuffers(Client& client) {
  ConnectionState& c = client.Connection;
  client.Transport.RecvRing.Reset();
  client.Transport.SendRing.Reset();
  c.HeldLeftMessages.clear();
}

void Winsock1_DataArrival(Client& client, std::size_t /*bytesTotal*/) {
  ConnectionState& c = client.Connection;
  // What the socket holds now, which is what the event announced or more.
  std::vector<std::uint8_t> bytes;
  client.Winsock1.GetData(bytes);
  if (bytes.empty()) return;
  if (client.Transport.ProxyDone) {
    for (std::uint8_t byte : bytes) {
      // A ring that cannot take the byte is full: the stream can no longer
      // be cut into messages.
      if (!client.Transport.RecvRing.Put(byte)) {
        RestoreLobbyWindow(client);
        client.Loop.End();
      }
    }
    c.Timers[kReceiveTask] = SoftTimer{true, 0};
    return;
  }
  for (std::uint8_t byte : bytes) {
    if (!client.Transport.ProxyBuffer.Put(byte)) {
      RestoreLobbyWindow(client);
      client.Loop.End();
    }
  }
  HandleProxyReply(client);
}

void Winsock1_Close(Client& client) {
  // The link check notices the loss.
  client.Winsock1.Close();
}

}  // namespace kelmar
