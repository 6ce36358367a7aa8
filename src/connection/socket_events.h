#pragma once
// The socket's events as the connection answers them, and emptying the
// rings with what was held for the hand's end.
#include <cstddef>

namespace kelmar {

class Client;

// Empties both rings by their indexes, and the PlayerLeftMessages held for
// the hand's end with them.
void ResetRingBuffers(Client& client);

// Game bytes wake the pump's receive task, a proxy's reply goes to the
// handshake, and a full ring restores the lobby and ends the process.
void Winsock1_DataArrival(Client& client, std::size_t bytesTotal);
void Winsock1_Close(Client& client);

}  // namespace kelmar
