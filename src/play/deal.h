#pragma once
// The start of a hand: the server's deal of the own nine cards.
namespace kelmar {

class Client;
class NetMessage;

// Closes what the last hand left open, tells the lobby, clears the table and
// lays out the new hand.
void HandleDeal(Client& client, NetMessage& message);
// Plays the deal sound, stores and shows the own cards in hand order and puts
// the other seats' face-down hands on the table.
void ReceiveDeal(Client& client, NetMessage& message);

}  // namespace kelmar
