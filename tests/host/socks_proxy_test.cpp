// The client through Debian's microsocks to the table server, all on
// 127.0.0.1: the login with and without the proxy's password, a wrong
// password, and a link that the server drops in the middle of a hand.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <memory>
#include <string>

#include "connection/connection.h"
#include "host_client.h"
#include "loopback_peers.h"

namespace kelmar {
namespace {

class SocksProxyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QFileInfo::exists(kMicrosocksPath)) << "microsocks is not installed (scripts/setup-deps)";
  }

  void StartPeers(const QStringList& serverOptions, const std::string& user = "",
                  const std::string& password = "") {
    server = StartTableServer(
        host.loop, serverOptions + QStringList{"--max-seconds", "150", "--idle-exit", "60"}, serverPort);
    ASSERT_NE(server, nullptr);
    proxy = StartMicrosocks(host.loop, user, password, proxyPort);
    ASSERT_NE(proxy, nullptr);
  }

  // Declared first, so that the peers go before the loop they wait on.
  HostClient host;
  std::unique_ptr<PeerProcess> server;
  std::unique_ptr<PeerProcess> proxy;
  int serverPort = 0;
  int proxyPort = 0;
};

TEST_F(SocksProxyTest, TheClientLogsInThroughTheProxyWithOrWithoutItsPassword) {
  struct Case {
    const char* what;
    std::string user;
    std::string password;
  };
  for (const Case& c : {Case{"no password", "", ""}, Case{"user and password", "kelmar", "s3cret"}}) {
    SCOPED_TRACE(c.what);
    host.client.reset();
    proxy.reset();
    server.reset();
    StartPeers({}, c.user, c.password);
    host.Start(ProxyLaunchLine(serverPort, proxyPort, c.user, c.password));
    ASSERT_TRUE(host.WaitFor([&] { return host.client->Connection.LoggedIn; })) << server->AllLines();
    const ConnectionState& state = host.client->Connection;
    EXPECT_TRUE(host.client->Transport.ProxyDone);
    EXPECT_TRUE(state.LoginAccepted);
    EXPECT_TRUE(host.box.Boxes.empty());
    EXPECT_TRUE(server->WaitForLine(host.loop, "recv code=18 login name=player")) << server->AllLines();
  }
}

TEST_F(SocksProxyTest, AWrongPasswordIsRefusedWithItsMessage) {
  StartPeers({}, "kelmar", "right");
  host.Start(ProxyLaunchLine(serverPort, proxyPort, "kelmar", "wrong"));
  ASSERT_TRUE(host.WaitFor([&] { return !host.box.Boxes.empty(); }));
  ASSERT_EQ(host.box.Boxes.size(), 1u);
  EXPECT_EQ(host.box.Boxes[0].Text, "代理服务器用户验证失败！");
  EXPECT_EQ(host.socket.State(), kSockClosed);
  EXPECT_FALSE(host.client->Transport.ProxyDone);
  EXPECT_FALSE(host.client->Connection.LoggedIn);
  for (const std::string& line : server->Lines())
    EXPECT_EQ(line.find("client connected"), std::string::npos) << line;
}

TEST_F(SocksProxyTest, ALinkDroppedMidHandIsWonBackThroughTheProxyAndTheHandGoesOn) {
  StartPeers({"--stdin-commands", "--bot-delay-ms", "0", "--turn-seconds", "2", "--exit-after-client"},
             "kelmar", "s3cret");
  host.Start(ProxyLaunchLine(serverPort, proxyPort, "kelmar", "s3cret"));
  Client& client = *host.client;
  ASSERT_TRUE(host.WaitFor([&] { return client.Connection.LoggedIn; })) << server->AllLines();

  // Ready, as the ready button says it; the server deals.
  NetMessage ready;
  ready.SetCode(kReadyMessage);
  ready.SetSeatBit(client.Play.custom[0].seat);
  ready.SetSubCode(kReadySubCode);
  SendCommand(client, ready);
  ASSERT_TRUE(host.WaitFor([&] { return client.Play.HandInProgress; })) << server->AllLines();
  const std::int32_t hand = client.Play.GameNumber;
  EXPECT_NE(hand, 0);

  server->Command("drop");
  ASSERT_TRUE(server->WaitForLine(host.loop, "dropped the client's link"));
  ASSERT_TRUE(
      server->WaitForLine(host.loop, "recv code=28 reconnect name=player game=" + std::to_string(hand)))
      << server->AllLines();
  ASSERT_TRUE(server->WaitForLine(host.loop, "accepted")) << server->AllLines();
  ASSERT_TRUE(host.WaitFor([&] { return client.Connection.Reconnected && client.Connection.LoggedIn; }));
  EXPECT_TRUE(client.Play.HandInProgress);
  EXPECT_TRUE(host.box.Boxes.empty());

  // The client leads: its turn runs out and it plays; the bots answer.
  ASSERT_TRUE(server->WaitForLine(host.loop, "recv code=7 play seat=")) << server->AllLines();
  ASSERT_TRUE(server->WaitForLine(host.loop, "send code=6 turn actor=1")) << server->AllLines();
  EXPECT_EQ(host.socket.State(), kSockConnected);
}

// A game server on a port above 32767 is reached, directly and through a
// proxy that listens above 32767 too. Both variants run one after the
// other in this one test, as they share the server's port.
TEST_F(SocksProxyTest, ALaunchLineWithPort40000ReachesTheServerOnIt) {
  constexpr int kServerPort = 40000;
  constexpr int kProxyPort = 40001;
  ASSERT_TRUE(PortIsFree(kServerPort)) << "port 40000 of 127.0.0.1 is taken: this test needs it free";
  ASSERT_TRUE(PortIsFree(kProxyPort)) << "port 40001 of 127.0.0.1 is taken: this test needs it free";
  struct Case {
    const char* what;
    bool throughProxy;
  };
  for (const Case& c : {Case{"direct", false}, Case{"through the proxy", true}}) {
    SCOPED_TRACE(c.what);
    host.client.reset();
    proxy.reset();
    server.reset();
    server = StartTableServerOn(host.loop, {"--max-seconds", "60", "--idle-exit", "30"}, kServerPort);
    ASSERT_NE(server, nullptr) << "the table server did not listen on 40000";
    std::string line = "player$secret$127.0.0.1$40000$北京$";
    if (c.throughProxy) {
      proxy = StartMicrosocksOn(host.loop, "", "", kProxyPort);
      ASSERT_NE(proxy, nullptr) << "microsocks did not listen on 40001";
      line = ProxyLaunchLine(kServerPort, kProxyPort);
    }
    host.Start(line);
    ASSERT_TRUE(host.WaitFor([&] { return host.client->Connection.LoggedIn; })) << server->AllLines();
    EXPECT_EQ(host.client->Connection.ServerPort, kServerPort);
    EXPECT_TRUE(host.box.Boxes.empty());
    EXPECT_TRUE(server->WaitForLine(host.loop, "recv code=18 login name=player")) << server->AllLines();
  }
}

}  // namespace
}  // namespace kelmar
