#pragma once
// The client's own filter on a play before it is sent: what type a selection
// is, whether it beats the play on the table, and the order its cards go out
// in. The server still decides every play; this only spares a refused one.
//
// A card is wild here only when its wild nibble is exactly 1 (IsWild); any
// other card, whatever its value, is natural. Values are face values
// throughout, a wild card's included.
#include <array>
#include <cstdint>

#include "shared/cards.h"
#include "shared/seat_record.h"

namespace kelmar {

using PlayCards = std::array<CardValue, kHandSize>;

// What the play path reads after the check, as the last split and the last
// comparison of the same type left them.
struct RulesResults {
  std::int16_t WildCount = 0;
  std::int16_t NaturalCount = 0;
  // The lowest value of the own play; written only by a comparison of two
  // plays of one type, so a free lead leaves it as it was.
  std::int16_t DecidingValue = 0;
};

// Splits the first count cards into wild and natural ones (counted into
// results) and tells whether every natural card has one value.
bool IsSameRankSet(int count, const PlayCards& cards, RulesResults& results);

// The play type: the card count when the cards form a play, else 0.
int ClassifyPlay(int count, const PlayCards& cards, RulesResults& results);

// True when the own play has the other's type and a lowest value strictly
// above the other's. A count above the nine cards a play can hold is refused.
bool BeatsPlay(const PlayCards& own, int ownCount, int ownType, const PlayCards& other, int otherCount,
               int otherType, RulesResults& results);

struct SelectionCheck {
  int Type = 0;  // 0: not a play
  bool Accepted = false;
};

// The check the play path makes on the raised cards (count of them, in slot
// order): a play at all, and then either a free lead or a play that beats.
SelectionCheck CheckSelectedPlay(int count, const PlayCards& selected, const LastPlay& toBeat,
                                 RulesResults& results);

// A card of a play with the picture that shows it; the two always move
// together.
struct PlayEntry {
  CardValue Card = 0;
  std::int16_t PictureItem = kNoPicture;
};

using PlayEntries = std::array<PlayEntry, kHandSize>;

// Puts the first count entries in the order they are sent and shown: the
// natural cards by suit, high first, then the wild cards by value and suit,
// high first.
void SortCards(int count, PlayEntries& entries);

// Whether a picture of the own card row shows a card still in the hand.
bool IsHandCardImage(const SeatRecord& own, int pictureItem);

}  // namespace kelmar
