#pragma once
// The LoginMessage (msg::Login): the login name and the ticket, one byte a
// character, no terminators; the ticket overwrites a name longer than 16
// characters.
#include <optional>
#include <string_view>

#include "shared/net_message.h"

namespace kelmar {

// nullopt when a character takes two bytes in GBK or a text is too long.
std::optional<NetMessage> BuildLoginMessage(std::string_view loginName, std::string_view loginTicket);

}  // namespace kelmar
