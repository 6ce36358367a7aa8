/*
 * Makes the ordered deck, shuffles it, cuts it into hands and sorts them. The shuffle permutes
 * whatever order it is given, so a seed repeats a deal only if it starts from the same deck order.
 */
#include "table-server/deck.h"

#include <algorithm>
#include <utility>

namespace kelmar {

bool IsWildValue(std::uint8_t value) { return value == kTwo || value == kSmallJoker || value == kBigJoker; }

Deck OrderedDeck() {
  Deck deck{};
  std::size_t next = 0;
  for (std::uint8_t suit : {kDiamonds, kClubs, kHearts, kSpades}) {
    for (std::uint8_t value = 3; value <= kTwo; ++value) {
      deck[next++] = MakeCardValue(value, suit, 0, 0, IsWildValue(value) ? 1 : 0);
    }
  }
  deck[next++] = MakeCardValue(kSmallJoker, 0, 0, 0, 1);
  deck[next++] = MakeCardValue(kBigJoker, 0, 0, 0, 1);
  return deck;
}

void ShuffleDeck(Deck& deck, std::mt19937& engine) {
  for (std::size_t i = deck.size() - 1; i > 0; --i) {
    // Rejection keeps every position equally likely.
    const std::uint32_t range = static_cast<std::uint32_t>(i + 1);
    // For range 54 the remainder is 21 and limit 4294967274, a multiple of 54; draws from there up
    // are redrawn. The cap on tries bounds the loop.
    const std::uint32_t limit = UINT32_MAX - (UINT32_MAX % range);
    std::uint32_t draw = engine();
    for (int tries = 0; draw >= limit && tries < 64; ++tries) draw = engine();
    std::swap(deck[i], deck[draw % range]);
  }
}

SeatHands DealHands(const Deck& deck) {
  SeatHands hands;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    hands[seat].assign(deck.begin() + seat * kHandSize, deck.begin() + (seat + 1) * kHandSize);
  }
  return hands;
}

void SortHighFirst(std::vector<CardValue>& cards) {
  std::sort(cards.begin(), cards.end(), [](CardValue a, CardValue b) {
    if (ValueOf(a) != ValueOf(b)) return ValueOf(a) > ValueOf(b);
    // Without the suit, equal values could land in any order, as std::sort is not stable.
    return SuitBitOf(a) > SuitBitOf(b);
  });
}

}  // namespace kelmar
