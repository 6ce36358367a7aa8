#include "rules/rules.h"

#include <algorithm>
#include <utility>

namespace kelmar {
namespace {

// Counts come from the selection or from the wire; neither may read past the
// nine cards a play holds.
int CardsToRead(int count) { return std::clamp(count, 0, kHandSize); }

std::uint8_t SuitOf(CardValue card) { return SuitBitOf(card) & 0x0F; }

// The first card's value, lowered by every later non-zero value below it.
int LowestValue(const PlayCards& cards, int count) {
  int lowest = ValueOf(cards[0]);
  for (int i = 0; i < count; ++i) {
    const int value = ValueOf(cards[i]);
    if (value != 0 && value < lowest) lowest = value;
  }
  return lowest;
}

}  // namespace

bool IsSameRankSet(int count, const PlayCards& cards, RulesResults& results) {
  results.WildCount = 0;
  results.NaturalCount = 0;
  std::array<std::uint8_t, kHandSize> naturals{};
  const int n = CardsToRead(count);
  for (int i = 0; i < n; ++i) {
    if (IsWild(cards[i])) {
      ++results.WildCount;
    } else {
      naturals[results.NaturalCount++] = ValueOf(cards[i]);
    }
  }
  for (int i = 1; i < results.NaturalCount; ++i) {
    if (naturals[i] != naturals[0]) return false;
  }
  return true;
}

int ClassifyPlay(int count, const PlayCards& cards, RulesResults& results) {
  if (count < 1 || count >= 10) return 0;
  if (count == 1) return 1;
  return IsSameRankSet(count, cards, results) ? count : 0;
}

bool BeatsPlay(const PlayCards& own, int ownCount, int ownType, const PlayCards& other, int otherCount,
               int otherType, RulesResults& results) {
  if (ownType != otherType) return false;
  // A play to beat that claims more cards than a play can hold is corrupt;
  // nothing beats it rather than a guess at which nine cards it meant.
  if (ownCount > kHandSize || otherCount > kHandSize) return false;
  const int ownLowest = LowestValue(own, ownCount);
  const int otherLowest = LowestValue(other, otherCount);
  results.DecidingValue = static_cast<std::int16_t>(ownLowest);
  return ownLowest > otherLowest;
}

SelectionCheck CheckSelectedPlay(int count, const PlayCards& selected, const LastPlay& toBeat,
                                 RulesResults& results) {
  SelectionCheck check;
  check.Type = ClassifyPlay(count, selected, results);
  if (check.Type == 0) return check;

  PlayCards work{};
  std::copy_n(selected.begin(), CardsToRead(count), work.begin());
  PlayCards beaten = toBeat.LastPlayCards;
  std::fill(beaten.begin() + CardsToRead(toBeat.LastPlayCount), beaten.end(), 0);

  const bool beats =
      BeatsPlay(work, count, check.Type, beaten, toBeat.LastPlayCount, toBeat.LastPlayType, results);
  check.Accepted = beats || toBeat.LastPlayType == 0;
  return check;
}

void SortCards(int count, PlayEntries& entries) {
  const int n = CardsToRead(count);
  PlayEntries naturals{};
  PlayEntries wilds{};
  int naturalCount = 0;
  int wildCount = 0;
  for (int i = 0; i < n; ++i) {
    if (IsWild(entries[i].Card)) {
      wilds[wildCount++] = entries[i];
    } else {
      naturals[naturalCount++] = entries[i];
    }
  }

  // Compare each position with every later one and swap at once: with equal
  // keys this fixes the order the cards are sent and shown in.
  for (int k = 0; k < naturalCount - 1; ++k) {
    for (int j = k + 1; j < naturalCount; ++j) {
      const CardValue a = naturals[k].Card;
      const CardValue b = naturals[j].Card;
      if (ValueOf(a) == ValueOf(b) && SuitOf(a) < SuitOf(b)) std::swap(naturals[k], naturals[j]);
    }
  }
  for (int k = 0; k < wildCount - 1; ++k) {
    for (int j = k + 1; j < wildCount; ++j) {
      const CardValue a = wilds[k].Card;
      const CardValue b = wilds[j].Card;
      if (ValueOf(a) < ValueOf(b) || (ValueOf(a) == ValueOf(b) && SuitOf(a) < SuitOf(b))) {
        std::swap(wilds[k], wilds[j]);
      }
    }
  }

  std::copy_n(naturals.begin(), naturalCount, entries.begin());
  std::copy_n(wilds.begin(), wildCount, entries.begin() + naturalCount);
}

bool IsHandCardImage(const SeatRecord& own, int pictureItem) {
  const int held = CardsToRead(own.CardsHeld);
  for (int k = 0; k < held; ++k) {
    if (own.Slots[k].PictureItem == pictureItem) return true;
  }
  return false;
}

}  // namespace kelmar
