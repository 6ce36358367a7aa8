/*
 * Picks the search for a follow press by the number of cards to beat, after reading what the
 * searches share.
 */
#include "rules/hint.h"
#include "rules/hint_internal.h"

namespace kelmar {

HintResult SuggestBeatingPlay(const HintInput& hand, [[maybe_unused]] int type, int count,
                              const std::array<CardValue, kHandSize>& cards) {
  const FollowEntry entry = ReadFollowEntry(hand, count, cards);
  switch (count) {
    case 1:
      return hint_detail::SearchSingle(hand, entry);
    case 2:
    case 3:
    case 4:
      return hint_detail::SearchGroup(hand, entry, count);
    case 5:
    case 6:
    case 7:
    case 8:
      // Relies on GroupFound and GroupStart, which ReadFollowEntry leaves false and 0 for counts
      // up to four.
      return hint_detail::SearchWithFillers(hand, entry, count);
    default:
      // Nine cards, and counts no play has, pass without a search.
      return hint_detail::Pass(hand.HintCursor);
  }
}

}  // namespace kelmar
