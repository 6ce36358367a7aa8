#pragma once
// The pictures of the own hand: the card image a slot names, whether it
// stands raised, and putting every raised one back in the row. A card is
// selected exactly when its picture stands above OwnHandTop.
#include "shared/seat_record.h"

namespace kelmar {

class Client;
class Image;
class MainForm;

// Item `item` of cardImage0, or nullptr for an item outside the nine card
// pictures or one not created.
Image* HandPicture(MainForm& form, int item);

bool IsRaisedSlot(Client& client, const CardSlot& slot);

// Every raised card of the hand back to Top = OwnHandTop.
void LowerOwnRaisedCards(Client& client);

}  // namespace kelmar
