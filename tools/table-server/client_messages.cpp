/*
 * Reads login names and play commands out of client messages with the shared parsers. The count in
 * a play command is the client's own figure: PlayCommandCards caps it at the size of the card
 * array, PlayCommandCount returns it unchanged.
 */
#include "table-server/client_messages.h"

#include <algorithm>

#include "shared/messages/hand.h"
#include "shared/messages/login.h"

namespace kelmar {

std::string LoginName(const NetMessage& message) { return msg::Login::Parse(message).Name; }

std::vector<CardValue> PlayCommandCards(const NetMessage& message) {
  const msg::PlayCommand command = msg::PlayCommand::Parse(message);
  const std::size_t count = std::min<std::size_t>(command.Count, command.Cards.size());
  std::vector<CardValue> cards;
  for (std::size_t k = 0; k < count; ++k) cards.push_back(CardFromWire(command.Cards[k]));
  return cards;
}

std::uint8_t PlayCommandCount(const NetMessage& message) { return msg::PlayCommand::Parse(message).Count; }

}  // namespace kelmar
