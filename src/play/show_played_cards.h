#pragma once
// Another seat's play laid out in front of it, and the finishing places.
namespace kelmar {

class Client;
class NetMessage;

// Called for a turn message that reports cards played.
void ShowPlayedCards(Client& client, NetMessage& message);
// Records the next finishing place for the relative seat 0..5 and shows its
// mark.
void ShowFinishPlace(Client& client, int seat);

}  // namespace kelmar
