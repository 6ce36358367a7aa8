// The client's handshake against our own scripted proxy over real sockets:
// a refusal at each step, replies that come a byte at a time, and a proxy
// that falls silent.
#include "scripted_proxy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "transport/proxy.h"
#include "host_client.h"
#include "loopback_peers.h"

namespace kelmar {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(ScriptedProxyTest, ARefusalAtEachStepShowsItsMessageAndClosesTheLink) {
  struct Case {
    const char* what;
    ProxyScript script;
    std::size_t requests;
    const char* text;
  };
  ProxyScript method;
  method.MethodReply = {5, 255};
  ProxyScript login;
  login.MethodReply = {5, 2};
  login.LoginReply = {1, 1};
  ProxyScript connect;
  connect.ConnectReply = {5, 5, 0, 1, 0, 0, 0, 0, 0, 0};
  for (const Case& c :
       {Case{"method", method, 1, "请求代理失败！"}, Case{"login", login, 2, "代理服务器用户验证失败！"},
        Case{"connect", connect, 2, "通过代理连接主站失败！"}}) {
    SCOPED_TRACE(c.what);
    HostClient host;
    ScriptedProxy proxy(c.script);
    ASSERT_NE(proxy.Port(), 0);
    host.Start(ProxyLaunchLine(8000, proxy.Port(), "kelmar", "s3cret"));
    ASSERT_TRUE(host.WaitFor([&] { return !host.box.Boxes.empty(); }));
    EXPECT_EQ(host.box.Boxes[0].Text, c.text);
    EXPECT_EQ(proxy.Requests().size(), c.requests);
    EXPECT_EQ(host.socket.State(), kSockClosed);
    EXPECT_EQ(proxy.Relayed(), 0);
    host.loop.Sleep(100);
    host.loop.DoEvents();
    EXPECT_EQ(host.box.Boxes.size(), 1u);
  }
}

TEST(ScriptedProxyTest, RepliesThatComeAByteAtATimeStillLeadToTheLogin) {
  struct Case {
    const char* what;
    Bytes connectReply;
  };
  const Case cases[] = {
      {"ipv4 bound address", {5, 0, 0, 1, 127, 0, 0, 1, 0x1F, 0x40}},
      {"domain bound address", {5, 0, 0, 3, 9, 'l', 'o', 'c', 'a', 'l', 'h', 'o', 's', 't', 0x1F, 0x40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HostClient host;
    int serverPort = 0;
    const auto server = StartTableServer(host.loop, {"--max-seconds", "60"}, serverPort);
    ASSERT_NE(server, nullptr);
    ProxyScript script;
    script.MethodReply = {5, 2};
    script.ConnectReply = c.connectReply;
    script.ChunkSize = 1;
    ScriptedProxy proxy(script);
    ASSERT_NE(proxy.Port(), 0);
    host.Start(ProxyLaunchLine(serverPort, proxy.Port(), "kelmar", "s3cret"));
    ASSERT_TRUE(host.WaitFor([&] { return host.client->Connection.LoggedIn; })) << server->AllLines();
    EXPECT_EQ(proxy.Relayed(), 1);
    EXPECT_TRUE(host.box.Boxes.empty());
    ASSERT_EQ(proxy.Requests().size(), 3u);
    EXPECT_EQ(proxy.Requests()[0], (Bytes{5, 2, 0, 2}));
    EXPECT_EQ(proxy.Requests()[1],
              (Bytes{1, 6, 'k', 'e', 'l', 'm', 'a', 'r', 6, 's', '3', 'c', 'r', 'e', 't'}));
    EXPECT_EQ(proxy.Requests()[2],
              (Bytes{5, 1, 0, 1, 127, 0, 0, 1, static_cast<std::uint8_t>(serverPort >> 8),
                     static_cast<std::uint8_t>(serverPort & 0xFF)}));
  }
}

TEST(ScriptedProxyTest, ASilentProxyFailsItsStepAtTheLimitAndTheClientAnswersMeanwhile) {
  HostClient host;
  ProxyScript script;
  script.ConnectReply = {};
  ScriptedProxy proxy(script);
  ASSERT_NE(proxy.Port(), 0);
  host.Start(ProxyLaunchLine(8000, proxy.Port()));
  ASSERT_TRUE(host.WaitFor([&] { return proxy.Requests().size() == 2; }));

  // The lobby asks for the client's state and is answered while the proxy
  // keeps it waiting.
  host.windows.Delivered.clear();
  host.windows.Deliver(host.client->Main().Caption, WindowMessageKind::Posted, LobbyMsgInHand,
                       HostClient::kLobbyPid);
  ASSERT_TRUE(host.WaitFor([&] {
    for (const auto& d : host.windows.Delivered) {
      if (d.Caption == "Wendrowe" && d.Message.Msg == LobbyMsgIdle) return true;
    }
    return false;
  }));
  EXPECT_TRUE(host.box.Boxes.empty());

  ASSERT_TRUE(host.WaitFor([&] { return !host.box.Boxes.empty(); }, kProxyReplyWaitSeconds + 20));
  EXPECT_EQ(host.box.Boxes[0].Text, "通过代理连接主站失败！");
  EXPECT_EQ(host.socket.State(), kSockClosed);
  EXPECT_FALSE(host.client->Transport.ProxyDone);
}

}  // namespace
}  // namespace kelmar
