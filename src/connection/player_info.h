#pragma once
// Who sits at the table: the player information, a player leaving and a
// player ready, the per-seat records and controls they keep, and the
// wealth badge of the seats' multiples.
#include <cstdint>
#include <string>

#include "shared/net_message.h"
#include "shared/seat_record.h"

namespace kelmar {

class Client;
namespace msg {
struct PlayerInfo;
}

void HandlePlayerInfo(Client& client, NetMessage& msg);
void HandlePlayerLeft(Client& client, NetMessage& msg);
void HandlePlayerReady(Client& client, NetMessage& msg);

// Before the first deal, the five other seats all ready clear the table
// for it.
void ClearTableWhenAllReady(Client& client);

// Fills every field of the record from a PlayerInfoMessage.
void ParseUserInfo(PlayerInfo& record, const msg::PlayerInfo& info);
void ParseUserInfo(PlayerInfo& record, const NetMessage& message);

// The avatar of a face code: m1..m10 the male faces 0..9, w1..w10 the
// female faces 10..19. A code that names no face shows the first face of
// its kind.
int FaceIndexOf(const std::string& faceCode);
// 0 below 20000 coins, 1 below 60000, else 2: the ready mark's picture.
int CoinTierOf(double coins);

// The fields from Nickname through Losses; the account, title, extra texts
// and tail number stay.
void EmptyPlayerDetails(PlayerInfo& player);

// The smallest multiple above 0 among the six seats, 0 when there is none.
std::int32_t MinWealthMultiple(const Client& client);
// The badge shows MinWealthMultiple.
void UpdateWealthLabel(Client& client);
// The badge shows the multiple, sized for its digits.
void ShowWealthBadge(Client& client, std::int32_t multiple);

inline constexpr const char* kCoinsSuffix = "金币";
inline constexpr const char* kGameStartsLine = "游戏将在15秒内开始";
inline constexpr const char* kLeftGameText = "退出了游戏 ";
inline constexpr const char* kSpectatingOverText = "有用户退出，旁观结束！";

}  // namespace kelmar
