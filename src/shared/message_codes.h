#pragma once
// The code of a NetMessage. Codes 16 and 19 mean different messages in the two
// directions, so both names are kept where they differ.
#include <cstdint>

namespace kelmar {

// Server to client.
inline constexpr std::uint8_t kDealMessage = 1;
inline constexpr std::uint8_t kTurnMessage = 6;
inline constexpr std::uint8_t kHandResultRow = 9;
inline constexpr std::uint8_t kTableStatusMessage = 16;
inline constexpr std::uint8_t kLoginReply = 18;
inline constexpr std::uint8_t kChatMessage = 19;
inline constexpr std::uint8_t kPlayerInfoMessage = 20;
inline constexpr std::uint8_t kPlayerLeftMessage = 21;
inline constexpr std::uint8_t kTableClosedMessage = 22;
inline constexpr std::uint8_t kPlayerReadyMessage = 23;
inline constexpr std::uint8_t kReconnectReply = 29;
inline constexpr std::uint8_t kPropMessage = 44;  // 45 and every unknown code too
inline constexpr std::uint8_t kPropScoreMessage = 46;
inline constexpr std::uint8_t kOwnCoinsMessage = 91;
inline constexpr std::uint8_t kPlayerCoinsMessage = 92;

// Client to server.
inline constexpr std::uint8_t kPlayCommand = 7;
inline constexpr std::uint8_t kPassCommand = 7;
inline constexpr std::uint8_t kReadyMessage = 16;
inline constexpr std::uint8_t kLeaveMessage = 16;
inline constexpr std::uint8_t kLoginMessage = 18;
inline constexpr std::uint8_t kPhraseMessage = 19;  // a ChatMessage with its phrase flag
inline constexpr std::uint8_t kKeepAliveMessage = 24;
inline constexpr std::uint8_t kReconnectMessage = 28;
inline constexpr std::uint8_t kPropCommand = 45;

// The sub-code of the client's messages that share a code.
inline constexpr std::uint8_t kPlaySubCode = 2;
inline constexpr std::uint8_t kPassSubCode = 1;
inline constexpr std::uint8_t kReadySubCode = 1;
inline constexpr std::uint8_t kLeaveSubCode = 0;

}  // namespace kelmar
