#pragma once
// The server's table news: the start information of the coming hand (the
// seat shuffle, the round's end, the room's wealth multiple) and the notice
// that players ran out of coins.
#include "connection/connection.h"
#include "shared/net_message.h"

namespace kelmar {

class Client;
class MainForm;

void HandleTableStatus(Client& client, NetMessage& msg);

inline constexpr const char* kOutOfCoinsPrefix = "玩家";
inline constexpr const char* kOutOfCoinsSuffix = "金币不够，退出游戏！";
inline constexpr const char* kChangeRoomText = "您的金币不够，请更换房间或充值后继续游戏！";
inline constexpr const char* kClaimAllowanceText = "您的金币不够，请领取低保或充值后继续游戏！";

}  // namespace kelmar
