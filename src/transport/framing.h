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
  Nothing,
  // In the receive ring, for the pump to cut.
  GameBytes,
  // In the proxy buffer, for the handshake to judge.
  ProxyBytes,
  // A ring that cannot take a byte is full: the stream can no longer be cut
  // into messages. The bytes before it are stored.
  RingFull,
};

// Takes what the socket holds now, which is what its event announced or
// more.
Arrival TakeArrival(TransportState& transport, Socket& socket);

}  // namespace kelmar
