#pragma once
// What the server reads of the client's messages. The ticket that follows the
// login name is never read.
#include <string>
#include <vector>

#include "shared/cards.h"
#include "shared/net_message.h"

namespace kelmar {

// Bytes 16..31 up to the first zero: the bytes of the login and reconnect
// messages that only the name can fill; byte 32 on is the ticket.
std::string LoginName(const NetMessage& message);

// The cards of a play command: byte 17 is the count (at most nine are read),
// card k at 32 + 4k.
std::vector<CardValue> PlayCommandCards(const NetMessage& message);

}  // namespace kelmar
