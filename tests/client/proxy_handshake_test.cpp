#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "connection/pump.h"
#include "proxy_fixture.h"
#include "shared/soft_timer.h"

namespace kelmar {
namespace {

using Bytes = std::vector<std::uint8_t>;
using ProxyHandshakeTest = ProxyFixture;

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST_F(ProxyHandshakeTest, TheThreeRequestsGoOutInTurnThenTheLogin) {
  StartThroughProxy();
  const ConnectionState& c = client->Connection;
  EXPECT_EQ(c.ProxyUserLength, 6);
  EXPECT_EQ(c.ProxyPasswordLength, 6);
  EXPECT_EQ(Requests(), (std::vector<Bytes>{kGreeting}));
  EXPECT_TRUE(c.AwaitingLoginReply);
  EXPECT_TRUE(c.Timers[kLinkCheckTask].On);
  EXPECT_FALSE(Form().TimerBong.Enabled);

  ProxySends(kChooseUserPassword);
  EXPECT_EQ(LastWrite(), kUserPassword);
  ProxySends(kLoginAccepted);
  EXPECT_EQ(LastWrite(), kConnect);
  EXPECT_FALSE(client->Transport.ProxyDone);
  windows.Delivered.clear();
  ProxySends(kConnectGranted);

  EXPECT_EQ(LastWrite(), LoginBytes());
  EXPECT_EQ(Requests().size(), 4u);
  EXPECT_TRUE(client->Transport.ProxyDone);
  EXPECT_TRUE(Form().TimerBong.Enabled);
  EXPECT_EQ(ToLobby(), std::vector<std::uint32_t>{LobbyMsgConnected});
  ASSERT_EQ(Form().Sysmsg[0].ListCount(), 1);
  EXPECT_EQ(Form().Sysmsg[0].List(0), "连接代理服务器成功！");
  EXPECT_TRUE(box.Boxes.empty());

  // From here on the bytes are the game server's.
  socket.ServerSends(Wire({AcceptedLogin()}));
  loop.Advance(2 * kTickMs);
  EXPECT_TRUE(c.LoggedIn);
}

enum class Outcome { kUserPassword, kConnect, kLogin, kRefused };

struct ReplyCase {
  const char* name;
  std::vector<Bytes> before;  // the replies that lead to the step
  Bytes reply;
  Outcome outcome;
  const char* refusal = "";
};

// Named in the test's output by its name alone.
void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.name; }

class ProxyReplyTest : public ProxyFixture, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(ProxyReplyTest, EachReplyLeadsOnOrFailsItsStep) {
  const ReplyCase& c = GetParam();
  StartThroughProxy();
  for (const Bytes& b : c.before) ProxySends(b);
  ASSERT_TRUE(box.Boxes.empty());
  const std::size_t writes = Requests().size();
  ProxySends(c.reply);
  switch (c.outcome) {
    case Outcome::kUserPassword:
      EXPECT_EQ(LastWrite(), kUserPassword);
      break;
    case Outcome::kConnect:
      EXPECT_EQ(LastWrite(), kConnect);
      break;
    case Outcome::kLogin:
      EXPECT_EQ(LastWrite(), LoginBytes());
      EXPECT_TRUE(client->Transport.ProxyDone);
      EXPECT_EQ(client->Transport.RecvRing.Waiting(), 0u) << "no byte of the reply is the game's";
      break;
    case Outcome::kRefused:
      EXPECT_EQ(Requests().size(), writes) << "nothing more is sent";
      EXPECT_EQ(socket.State(), kSockClosed);
      EXPECT_FALSE(client->Transport.ProxyDone);
      ASSERT_EQ(box.Boxes.size(), 1u);
      EXPECT_EQ(box.Boxes[0].Text, c.refusal);
      break;
  }
  if (c.outcome != Outcome::kRefused) {
    EXPECT_EQ(Requests().size(), writes + 1);
    EXPECT_TRUE(box.Boxes.empty());
    EXPECT_EQ(socket.State(), kSockConnected);
  }
}

const std::vector<Bytes> kToLogin = {kChooseUserPassword};
const std::vector<Bytes> kToConnect = {kChooseUserPassword, kLoginAccepted};
const char* const kMethodRefused = "请求代理失败！";
const char* const kLoginRefused = "代理服务器用户验证失败！";
const char* const kConnectRefused = "通过代理连接主站失败！";

Bytes Ipv6Reply() {
  Bytes reply{5, 0, 0, 4};
  reply.resize(4 + 16, 0xAB);
  reply.push_back(0x1F);
  reply.push_back(0x40);
  return reply;
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ProxyReplyTest,
    ::testing::Values(ReplyCase{"MethodUserPassword", {}, {5, 2}, Outcome::kUserPassword},
                      ReplyCase{"MethodNoneSkipsTheLogin", {}, {5, 0}, Outcome::kConnect},
                      ReplyCase{"MethodNoneAcceptable", {}, {5, 255}, Outcome::kRefused, kMethodRefused},
                      ReplyCase{"MethodNotOffered", {}, {5, 1}, Outcome::kRefused, kMethodRefused},
                      ReplyCase{"MethodWrongVersion", {}, {4, 0}, Outcome::kRefused, kMethodRefused},
                      ReplyCase{"LoginAccepted", kToLogin, {1, 0}, Outcome::kConnect},
                      ReplyCase{"LoginRefused", kToLogin, {1, 1}, Outcome::kRefused, kLoginRefused},
                      ReplyCase{"LoginWrongVersion", kToLogin, {5, 0}, Outcome::kRefused, kLoginRefused},
                      ReplyCase{"ConnectGrantedIpv4", kToConnect, kConnectGranted, Outcome::kLogin},
                      ReplyCase{"ConnectGrantedDomain",
                                kToConnect,
                                {5, 0, 0, 3, 4, 'h', 'o', 's', 't', 0x1F, 0x40},
                                Outcome::kLogin},
                      ReplyCase{"ConnectGrantedIpv6", kToConnect, Ipv6Reply(), Outcome::kLogin},
                      ReplyCase{"ConnectGrantedWithoutLogin", {{5, 0}}, kConnectGranted, Outcome::kLogin},
                      ReplyCase{"ConnectRefusedByRule",
                                kToConnect,
                                {5, 2, 0, 1, 0, 0, 0, 0, 0, 0},
                                Outcome::kRefused,
                                kConnectRefused},
                      ReplyCase{
                          "ConnectHostUnreachable", kToConnect, {5, 4}, Outcome::kRefused, kConnectRefused},
                      ReplyCase{"ConnectWrongVersion",
                                kToConnect,
                                {4, 0, 0, 1, 0, 0, 0, 0, 0, 0},
                                Outcome::kRefused,
                                kConnectRefused},
                      ReplyCase{"ConnectUnknownAddressType",
                                kToConnect,
                                {5, 0, 0, 9, 0, 0, 0, 0, 0, 0},
                                Outcome::kRefused,
                                kConnectRefused}),
    [](const ::testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

TEST_F(ProxyHandshakeTest, RepliesSplitIntoChunksAreJudgedOnlyWhenWhole) {
  // Each reply answers a request, so it is cut on its own; the game server's
  // login reply comes right behind the CONNECT reply.
  const std::vector<Bytes> replies = {kChooseUserPassword, kLoginAccepted,
                                      Join({kConnectGranted, Wire({AcceptedLogin()})})};
  for (std::size_t chunk : {1u, 2u, 3u, 7u}) {
    SCOPED_TRACE(chunk);
    RestartThroughProxy();
    for (const Bytes& reply : replies) {
      for (std::size_t at = 0; at < reply.size(); at += chunk) {
        ProxySends(Bytes(reply.begin() + at, reply.begin() + std::min(reply.size(), at + chunk)));
      }
    }
    EXPECT_TRUE(box.Boxes.empty());
    EXPECT_EQ(Requests(), (std::vector<Bytes>{kGreeting, kUserPassword, kConnect, LoginBytes()}));
    loop.Advance(2 * kTickMs);
    EXPECT_TRUE(client->Connection.LoggedIn);
  }
}

// The reply's first byte alone, with the byte of an older reply still at the
// second place of the buffer, is no reply yet.
TEST_F(ProxyHandshakeTest, AReplysFirstByteAloneIsNotJudgedWithAStaleSecond) {
  struct Case {
    const char* what;
    std::vector<Bytes> before;
    Bytes firstByte;
    Bytes rest;
    Bytes nextRequest;
  };
  const Case cases[] = {
      // A stale 2 behind the login reply's 1 would read as a refusal.
      {"login reply", {kChooseUserPassword}, {1}, {0}, kConnect},
      // A stale 0 behind the CONNECT reply's 5 would read as granted.
      {"connect reply", {kChooseNoAuthentication}, {5}, {0, 0, 1, 127, 0, 0, 1, 0x1F, 0x40}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    box.Boxes.clear();
    RestartThroughProxy(c.before);
    const std::size_t writes = Requests().size();
    ProxySends(c.firstByte);
    EXPECT_EQ(Requests().size(), writes);
    EXPECT_TRUE(box.Boxes.empty());
    EXPECT_FALSE(client->Transport.ProxyDone);
    EXPECT_EQ(socket.State(), kSockConnected);
    ProxySends(c.rest);
    EXPECT_TRUE(box.Boxes.empty());
    EXPECT_EQ(LastWrite(), c.nextRequest.empty() ? LoginBytes() : c.nextRequest);
  }
}

// The bound address of the CONNECT reply may come after its first bytes; the
// game's first message must still start at the game's first byte.
TEST_F(ProxyHandshakeTest, TheBoundAddressArrivingLateIsNoPartOfTheGame) {
  struct Case {
    const char* what;
    std::vector<Bytes> chunks;  // the CONNECT reply as it arrives
  };
  const Case cases[] = {
      {"ipv4 after the first two bytes", {{5, 0}, {0, 1, 127, 0}, {0, 1, 0x1F}, {0x40}}},
      {"ipv4 before its port", {{5, 0, 0, 1, 127, 0, 0, 1}, {0x1F, 0x40}}},
      {"domain before its length byte", {{5, 0, 0, 3}, {5, 'a', 'b'}, {'c', 'd', 'e', 0x1F, 0x40}}},
      {"ipv6 in two",
       {Bytes{5, 0, 0, 4, 1, 2, 3, 4, 5, 6, 7, 8, 9}, Bytes{10, 11, 12, 13, 14, 15, 16, 0x1F, 0x40}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RestartThroughProxy({kChooseNoAuthentication});
    for (std::size_t k = 0; k + 1 < c.chunks.size(); ++k) {
      ProxySends(c.chunks[k]);
      EXPECT_FALSE(client->Transport.ProxyDone) << k;
      EXPECT_EQ(LastWrite(), kConnect) << "no login yet";
    }
    // The reply's last chunk and the game's first message in one arrival.
    ProxySends(Join({c.chunks.back(), Wire({AcceptedLogin()})}));
    EXPECT_EQ(LastWrite(), LoginBytes());
    EXPECT_EQ(client->Transport.RecvRing.Waiting(), kNetMessageSize);
    loop.Advance(2 * kTickMs);
    EXPECT_TRUE(client->Connection.LoggedIn);
    EXPECT_EQ(TokenOf(client->Transport.ServerToken), 0x0101);
    EXPECT_TRUE(box.Boxes.empty());
  }
}

TEST_F(ProxyHandshakeTest, AProxyThatRefusesOrNeverAnswersTheConnectDoesNotHoldTheClient) {
  struct Case {
    const char* what;
    FakeSocket::ConnectMode mode;
    std::uint64_t atMostMs;
  };
  const Case cases[] = {
      {"refused", FakeSocket::ConnectMode::kRefuse, 100},
      {"silent", FakeSocket::ConnectMode::kManual,
       static_cast<std::uint64_t>(kConnectWaitSeconds * 1000) + 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    client.reset();
    socket.ClearSent();
    const std::uint64_t start = loop.Now();
    socket.SetConnectMode(c.mode);
    ASSERT_TRUE(Start(kProxyLine));
    EXPECT_LE(loop.Now() - start, c.atMostMs);
    EXPECT_EQ(socket.State(), kSockClosed);
    EXPECT_TRUE(Requests().empty());
    EXPECT_FALSE(client->Connection.AwaitingLoginReply);
    EXPECT_TRUE(box.Boxes.empty());
    // The lobby's next order tries again.
    socket.SetConnectMode(FakeSocket::ConnectMode::kAccept);
    FromLobby(LobbyMsgConnect);
    EXPECT_EQ(Requests(), (std::vector<Bytes>{kGreeting}));
  }
}

TEST_F(ProxyHandshakeTest, AProxyThatFallsSilentFailsTheStepItOwesAReplyFor) {
  struct Case {
    const char* what;
    std::vector<Bytes> before;
    const char* text;
  };
  const Case cases[] = {
      {"the method", {}, kMethodRefused},
      {"the login", {kChooseUserPassword}, kLoginRefused},
      {"the connect", {kChooseUserPassword, kLoginAccepted}, kConnectRefused},
      {"the rest of the connect reply", {kChooseUserPassword, kLoginAccepted, {5, 0, 0}}, kConnectRefused},
  };
  const std::uint64_t limitMs = static_cast<std::uint64_t>(kProxyReplyWaitSeconds * 1000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    box.Boxes.clear();
    RestartThroughProxy(c.before);
    loop.Advance(limitMs - 1);
    EXPECT_EQ(socket.State(), kSockConnected);
    EXPECT_TRUE(box.Boxes.empty());
    loop.Advance(1);
    EXPECT_EQ(socket.State(), kSockClosed);
    ASSERT_EQ(box.Boxes.size(), 1u);
    EXPECT_EQ(box.Boxes[0].Text, c.text);
    EXPECT_FALSE(client->Transport.ProxyDone);
  }
  // Nor is one whose link the proxy closed: the link check takes it from
  // there.
  client.reset();
  box.Boxes.clear();
  StartThroughProxy();
  socket.ServerCloses();
  loop.Advance(limitMs * 2);
  EXPECT_TRUE(box.Boxes.empty());
  // A handshake that is done is not failed later.
  client.reset();
  box.Boxes.clear();
  StartThroughProxy();
  ProxySends(kChooseNoAuthentication);
  ProxySends(kConnectGranted);
  loop.Advance(limitMs * 2);
  EXPECT_TRUE(box.Boxes.empty());
}

}  // namespace
}  // namespace kelmar
