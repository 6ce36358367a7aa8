#include "connection/socket_events.h"

#include "connection/connection.h"
#include "connection/proxy_handshake.h"
#include "platform/event_loop.h"
#include "platform/socket.h"
#include "state/client.h"
#include "transport/framing.h"

namespace kelmar {

void ResetRingBuffers(Client& client) {
  ResetRingBuffers(client.Transport);
  client.Connection.HeldLeftMessages.clear();
}

void GameBytesArrived(Client& client) {
  SoftTimer& receive = client.Connection.Timers[kReceiveTask];
  if (!receive.On) receive = SoftTimer{true, 0};
}

void ReadWaitingBytes(Client& client) {
  // A handshake reply may end the handshake or empty its buffer, and what
  // follows it then has room.
  for (;;) {
    switch (TakeArrival(client.Transport, client.Winsock1)) {
      case Arrival::Nothing:
        return;
      case Arrival::GameBytes:
        GameBytesArrived(client);
        return;
      case Arrival::ProxyBytes:
        HandleProxyReply(client);
        break;
    }
  }
}

void Winsock1_DataArrival(Client& client, std::size_t /*bytesTotal*/) { ReadWaitingBytes(client); }

void Winsock1_Close(Client& client) {
  // The link check notices the loss.
  client.Winsock1.Close();
}

}  // namespace kelmar
