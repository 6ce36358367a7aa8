#include <algorithm>

#include "rules/hint.h"
#include "rules/hint_internal.h"

namespace kelmar {

using hint_detail::H;
using hint_detail::IsFiller;

HintInput ReadHintInput(const SeatRecord& own, std::int16_t hintCursor, bool ownPlaySent) {
  HintInput hand;
  const int n = std::clamp<int>(own.CardsHeld, 0, kHandSize);
  hand.CardsHeld = static_cast<std::int16_t>(n);
  for (int i = 0; i < n; ++i) hand.HandValues[i] = ValueOf(own.Slots[HandOrderSlot(n, i)].Value);
  hand.HintCursor = hintCursor;
  hand.OwnPlaySent = ownPlaySent;
  return hand;
}

namespace {

// d equal natural values above m starting at i.
bool HoldsNaturalRun(const HintInput& hand, int i, int d, int m) {
  const int value = H(hand, i);
  if (value <= m) return false;
  for (int k = 1; k < d; ++k) {
    if (H(hand, i + k) != value) return false;
  }
  return true;
}

// Whether the count can be made of one natural group above m and the
// fillers, and where the lowest such group starts.
void FindFillerGroup(const HintInput& hand, int count, FollowEntry& entry) {
  entry.GroupFound = false;
  entry.GroupStart = 0;
  const int n = hand.CardsHeld;
  const int fillers = entry.FillerCount;
  if (fillers == 0 || entry.LowestFiller <= entry.ValueToBeat || count <= 4 || count >= 10) return;
  if (fillers >= count) {
    entry.GroupFound = true;
    return;
  }
  const int needed = count - fillers;
  if (needed > 4) return;
  for (int i = 0; i <= n - 1 - fillers; ++i) {
    if (HoldsNaturalRun(hand, i, needed, entry.ValueToBeat)) {
      entry.GroupFound = true;
      entry.GroupStart = i;
      return;
    }
  }
}

}  // namespace

FollowEntry ReadFollowEntry(const HintInput& hand, int count, const std::array<CardValue, kHandSize>& cards) {
  FollowEntry entry;
  // The count comes from the wire: never read past the nine cards.
  const int toRead = std::clamp(count, 0, kHandSize);
  entry.ValueToBeat = ValueOf(cards[0]);
  for (int i = 0; i < toRead; ++i) {
    const int value = ValueOf(cards[i]);
    if (value != 0 && value < entry.ValueToBeat) entry.ValueToBeat = value;
  }
  for (int i = 0; i < hand.CardsHeld; ++i) {
    if (!IsFiller(H(hand, i))) continue;
    if (entry.FillerCount == 0) entry.LowestFiller = H(hand, i);
    ++entry.FillerCount;
  }
  FindFillerGroup(hand, count, entry);
  return entry;
}

}  // namespace kelmar
