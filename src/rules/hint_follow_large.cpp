// Following a play of five to eight cards: one natural group above the value
// to beat, made up to the count with the lowest fillers, or fillers alone.
#include <optional>

#include "rules/hint.h"
#include "rules/hint_internal.h"

namespace kelmar::hint_detail {
namespace {

bool AllFillers(const HintInput& hand, int from, int count) {
  for (int k = 0; k < count; ++k) {
    if (!IsFiller(H(hand, from + k))) return false;
  }
  return true;
}

bool NaturalRun(const HintInput& hand, int i, int length, int m) {
  const int value = H(hand, i);
  if (value <= m || !IsNatural(value)) return false;
  for (int k = 1; k < length; ++k) {
    if (H(hand, i + k) != value) return false;
  }
  return true;
}

// Where the next press starts after a play found at i. Five and eight
// cards test i above n - count, six and seven at or above it.
int CursorAfter(const FollowEntry& entry, int n, int count, int i) {
  const bool topReached = (count == 5 || count == 8) ? i > n - count : i >= n - count;
  if (topReached || i + 1 > 9 - count) return entry.GroupStart;
  return i + 1;
}

std::optional<HintResult> TryAt(const HintInput& hand, const FollowEntry& entry, int count, int i, int j) {
  const int n = hand.CardsHeld;
  const int m = entry.ValueToBeat;
  for (int naturals = 4; naturals >= 1; --naturals) {
    if (NaturalRun(hand, i, naturals, m) && AllFillers(hand, j, count - naturals)) {
      return Raising(CursorAfter(entry, n, count, i))
          .AddRun(i, naturals)
          .AddRun(j, count - naturals)
          .Result();
    }
  }
  // Fillers alone. Five cards look for them at i, so they come only after
  // every natural start below them; larger counts look at j and offer them
  // wherever i stands.
  const bool fillersOnly = count == 5 ? H(hand, i) > m && AllFillers(hand, i, 4) && H(hand, i + 4) != 0
                                      : H(hand, j) > m && AllFillers(hand, j, count);
  if (fillersOnly) return Raising(CursorAfter(entry, n, count, i)).AddRun(j, count).Result();
  return std::nullopt;
}

}  // namespace

HintResult SearchWithFillers(const HintInput& hand, const FollowEntry& entry, int count) {
  int cursor = hand.HintCursor;
  if (!entry.GroupFound) return Pass(cursor);
  if (hand.OwnPlaySent) cursor = entry.GroupStart;

  const int n = hand.CardsHeld;
  const int lastIndex = n - 1;
  const int firstFiller = n - entry.FillerCount;
  // The first start at which no play of count cards fits in nine cards.
  const int wrapAt = 10 - count;
  bool wrapped = false;
  for (int i = cursor; i <= lastIndex; ++i) {
    for (int j = firstFiller; j <= lastIndex; ++j) {
      if (i == wrapAt) {
        // A found group always holds at its start, so the first wrap ends
        // the search; the guard only keeps any input from spinning.
        if (wrapped) return Nothing(cursor);
        wrapped = true;
        i = entry.GroupStart;
      }
      if (auto found = TryAt(hand, entry, count, i, j)) return *found;
    }
  }
  return Nothing(cursor);
}

}  // namespace kelmar::hint_detail
