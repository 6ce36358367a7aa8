#pragma once
// From a card to its picture code, and from the code to the picture on a
// card image.
#include "shared/cards.h"

namespace kelmar {

class Client;

// The picture code of the card back.
inline constexpr int kCardBackCode = 18;
// The code of a value byte no card has (below 3, above 18): no picture.
inline constexpr int kNoCardCode = -1;

// 16 x suit index + value, with 16 drawn as the three, 17 and 18 as the
// jokers at 16 and 17; the suit index comes from the suit nibble, 0 (no
// suit) drawing as diamonds.
int CardPictureCode(CardValue card);
// The same from the value byte and the suit bit.
int CardPictureCode(int value, int suitBit);

// A code with a picture: one of the filled entries of the 64-entry table.
bool IsDrawableCardCode(int code);

// Puts the picture of `code` on item `item` of cardImage<row>. An impossible
// code minimizes the table, brings the lobby back and draws nothing; the
// result says whether a picture was set.
bool ShowCardPicture(Client& client, int row, int item, int code);

}  // namespace kelmar
