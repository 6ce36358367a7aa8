/*
 * Plays the loss of the link in a hand for a client that connects through a proxy. The tests
 * answer as the proxy with ProxySends, one reply at a time, then as the server with ServerSends,
 * while loop.Advance moves the time. Order matters: each handshake write comes after the proxy's
 * reply to the one before, and the reconnect request goes out after the connect is granted. The
 * last test runs one loss both with and without the proxy, to check what the receive path keeps.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "reconnect_fixture.h"
#include "shared/soft_timer.h"

namespace kelmar {
namespace {

using Bytes = std::vector<std::uint8_t>;
using ReconnectProxyTest = ReconnectFixture;

Bytes MessageBytes(const NetMessage& m) { return {m.Bytes().begin(), m.Bytes().end()}; }

TEST_F(ReconnectProxyTest, AnAttemptThroughTheProxySendsTheRequestOnceTheProxyIsThrough) {
  StartInHandThroughProxy();
  ASSERT_TRUE(LoseLinkUntilFirstAttempt());
  EXPECT_EQ(socket.ConnectAttempts().back().Host, "127.0.0.1");
  EXPECT_EQ(socket.ConnectAttempts().back().Port, 1080);
  EXPECT_EQ(Requests(), (std::vector<Bytes>{kGreeting}));

  // A slow proxy: the ticks of the attempts that fall into its handshake
  // neither start another attempt nor take it for the server's link.
  loop.Advance(7000);
  // Seven seconds hold two further ticks of the three-second attempts, so a count of 1 means both
  // passed without a new connect.
  EXPECT_EQ(Attempts(), 1u);
  ASSERT_NE(ReconnectForm(), nullptr);
  ProxySends(kChooseUserPassword);
  EXPECT_EQ(LastWrite(), kUserPassword);
  ProxySends(kLoginAccepted);
  EXPECT_EQ(LastWrite(), kConnect);
  ProxySends(kConnectGranted);

  const NetMessage expected =
      BuildReconnectMessage(client->Connection.LoginMessage, {0x01, 0x01}, kHandNumber);
  EXPECT_EQ(expected.Code(), kReconnectMessage);
  EXPECT_EQ(LastWrite(), MessageBytes(expected));
  EXPECT_EQ(Form().Sysmsg[0].List(0), "连接代理服务器成功！");

  socket.ServerSends(Wire({ReconnectReply(1)}));
  loop.Advance(2 * kTickMs);
  EXPECT_TRUE(client->Connection.LoggedIn);
  EXPECT_TRUE(client->Connection.Reconnected);
  loop.Advance(kAttemptIntervalMs);
  EXPECT_EQ(ReconnectForm(), nullptr);
  EXPECT_EQ(Attempts(), 1u);
  EXPECT_TRUE(box.Boxes.empty());
}

TEST_F(ReconnectProxyTest, AProxyThatRefusesTheAttemptsLeavesThemToGoOn) {
  StartInHandThroughProxy();
  ASSERT_TRUE(LoseLinkUntilFirstAttempt());
  ProxySends({1, 1});  // not even a method reply: the attempt fails
  EXPECT_EQ(socket.State(), kSockClosed);
  ASSERT_EQ(box.Boxes.size(), 1u);
  EXPECT_EQ(box.Boxes[0].Text, "请求代理失败！");

  // From here a connect fails at the socket, ahead of the handshake, so the count goes from 1 to 3
  // while the single box stays the one for the bad reply.
  socket.SetConnectMode(FakeSocket::ConnectMode::kRefuse);
  loop.Advance(kAttemptIntervalMs);
  EXPECT_EQ(Attempts(), 2u);
  loop.Advance(kAttemptIntervalMs);
  EXPECT_EQ(Attempts(), 3u);
  EXPECT_EQ(client->Connection.ReconnectAttempts, 3);
  EXPECT_EQ(box.Boxes.size(), 1u) << "a proxy that cannot be reached shows nothing";
}

TEST_F(ReconnectProxyTest, TheMessagesBeforeTheLossAreKeptAndACutOneDropped) {
  for (bool throughProxy : {false, true}) {
    SCOPED_TRACE(throughProxy);
    // Each pass needs a new client, or the token 9 left by the direct pass could satisfy the check
    // after the second one.
    client.reset();
    socket.ClearSent();
    if (throughProxy) {
      StartInHandThroughProxy();
    } else {
      StartInHand();
    }
    // Ten messages come together, the last one cut off by the loss.
    std::vector<std::uint8_t> bytes;
    for (std::uint16_t token = 1; token <= 10; ++token) {
      const Bytes m = MessageBytes(ServerMsg(kChatMessage, token));
      bytes.insert(bytes.end(), m.begin(), m.end());
    }
    // Tokens 1 to 9 stay whole and token 10 keeps 100 bytes. If that piece survived the loss, the
    // reply on the new link would be joined to it and cut at the wrong place.
    bytes.resize(9 * kNetMessageSize + 100);
    socket.ServerSends(bytes);
    ASSERT_TRUE(LoseLinkUntilFirstAttempt());
    if (throughProxy) {
      ProxySends(kChooseNoAuthentication);
      ProxySends(kConnectGranted);
    }
    loop.Advance(5 * kTickMs);
    socket.ServerSends(Wire({ReconnectReply(1)}));
    loop.Advance(20 * kTickMs);
    EXPECT_TRUE(client->Connection.LoggedIn) << "the reply was cut as a whole message";
    EXPECT_EQ(TokenOf(client->Transport.ServerToken), 9) << "every whole message was handled";
    EXPECT_EQ(client->Transport.RecvRing.Waiting(), 0u);
  }
}

}  // namespace
}  // namespace kelmar
