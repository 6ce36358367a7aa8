#include "table-server/client_messages.h"

#include <algorithm>

namespace kelmar {

std::string LoginName(const NetMessage& message) {
  std::string name;
  for (std::size_t i = 16; i < 32; ++i) {
    const std::uint8_t byte = message.U8(i);
    if (byte == 0) break;
    name.push_back(static_cast<char>(byte));
  }
  return name;
}

std::vector<CardValue> PlayCommandCards(const NetMessage& message) {
  const int count = std::min<int>(message.U8(17), kHandSize);
  std::vector<CardValue> cards;
  for (int k = 0; k < count; ++k) cards.push_back(CardFromWire(ReadWireCard(message, 32 + 4 * k)));
  return cards;
}

}  // namespace kelmar
