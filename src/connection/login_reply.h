#pragma once
// The server's answer to the login: an accepted login makes the client
// logged in; a refused one tells the lobby and ends the client.
#include "shared/net_message.h"

namespace kelmar {

class Client;

void HandleLoginReply(Client& client, NetMessage& reply);

inline constexpr const char* kWelcomePrefix = "欢迎进入";
inline constexpr const char* kRoundRuleLine = "打完一局（3盘为一局）才能退，否则按逃跑扣分！";
inline constexpr const char* kGameNotStartedText = "启动游戏失败，请重新在大厅就座后进入游戏！";
inline constexpr const char* kNotVerifiedText = "验证错误，请重新在大厅就座后进入游戏！";
// The shuffle page is the advert page's address with this ending.
inline constexpr const char* kShufflePageSuffix = ".gamead";

}  // namespace kelmar
