#pragma once
// The messages the server sends, built by their message structs
// (shared/messages) as the client reads them. Every other byte is 0; the
// server token is stamped on by the caller.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "shared/messages/login.h"
#include "shared/net_message.h"
#include "shared/seats.h"
#include "table-server/round_score.h"
#include "table-server/seat_profiles.h"

namespace kelmar {

inline constexpr std::uint8_t kLoginAccepted = msg::LoginReply::kAccepted;
inline constexpr std::uint8_t kLoginNotVerified = msg::LoginReply::kNotVerified;

inline constexpr std::uint8_t kReconnectAccepted = msg::ReconnectReply::kAccepted;
inline constexpr std::uint8_t kReconnectRefused = msg::ReconnectReply::kRefused;

// The advert page address has up to 100 single-byte characters; the
// numbers are held to what a byte carries.
NetMessage LoginReplyMessage(std::uint8_t result, int turnSeconds, int timeoutLimit, std::string_view adUrl);

// Describes the seat seatBit to the client whose own seat is ownSeatBit.
// Props are on for the client only with propsOn; there is no wealth
// multiple.
NetMessage PlayerInfoMessage(const SeatProfile& profile, std::uint8_t ownSeatBit, std::uint8_t seatBit,
                             bool ready, bool propsOn = false);

// A props message for the props plug-in: a system line or a notice.
NetMessage PropMessageFor(std::uint8_t what, std::string_view text);

// The props score of a hand: each seat of the winning team wins gold and a
// prize, labelled with its nickname.
NetMessage PropScoreMessage(const std::array<SeatProfile, kSeatCount>& profiles, int winningTeam);

// Start information for the coming hand: no seat shuffle, no wealth
// multiple; roundFinished tells the client that leaving now costs nothing.
NetMessage TableStartInfoMessage(bool roundFinished);

NetMessage PlayerReadyMessage(std::string_view account);

NetMessage DealMessage(std::uint8_t ownSeatBit, const std::vector<CardValue>& hand, std::int32_t gameNumber);

// cards empty = the actor passed. seconds is the countdown of the turn now
// beginning.
NetMessage TurnMessage(std::uint8_t actorBit, std::uint8_t nextBit, int trickState, int playType,
                       const std::vector<CardValue>& cards, int seconds);

NetMessage HandResultRowMessage(std::uint8_t seatBit, std::uint32_t baseStake, int level,
                                const SeatResult& result);

// The reason text, UTF-8, goes out as GBK.
NetMessage TableClosedMessage(std::string_view reason);

NetMessage ReconnectReplyMessage(std::uint8_t result);

}  // namespace kelmar
