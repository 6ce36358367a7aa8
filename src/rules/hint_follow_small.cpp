// Following a play of one to four cards.
#include <optional>

#include "rules/hint.h"
#include "rules/hint_internal.h"

namespace kelmar::hint_detail {
namespace {

using Found = std::optional<HintResult>;

HintResult Raised(int cursor, std::initializer_list<int> indices) {
  return Raising(cursor).Add(indices).Result();
}

// The top count cards, tried when a first press reaches the last start at
// which they fit. The equal cards here need not be natural.
HintResult LastResort(const HintInput& hand, int m, int count) {
  const int n = hand.CardsHeld;
  const int t = n - count;
  auto h = [&](int k) { return H(hand, t + k); };
  bool holds = false;
  switch (count) {
    case 2:
      holds = (h(0) == h(1) && h(0) > m) || (h(0) > m && IsFiller(h(1)));
      break;
    case 3:
      holds = (h(0) == h(1) && h(1) == h(2) && h(0) > m) || (h(0) > m && IsFiller(h(1)) && IsFiller(h(2))) ||
              (h(0) == h(1) && h(0) > m && IsFiller(h(2)));
      break;
    case 4:
      holds = (h(0) == h(1) && h(1) == h(2) && h(2) == h(3) && h(0) > m) ||
              (h(0) > m && IsFiller(h(1)) && IsFiller(h(2)) && IsFiller(h(3))) ||
              (h(0) == h(1) && h(0) > m && IsFiller(h(2)) && IsFiller(h(3))) ||
              (h(0) == h(1) && h(1) == h(2) && h(0) > m && IsFiller(h(3)));
      break;
  }
  if (!holds) return Pass(hand.HintCursor);
  return Raising(0).AddRun(t, count).Result();
}

// The cursor after a pattern: 0 when its own test finds the group at the top
// of the hand or past the last start, else the start it names.
int NextCursor(bool wrapToZero, int next) { return wrapToZero ? 0 : next; }

Found TryPairs(const HintInput& hand, int m, int n, int i, int j, int s) {
  const int a = H(hand, i), b = H(hand, i + 1);
  if (a == b && a > m) return Raised(NextCursor(i >= n - 2 || i + 2 > 7, i + 2), {i, i + 1});
  // The filler must beat too: a lower one would make the play's lowest value
  // the filler's, and the play would not beat.
  const int filler = H(hand, j);
  if (a != b && a > m && IsFiller(filler) && filler > m && j != i) {
    return Raised(NextCursor(i >= n - 2 || i + 1 > 7, i + 1), {i, j});
  }
  if (IsFiller(a) && IsFiller(b) && a > m && b > m)
    return Raised(NextCursor(i >= n - 2 || i + 2 > 7, i + 2), {i, i + 1});
  if (i == n - 2 && s == 0) return LastResort(hand, m, 2);
  return std::nullopt;
}

Found TryTriples(const HintInput& hand, int m, int n, int i, int j, int s) {
  const int a = H(hand, i), b = H(hand, i + 1), c = H(hand, i + 2);
  if (a == b && b == c && a > m) return Raised(NextCursor(i >= n - 3 || i + 3 > 6, i + 3), {i, i + 1, i + 2});
  if (a == b && a > m && IsNatural(a) && IsNatural(b) && IsFiller(H(hand, j))) {
    return Raised(NextCursor(i >= n - 3 || i + 2 > 6, i + 2), {i, i + 1, j});
  }
  if (a > m && IsNatural(a) && IsFiller(H(hand, j)) && IsFiller(H(hand, j + 1))) {
    return Raised(NextCursor(i >= n - 1 || i + 1 > 6, i + 1), {i, j, j + 1});
  }
  if (a > m && IsFiller(a) && IsFiller(b) && IsFiller(c)) {
    return Raised(NextCursor(i >= n - 3 || i + 3 > 6, i + 3), {i, i + 1, i + 2});
  }
  if (i == n - 3 && s == 0) return LastResort(hand, m, 3);
  return std::nullopt;
}

Found TryFours(const HintInput& hand, int m, int n, int i, int j, int s) {
  const int a = H(hand, i), b = H(hand, i + 1), c = H(hand, i + 2), d = H(hand, i + 3);
  auto fillers = [&](int from, int count) {
    for (int k = 0; k < count; ++k) {
      if (!IsFiller(H(hand, from + k))) return false;
    }
    return true;
  };
  if (a == b && b == c && c == d && a > m) {
    return Raised(NextCursor(i >= n - 4 || i + 4 > 5, i + 4), {i, i + 1, i + 2, i + 3});
  }
  if (a == b && b == c && a > m && IsNatural(a) && IsNatural(b) && IsNatural(c) && fillers(j, 1)) {
    return Raised(NextCursor(i >= n - 3 || i + 3 > 5, i + 3), {i, i + 1, i + 2, j});
  }
  if (a == b && a > m && IsNatural(a) && IsNatural(b) && fillers(j, 2)) {
    return Raised(NextCursor(i >= n - 2 || i + 2 > 5, i + 2), {i, i + 1, j, j + 1});
  }
  if (a > m && IsNatural(a) && fillers(j, 3)) {
    return Raised(NextCursor(i >= n - 3 || i + 1 > 5, i + 1), {i, j, j + 1, j + 2});
  }
  if (a > m && fillers(i, 4))
    return Raised(NextCursor(i >= n - 4 || i + 4 > 5, i + 4), {i, i + 1, i + 2, i + 3});
  if (i == n - 4 && s == 0) return LastResort(hand, m, 4);
  return std::nullopt;
}

}  // namespace

HintResult SearchSingle(const HintInput& hand, const FollowEntry& entry) {
  const int n = hand.CardsHeld;
  const int s = hand.HintCursor;
  for (int i = s; i <= n - 1; ++i) {
    if (H(hand, i) > entry.ValueToBeat) return Raising(i == n - 1 ? 0 : i + 1).Add(i).Result();
    if (i == n - 1 && s == 0) return Pass(s);
  }
  return Nothing(s);
}

HintResult SearchGroup(const HintInput& hand, const FollowEntry& entry, int count) {
  const int n = hand.CardsHeld;
  const int s = hand.HintCursor;
  const int m = entry.ValueToBeat;
  if (n < count) return Pass(s);

  auto tryAt = count == 2 ? TryPairs : count == 3 ? TryTriples : TryFours;
  // One past the last start of a group of count cards in a hand of nine.
  const int wrapAt = 10 - count;
  const int lastI = n - 1;
  // J names a filler; pairs look for it anywhere in the hand, larger groups
  // only from where the search starts.
  const int firstJ = count == 2 ? 0 : s;
  bool wrapped = false;
  for (int i = s; i <= lastI; ++i) {
    for (int j = firstJ; j <= lastI; ++j) {
      if (i == wrapAt) {
        // The second arrival at the wrap would repeat the search step for
        // step: nothing beats from this cursor, so stop rather than spin.
        if (wrapped) return Nothing(s);
        wrapped = true;
        i = 0;
      }
      if (Found found = tryAt(hand, m, n, i, j, s)) return *found;
    }
  }
  return Nothing(s);
}

}  // namespace kelmar::hint_detail
