#pragma once
// The server's report after every play or pass: who acted, what was played,
// whose turn it is now and the state of the trick.
namespace kelmar {

class Client;
class NetMessage;

void HandleTurn(Client& client, NetMessage& message);

}  // namespace kelmar
