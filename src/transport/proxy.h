#pragma once
// The SOCKS5 handshake in front of the game server: the greeting, the user
// name and password when the proxy asks for them, and the CONNECT to the
// game server. Until it is done the socket's bytes go to the proxy buffer;
// then the connection's first message goes out, the login or the reconnect
// request.
#include <cstdint>

namespace kelmar {

class Client;

// ProxyStep: an odd step is the request to send next, the even one after it
// the reply awaited.
inline constexpr std::uint8_t kProxyIdle = 0;
inline constexpr std::uint8_t kProxySendGreeting = 1;
inline constexpr std::uint8_t kProxyAwaitMethod = 2;
inline constexpr std::uint8_t kProxySendLogin = 3;
inline constexpr std::uint8_t kProxyAwaitLogin = 4;
inline constexpr std::uint8_t kProxySendConnect = 5;
inline constexpr std::uint8_t kProxyAwaitConnect = 6;

inline constexpr const char* kProxyRequestFailedText = "请求代理失败！";
inline constexpr const char* kProxyLoginFailedText = "代理服务器用户验证失败！";
inline constexpr const char* kProxyConnectFailedText = "通过代理连接主站失败！";
inline constexpr const char* kProxyConnectedText = "连接代理服务器成功！";

// How long the proxy may take over each of its replies; a reply that does
// not come by then fails its step.
inline constexpr double kProxyReplyWaitSeconds = 20.0;

// What a new handshake does with the bytes received so far. A reconnect
// keeps the whole messages that came before the link was lost: they still
// belong to the hand.
enum class ReceivedBytes { Reset, KeepWholeMessages };

// Connects the socket to the proxy, waiting for it while events run (no
// longer than a direct connection is waited for), and sends the greeting;
// the rest of the handshake follows the replies. Both rings are emptied
// first, or only a partial message dropped with KeepWholeMessages.
void ConnectToSock5Server(Client& client, ReceivedBytes received = ReceivedBytes::Reset);
// Sends the request of step 1, 3 or 5 and moves step on to the reply it
// awaits.
void SendProxyRequest(Client& client, std::uint8_t& step);
// Judges the reply in the proxy buffer once all of it has arrived; called
// after every arrival while the handshake runs.
void HandleProxyReply(Client& client);
void ResetProxyBuffer(Client& client);

}  // namespace kelmar
