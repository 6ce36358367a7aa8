/*
 * Turns socket events into work for the rest of the connection: arriving bytes are sorted by
 * TakeArrival, and the result decides whether the pump, the proxy handshake or the shutdown path
 * goes on.
 */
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

void Winsock1_DataArrival(Client& client, std::size_t /*bytesTotal*/) {
  switch (TakeArrival(client.Transport, client.Winsock1)) {
    case Arrival::Nothing:
      return;
    case Arrival::GameBytes:
      // Handling waits for the pump's receive task; this event only switches it on with its
      // counter at zero.
      client.Connection.Timers[kReceiveTask] = SoftTimer{true, 0};
      return;
    case Arrival::ProxyBytes:
      HandleProxyReply(client);
      return;
    case Arrival::RingFull:
      RestoreLobbyWindow(client);
      client.Loop.End();
  }
}

void Winsock1_Close(Client& client) {
  // The link check notices the loss.
  client.Winsock1.Close();
}

}  // namespace kelmar
