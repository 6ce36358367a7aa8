#pragma once
// The own hand's order: slots from the highest card to the lowest, equal
// values by suit bit from high to low. Card codes move between slots while
// each slot keeps its picture.
#include "shared/cards.h"

namespace kelmar {

class Client;

// True when a sorts before b in hand order.
bool HandOrderBefore(CardValue a, CardValue b);

// Sorts `count` own slots from `start` and redraws the pictures whose card
// changed; a raised card stays raised on its new picture.
void RedrawHand(Client& client, int seat, int count, int start);
// The whole own hand.
void RedrawHand(Client& client);

}  // namespace kelmar
