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
// handshake. Only what the ring has room for is read; the rest waits in the
// socket until ReadWaitingBytes finds room for it.
void Winsock1_DataArrival(Client& client, std::size_t bytesTotal);
// Reads what waits in the socket as far as there is room; called whenever
// the pump has made room in the receive ring.
void ReadWaitingBytes(Client& client);
// Switches the receive task on. A task already on keeps its count, so that
// a stream of arrivals never holds back the messages waiting.
void GameBytesArrived(Client& client);
void Winsock1_Close(Client& client);

}  // namespace kelmar
