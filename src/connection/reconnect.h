#pragma once
// The reconnect after a link lost in the middle of a hand: the hidden form
// frmReconnect retries the connection, directly or through the proxy, and
// each new connection opens with the reconnect request (code 28) in place of
// the login; the server's reconnect reply (code 29) lets the hand go on or
// ends the client.
#include <cstdint>

#include "shared/net_message.h"

namespace kelmar {

class Client;

inline constexpr std::int16_t kMaxReconnectAttempts = 21;

inline constexpr const char* kReconnectingText = "正在重新连接服务器...";
inline constexpr const char* kReconnectAcceptedText = "正在重连服务器，请等待...！";
inline constexpr const char* kReconnectGaveUpText = "重连失败，请检查您的网络！";
inline constexpr const char* kReconnectRefusedText = "重连服务器失败，退出后请重新入座！";
inline constexpr const char* kReconnectCountdownSuffix = " 秒后自动重连";

// Loads the reconnect form, kept hidden; its timers drive the attempts. While
// its attempts run a second load changes nothing; a form left stopped by a
// loss outside a hand starts afresh.
void LoadReconnectForm(Client& client);

// One attempt: the reconnect request is made from the login, and the socket
// connects again, directly or through the proxy.
void SendReconnect(Client& client);

// The message that a new connection opens with: the login, or the reconnect
// request while the reconnect runs.
const NetMessage& LoginOrReconnect(const Client& client);

// The login with code 28, the server's token and the hand's number.
NetMessage BuildReconnectMessage(const NetMessage& login, const TokenBytes& token, std::int32_t gameNumber);

// --- The dispatcher's entry for code 29 -----------------------------------
void HandleReconnectReply(Client& client, NetMessage& msg);

}  // namespace kelmar
