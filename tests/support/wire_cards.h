#pragma once
// Cards for the message structs of the tests: the first nine of a list, the
// places after them empty.
#include <cstddef>
#include <vector>

#include "shared/messages/fields.h"

namespace kelmar {

inline msg::WireCards WireCardsOf(const std::vector<CardValue>& cards) {
  msg::WireCards wire{};
  for (std::size_t k = 0; k < cards.size() && k < wire.size(); ++k) wire[k] = WireFromCard(cards[k]);
  return wire;
}

inline std::vector<CardValue> CardsOf(const msg::WireCards& wire, std::size_t count) {
  std::vector<CardValue> cards;
  for (std::size_t k = 0; k < count && k < wire.size(); ++k) cards.push_back(CardFromWire(wire[k]));
  return cards;
}

}  // namespace kelmar
