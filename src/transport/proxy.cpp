#include "transport/proxy.h"

#include <cstddef>
#include <optional>
#include <vector>

#include "state/client.h"
#include "view/main_form.h"
#include "connection/socket_events.h"
#include "connection/connection.h"
#include "shared/program_title.h"
#include "transport/proxy_requests.h"
#include "connection/pump.h"
#include "connection/reconnect.h"
#include "transport/ring_trim.h"
#include "platform/event_loop.h"
#include "platform/message_box.h"
#include "platform/socket.h"

namespace kelmar {

namespace {

// Until the socket is connected, it has failed, or the limit has passed.
bool WaitForProxy(Client& client) {
  const double start = client.Loop.Seconds();
  while (client.Winsock1.State() == kSockConnecting && client.Loop.Seconds() - start < kConnectWaitSeconds) {
    client.Loop.DoEvents();
  }
  return client.Winsock1.State() == kSockConnected;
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
// notices. Closed before the box, so that nothing more arrives while it is
// open.
void FailHandshake(Client& client) {
  client.Transport.ProxyReplyTimer.Stop();
  client.Winsock1.Close();
  client.MsgBox.Show(FailureText(client.Transport.ProxyStep), kProgramTitle, kMbOkOnly);
}

// Only a link that is still up but silent is failed here: one that is gone
// was closed by the proxy or by leaving the table, and the link check or
// the lobby takes it from there.
void ProxyReplyOverdue(Client& client) {
  const TransportState& t = client.Transport;
  if (t.ProxyDone || client.Winsock1.State() != kSockConnected) return;
  if (t.ProxyStep == kProxyAwaitMethod || t.ProxyStep == kProxyAwaitLogin ||
      t.ProxyStep == kProxyAwaitConnect) {
    FailHandshake(client);
  }
}

// The proxy now passes the game server's bytes through.
void HandshakeDone(Client& client, std::size_t replySize) {
  ConnectionState& c = client.Connection;
  TransportState& t = client.Transport;
  MainForm& form = client.Main();
  t.ProxyReplyTimer.Stop();
  t.ProxyDone = true;
  // Whatever came behind the reply in the same arrival is the server's.
  const std::size_t waiting = t.ProxyBuffer.Waiting();
  for (std::size_t k = replySize; k < waiting; ++k) {
    if (!t.RecvRing.Put(t.ProxyBuffer.Peek(k))) {
      RestoreLobbyWindow(client);
      client.Loop.End();
    }
  }
  if (waiting > replySize) c.Timers[kReceiveTask] = SoftTimer{true, 0};
  PostToLobby(client, LobbyMsgConnected);
  form.Sysmsg[0].Clear();
  form.Sysmsg[0].AddItem(kProxyConnectedText);
  const auto& first = LoginOrReconnect(client).Bytes();
  client.Winsock1.SendData(first.data(), first.size());
  form.TimerBong.Enabled = true;
}

void JudgeMethodReply(Client& client, std::uint8_t b0, std::uint8_t b1) {
  TransportState& t = client.Transport;
  if (b0 != kSocksVersion || (b1 != kSocksNoAuthentication && b1 != kSocksUserPassword)) {
    FailHandshake(client);
    return;
  }
  t.ProxyStep = b1 == kSocksUserPassword ? kProxySendLogin : kProxySendConnect;
  SendProxyRequest(client, t.ProxyStep);
}

void JudgeLoginReply(Client& client, std::uint8_t b0, std::uint8_t b1) {
  TransportState& t = client.Transport;
  if (b0 != kSocksAuthVersion || b1 != kSocksSucceeded) {
    FailHandshake(client);
    return;
  }
  t.ProxyStep = kProxySendConnect;
  SendProxyRequest(client, t.ProxyStep);
}

// A refusal is known from its first two bytes; a success only counts once
// the bound address behind it has arrived too, so that none of it is taken
// for the game server's.
void JudgeConnectReply(Client& client, std::uint8_t b0, std::uint8_t b1) {
  const ProxyRing& buffer = client.Transport.ProxyBuffer;
  if (b0 != kSocksVersion || b1 != kSocksSucceeded) {
    FailHandshake(client);
    return;
  }
  const std::size_t waiting = buffer.Waiting();
  constexpr std::size_t kTypeAt = 3;
  constexpr std::size_t kNameLengthAt = 4;
  if (waiting <= kTypeAt) return;
  const std::uint8_t type = buffer.Peek(kTypeAt);
  if (type == kSocksAddressDomain && waiting <= kNameLengthAt) return;
  const std::optional<std::size_t> size = ConnectReplySize(type, buffer.Peek(kNameLengthAt));
  if (!size) {
    // No telling where the reply ends and the game begins.
    FailHandshake(client);
    return;
  }
  if (waiting < *size) return;
  HandshakeDone(client, *size);
}

}  // namespace

void ResetProxyBuffer(Client& client) { client.Transport.ProxyBuffer.Reset(); }

void ConnectToSock5Server(Client& client, ReceivedBytes received) {
  ConnectionState& c = client.Connection;
  if (received == ReceivedBytes::KeepWholeMessages) {
    DropPartialMessage(client.Transport.RecvRing);
  } else {
    ResetRingBuffers(client);
  }
  client.Transport.ProxyDone = false;
  client.Transport.ProxyReplyTimer.Stop();
  client.Transport.ProxyStep = kProxyIdle;
  const std::uint32_t handshake = ++client.Transport.ProxyHandshakes;
  client.Winsock1.RemoteHost = c.ProxyHost;
  client.Winsock1.RemotePort = c.ProxyPort;
  client.Winsock1.Connect();
  const bool connected = WaitForProxy(client);
  // Overtaken while it waited: a later handshake or a direct connection
  // owns the socket now.
  if (handshake != client.Transport.ProxyHandshakes || client.Transport.ProxyDone) return;
  if (connected) {
    c.AwaitingLoginReply = true;
    ResetProxyBuffer(client);
    client.Transport.ProxyStep = kProxySendGreeting;
    SendProxyRequest(client, client.Transport.ProxyStep);
  } else {
    // A proxy that refused or never answered: an attempt still under way
    // must not come up later with nobody reading it.
    client.Winsock1.Close();
  }
  c.Timers[kLinkCheckTask] = SoftTimer{true, 0};
}

void SendProxyRequest(Client& client, std::uint8_t& step) {
  const ConnectionState& c = client.Connection;
  std::vector<std::uint8_t> request;
  switch (step) {
    case kProxySendGreeting:
      request = Socks5Greeting();
      break;
    case kProxySendLogin:
      request = Socks5UserPassword(c.ProxyUser, c.ProxyPassword);
      break;
    case kProxySendConnect:
      request = Socks5Connect(c.ServerHost, c.ServerPort);
      break;
    default:
      return;
  }
  ++step;
  ResetProxyBuffer(client);
  client.Winsock1.SendData(request);
  client.Transport.ProxyReplyTimer.Start(client.Loop,
                                          static_cast<std::uint32_t>(kProxyReplyWaitSeconds * 1000),
                                          [&client] { ProxyReplyOverdue(client); });
}

void HandleProxyReply(Client& client) {
  const TransportState& t = client.Transport;
  if (t.ProxyDone) return;
  // Every reply is read from the start of the buffer, and judged only once
  // its first two bytes are both there.
  if (t.ProxyBuffer.Waiting() < 2) return;
  const std::uint8_t b0 = t.ProxyBuffer.Peek(0);
  const std::uint8_t b1 = t.ProxyBuffer.Peek(1);
  switch (t.ProxyStep) {
    case kProxyAwaitMethod:
      JudgeMethodReply(client, b0, b1);
      break;
    case kProxyAwaitLogin:
      JudgeLoginReply(client, b0, b1);
      break;
    case kProxyAwaitConnect:
      JudgeConnectReply(client, b0, b1);
      break;
    default:
      break;
  }
}

}  // namespace kelmar
