#pragma once
// What the server reads of the client's messages. The ticket that follows the
// login name is never read.
#include <cstdint>
#include <string>
#include <vector>

#include "shared/cards.h"
#include "shared/net_message.h"

namespace kelmar {

// The part of the login and reconnect messages that only the name can fill;
// the ticket after it is not read.
std::string LoginName(const NetMessage& message);

// The cards of a play command: at most nine, however many its count says.
std::vector<CardValue> PlayCommandCards(const NetMessage& message);
// The count as sent.
std::uint8_t PlayCommandCount(const NetMessage& message);

}  // namespace kelmar
