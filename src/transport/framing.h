#pragma once
// The socket's side of the 272-byte framing: arrivals go into the receive
// ring (or, during a SOCKS5 handshake, into the proxy buffer); cutting and
// dispatching is the pump's.
#include <cstddef>

namespace kelmar {

class Client;

// Empties both rings by their indexes, and the PlayerLeftMessages held for
// the hand's end with them.
void ResetRingBuffers(Client& client);

void Winsock1_DataArrival(Client& client, std::size_t bytesTotal);
void Winsock1_Close(Client& client);

}  // namespace kelmar
