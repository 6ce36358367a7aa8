#pragma once
// Another seat's play laid out in front of it, and the finishing places.
#include "shared/messages/hand.h"

namespace kelmar {

class Client;

// Called for a turn message that reports cards played.
void ShowPlayedCards(Client& client, const msg::Turn& turn);
// Records the next finishing place for the relative seat 0..5 and shows its
// mark.
void ShowFinishPlace(Client& client, int seat);

}  // namespace kelmar
