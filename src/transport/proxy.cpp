#include "transport/proxy.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "platform/event_loop.h"
#include "platform/socket.h"
#include "transport/connect_wait.h"
#include "transport/framing.h"
#include "transport/proxy_requests.h"
#include "transport/ring_trim.h"

namespace kelmar {

namespace {

// Until the socket is connected, it has failed, or the limit has passed.
bool WaitForProxy(Socket& socket, EventLoop& loop) {
  const double start = loop.Seconds();
  while (socket.State() == kSockConnecting && loop.Seconds() - start < kConnectWaitSeconds) {
    loop.DoEvents();
  }
  return socket.State() == kSockConnected;
}

const char* FailureText(std::uint8_t step) {
  switch (step) {
    case kProxyAwaitLogin:
      return kProxyLoginFailedText;
    case kProxyAwaitConnect:
      return kProxyConnectFailedText;
    default:
      return kProxyRequestFailedText;
  }
}

// The step keeps its even number and the socket is closed; the link check
// notices. Closed before the caller tells the user, so that nothing more
// arrives meanwhile.
ProxyReport FailHandshake(TransportState& transport, Socket& socket) {
  transport.ProxyReplyTimer.Stop();
  socket.Close();
  return ProxyReport{ProxyReply::Failed, FailureText(transport.ProxyStep)};
}

ProxyReport HandshakeDone(TransportState& transport, std::size_t replySize) {
  transport.ProxyReplyTimer.Stop();
  transport.ProxyDone = true;
  ProxyReport report{ProxyReply::Done};
  const std::size_t waiting = transport.ProxyBuffer.Waiting();
  for (std::size_t k = replySize; k < waiting; ++k) {
    if (!transport.RecvRing.Put(transport.ProxyBuffer.Peek(k))) {
      report.RingFull = true;
      return report;
    }
  }
  report.GameBytes = waiting > replySize;
  return report;
}

ProxyReport JudgeMethodReply(TransportState& transport, Socket& socket, std::uint8_t b0, std::uint8_t b1) {
  if (b0 != kSocksVersion || (b1 != kSocksNoAuthentication && b1 != kSocksUserPassword)) {
    return FailHandshake(transport, socket);
  }
  transport.ProxyStep = b1 == kSocksUserPassword ? kProxySendLogin : kProxySendConnect;
  return ProxyReport{ProxyReply::SendNext};
}

ProxyReport JudgeLoginReply(TransportState& transport, Socket& socket, std::uint8_t b0, std::uint8_t b1) {
  if (b0 != kSocksAuthVersion || b1 != kSocksSucceeded) return FailHandshake(transport, socket);
  transport.ProxyStep = kProxySendConnect;
  return ProxyReport{ProxyReply::SendNext};
}

// A refusal is known from its first two bytes; a success only counts once
// the bound address behind it has arrived too, so that none of it is taken
// for the game server's.
ProxyReport JudgeConnectReply(TransportState& transport, Socket& socket, std::uint8_t b0, std::uint8_t b1) {
  const ProxyRing& buffer = transport.ProxyBuffer;
  if (b0 != kSocksVersion || b1 != kSocksSucceeded) return FailHandshake(transport, socket);
  const std::size_t waiting = buffer.Waiting();
  constexpr std::size_t kTypeAt = 3;
  constexpr std::size_t kNameLengthAt = 4;
  if (waiting <= kTypeAt) return {};
  const std::uint8_t type = buffer.Peek(kTypeAt);
  if (type == kSocksAddressDomain && waiting <= kNameLengthAt) return {};
  const std::optional<std::size_t> size = ConnectReplySize(type, buffer.Peek(kNameLengthAt));
  // No telling where the reply ends and the game begins.
  if (!size) return FailHandshake(transport, socket);
  if (waiting < *size) return {};
  return HandshakeDone(transport, *size);
}

}  // namespace

void ResetProxyBuffer(TransportState& transport) { transport.ProxyBuffer.Reset(); }

ProxyConnect ConnectToSock5Server(TransportState& transport, Socket& socket, EventLoop& loop,
                                  const std::string& proxyHost, std::uint16_t proxyPort,
                                  ReceivedBytes received) {
  if (received == ReceivedBytes::KeepWholeMessages) {
    DropPartialMessage(transport.RecvRing);
  } else {
    ResetRingBuffers(transport);
  }
  transport.ProxyDone = false;
  transport.ProxyReplyTimer.Stop();
  transport.ProxyStep = kProxyIdle;
  const std::uint32_t handshake = ++transport.ProxyHandshakes;
  socket.RemoteHost = proxyHost;
  socket.RemotePort = proxyPort;
  socket.Connect();
  const bool connected = WaitForProxy(socket, loop);
  if (handshake != transport.ProxyHandshakes || transport.ProxyDone) return ProxyConnect::Overtaken;
  if (connected) return ProxyConnect::Connected;
  // A proxy that refused or never answered: an attempt still under way must
  // not come up later with nobody reading it.
  socket.Close();
  return ProxyConnect::Failed;
}

void SendProxyRequest(TransportState& transport, Socket& socket, EventLoop& loop,
                      const ProxyRequestValues& values, std::function<void()> onReplyOverdue) {
  std::vector<std::uint8_t> request;
  switch (transport.ProxyStep) {
    case kProxySendGreeting:
      request = Socks5Greeting();
      break;
    case kProxySendLogin:
      request = Socks5UserPassword(values.User, values.Password);
      break;
    case kProxySendConnect:
      request = Socks5Connect(values.ServerHost, values.ServerPort);
      break;
    default:
      return;
  }
  ++transport.ProxyStep;
  ResetProxyBuffer(transport);
  socket.SendData(request);
  transport.ProxyReplyTimer.Start(loop, static_cast<std::uint32_t>(kProxyReplyWaitSeconds * 1000),
                                  std::move(onReplyOverdue));
}

void SendProxyGreeting(TransportState& transport, Socket& socket, EventLoop& loop,
                       const ProxyRequestValues& values, std::function<void()> onReplyOverdue) {
  ResetProxyBuffer(transport);
  transport.ProxyStep = kProxySendGreeting;
  SendProxyRequest(transport, socket, loop, values, std::move(onReplyOverdue));
}

ProxyReport HandleProxyReply(TransportState& transport, Socket& socket) {
  if (transport.ProxyDone) return {};
  // Every reply is read from the start of the buffer, and judged only once
  // its first two bytes are both there.
  if (transport.ProxyBuffer.Waiting() < 2) return {};
  const std::uint8_t b0 = transport.ProxyBuffer.Peek(0);
  const std::uint8_t b1 = transport.ProxyBuffer.Peek(1);
  switch (transport.ProxyStep) {
    case kProxyAwaitMethod:
      return JudgeMethodReply(transport, socket, b0, b1);
    case kProxyAwaitLogin:
      return JudgeLoginReply(transport, socket, b0, b1);
    case kProxyAwaitConnect:
      return JudgeConnectReply(transport, socket, b0, b1);
    default:
      return {};
  }
}

// Only a link that is still up but silent is failed here: one that is gone
// was closed by the proxy or by leaving the table, and the link check or
// the lobby takes it from there.
ProxyReport ProxyReplyOverdue(TransportState& transport, Socket& socket) {
  if (transport.ProxyDone || socket.State() != kSockConnected) return {};
  if (transport.ProxyStep == kProxyAwaitMethod || transport.ProxyStep == kProxyAwaitLogin ||
      transport.ProxyStep == kProxyAwaitConnect) {
    return FailHandshake(transport, socket);
  }
  return {};
}

}  // namespace kelmar
