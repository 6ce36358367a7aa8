#pragma once
// The one way a command reaches the server: appended to the send ring, sent
// by the pump's send task on a later tick.
#include "shared/net_message.h"

namespace kelmar {

class Client;

// A typed chat message first takes the pending chat line as its text (and
// is dropped when there is none); every command gets the last ServerToken.
// The message is changed in place. False when nothing was queued: no chat
// text, or no room for the whole message, in which case what is queued
// stays as it was.
bool SendCommand(Client& client, NetMessage& msg);

// The chat kinds that are props notices, not typed text.
inline constexpr std::uint32_t kPropNoticeKind1 = 272;
inline constexpr std::uint32_t kPropNoticeKind2 = 260;

// A canned phrase is a chat message with byte 11 set to 1.
inline constexpr std::size_t kPhraseFlagOffset = 11;
inline constexpr std::size_t kChatTextOffset = 16;
inline constexpr std::size_t kChatTextMaxChars = 100;

}  // namespace kelmar
