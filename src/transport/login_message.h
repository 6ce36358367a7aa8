#pragma once
// The LoginMessage: code 18, byte 14 = 1, the login name from byte 16 and
// the ticket from byte 32, one byte a character, no terminators; the ticket
// overwrites a name longer than 16 characters.
#include <optional>
#include <string_view>

#include "shared/net_message.h"

namespace kelmar {

inline constexpr std::size_t kLoginNameOffset = 16;
inline constexpr std::size_t kLoginTicketOffset = 32;
inline constexpr std::size_t kMaxLoginNameChars = 256;
inline constexpr std::size_t kMaxLoginTicketChars = 240;

// nullopt when a character takes two bytes in GBK or a text is too long.
std::optional<NetMessage> BuildLoginMessage(std::string_view loginName, std::string_view loginTicket);

}  // namespace kelmar
