#pragma once
// The SOCKS5 handshake in front of the game server: the greeting, the user
// name and password when the proxy asks for them, and the CONNECT to the
// game server. Until it is done the socket's bytes go to the proxy buffer.
// Each step reports what became of it; what the client shows and sends
// then is its caller's.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "transport/transport_state.h"

namespace kelmar {

class EventLoop;
class Socket;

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

// What the requests carry, from the launch line.
struct ProxyRequestValues {
  std::string_view User;
  std::string_view Password;
  std::string_view ServerHost;
  std::uint16_t ServerPort = 0;
};

enum class ProxyConnect {
  Connected,
  // Refused, or no answer within the wait: the socket is closed.
  Failed,
  // A later handshake or a direct connection took the socket while this one
  // waited; it is left to them.
  Overtaken,
};

// Connects the socket to the proxy, waiting for it while events run (no
// longer than a direct connection is waited for). Both rings are emptied
// first, or only a partial message dropped with KeepWholeMessages.
ProxyConnect ConnectToSock5Server(TransportState& transport, Socket& socket, EventLoop& loop,
                                  const std::string& proxyHost, std::uint16_t proxyPort,
                                  ReceivedBytes received);

// Sends the request of ProxyStep 1, 3 or 5 and moves the step on to the
// reply it awaits; onReplyOverdue runs when the proxy has not answered
// within kProxyReplyWaitSeconds.
void SendProxyRequest(TransportState& transport, Socket& socket, EventLoop& loop,
                      const ProxyRequestValues& values, std::function<void()> onReplyOverdue);
// The first request, on a fresh proxy buffer.
void SendProxyGreeting(TransportState& transport, Socket& socket, EventLoop& loop,
                       const ProxyRequestValues& values, std::function<void()> onReplyOverdue);

enum class ProxyReply {
  // No reply awaited, or not all of it there yet.
  Pending,
  // Accepted: ProxyStep is the request to send next.
  SendNext,
  // Refused, or no telling where the reply ends: the socket is closed and
  // ProxyStep keeps the number of the reply that failed.
  Failed,
  // The proxy passes the game server's bytes through now; whatever came
  // behind the reply in the same arrival is in the receive ring.
  Done,
};

struct ProxyReport {
  ProxyReply Reply = ProxyReply::Pending;
  // Failed: what the user is told.
  const char* FailureText = nullptr;
  // Done: some of the game server's bytes came behind the reply.
  bool GameBytes = false;
  // Done: the receive ring could not take all of them.
  bool RingFull = false;
};

// Judges the reply in the proxy buffer once all of it has arrived; called
// after every arrival while the handshake runs.
ProxyReport HandleProxyReply(TransportState& transport, Socket& socket);
// Fails the handshake when its reply is overdue on a link that is still up.
ProxyReport ProxyReplyOverdue(TransportState& transport, Socket& socket);
void ResetProxyBuffer(TransportState& transport);

}  // namespace kelmar
