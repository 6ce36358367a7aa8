#include "rules/hint.h"
#include "rules/hint_internal.h"

namespace kelmar {

using hint_detail::H;

HintResult SuggestLeadPlay(const HintInput& hand) {
  const int n = hand.CardsHeld;
  if (n <= 0) return hint_detail::Nothing(hand.HintCursor);
  // A cursor left by an earlier turn may point past the hand; the zeros
  // there would form a group of cards that do not exist. Lead from the
  // lowest card instead.
  int a = hand.HintCursor;
  if (a < 0 || a >= n) a = 0;

  int k = 4;
  if (H(hand, a) != H(hand, a + 1)) {
    k = 1;
  } else if (H(hand, a + 1) != H(hand, a + 2)) {
    k = 2;
  } else if (H(hand, a + 2) != H(hand, a + 3)) {
    k = 3;
  }
  return hint_detail::Raising(hand.HintCursor).AddRun(a, k).Result();
}

}  // namespace kelmar
