#pragma once
// The socket's side of the 272-byte framing: arrivals go into the receive
// ring (or, during a SOCKS5 handshake, into the proxy buffer); cutting and
// dispatching is the pump's.
#include "transport/transport_state.h"

namespace kelmar {

class Socket;

// Empties both rings by their indexes.
void ResetRingBuffers(TransportState& transport);

enum class Arrival {
  // Nothing waits, or the ring has no room.
  Nothing,
  // In the receive ring, for the pump to cut.
  GameBytes,
  // In the proxy buffer, for the handshake to judge.
  ProxyBytes,
};

// Takes from the socket what waits there, as far as the ring it goes to has
// room; the rest stays in the socket for when the ring has room again, and
// so a ring is never overrun.
Arrival TakeArrival(TransportState& transport, Socket& socket);

}  // namespace kelmar
