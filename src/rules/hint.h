#pragma once
// The hint: which own cards to raise for a free lead or to beat the play on
// the table. The cores are pure: they take the hand in hand order and the
// cursor, and give back what to raise, the next cursor, or a pass. Raising
// the pictures, sending the pass and stopping the clock are the caller's.
//
// Hand order: index 0 is the lowest own card. Because the own slots are kept
// from high to low, hand order index i is slot (n - 1 - i).
#include <array>
#include <cstdint>

#include "shared/cards.h"
#include "shared/seat_record.h"

namespace kelmar {

// Room for a pattern to look up to seven places past the top card; entries
// past the hand are 0, which no test accepts.
inline constexpr int kHintValueEntries = 18;

// Values from 15 up (the two, the three above the two, the jokers) make up a
// play's count next to a natural group.
inline constexpr int kLowestFiller = 15;

struct HintInput {
  std::array<std::int16_t, kHintValueEntries> HandValues{};  // ascending; 0 from CardsHeld on
  std::int16_t CardsHeld = 0;
  std::int16_t HintCursor = 0;
  bool OwnPlaySent = false;
};

// The hand of the own seat record read into hand order, with the cursor and
// flag the turn left.
HintInput ReadHintInput(const SeatRecord& own, std::int16_t hintCursor, bool ownPlaySent);

enum class HintOutcome : std::uint8_t {
  Raise,    // raise Raised[0 .. RaisedCount - 1]
  Nothing,  // raise nothing; a later press in the turn that found nothing
  Pass,     // pass for the user: send the pass and end the own turn
};

struct HintResult {
  HintOutcome Outcome = HintOutcome::Nothing;
  std::array<std::int8_t, kHandSize> Raised{};  // hand order indices
  std::int8_t RaisedCount = 0;
  std::int16_t HintCursor = 0;  // the cursor to keep for the next press
};

// The slot that shows hand order index i in a hand of cardsHeld cards.
constexpr int HandOrderSlot(int cardsHeld, int handOrderIndex) { return cardsHeld - 1 - handOrderIndex; }

// What every follow press computes before it searches.
struct FollowEntry {
  int ValueToBeat = 0;   // m: the lowest non-zero value of the play to beat
  int LowestFiller = 0;  // the lowest own filler value, 0 without one
  int FillerCount = 0;   // K
  // Counts 5 to 8: whether a play of the count can be built at all, and
  // where its lowest natural group starts (0 when fillers alone make it).
  bool GroupFound = false;
  int GroupStart = 0;
};

FollowEntry ReadFollowEntry(const HintInput& hand, int count, const std::array<CardValue, kHandSize>& cards);

// Free lead: the lowest group of equal cards from the cursor on. The cursor
// is left as it was.
HintResult SuggestLeadPlay(const HintInput& hand);

// Following: the next own play of count cards that beats cards, stepping
// through the candidates on repeated presses. type is what the callers pass
// along (the play type); the search goes by the count.
HintResult SuggestBeatingPlay(const HintInput& hand, int type, int count,
                              const std::array<CardValue, kHandSize>& cards);

}  // namespace kelmar
