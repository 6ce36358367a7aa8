/*
 * Runs the real server binary as a child process and talks to it over loopback TCP, with commands
 * on its stdin and checks on its log. The first test plays a login and a deal, breaks the link by
 * command, and reconnects to the same hand on a second link. The second checks that the server
 * exits once its client has gone.
 */
#include "table_server_process.h"

#include <gtest/gtest.h>

#include "table-server/table_core.h"
#include "table_client_script.h"

namespace kelmar {
namespace {

TEST(TableServerProcess, SpeaksOnLoopbackAndFollowsItsScript) {
  test::ServerProcess server(test::kScriptedServerArgs);
  const std::optional<int> port = server.Port();
  ASSERT_TRUE(port.has_value());

  {
    test::Link link(*port);
    ASSERT_TRUE(link.Connected());
    link.Send(test::ClientLogin("ann", "TOPSECRET"));
    const std::uint8_t expected[] = {18, 20, 20, 20, 20, 20, 20, 16};
    for (std::uint8_t code : expected) {
      const std::optional<NetMessage> m = link.Message();
      ASSERT_TRUE(m.has_value());
      EXPECT_EQ(m->Code(), code);
    }

    // The deal arrives in pieces; the bytes are the same.
    server.Command("split 50");
    // Commands and client messages travel on separate channels, so the ready message could
    // overtake the command. Waiting for the log line fixes their order.
    ASSERT_TRUE(server.LogShows("command: split 50"));
    link.Send(test::ClientCommand(16, 1, 1));
    // Message gathers a full 272 bytes before it returns, so pieces on the wire make no difference
    // here.
    const std::optional<NetMessage> ready = link.Message();
    ASSERT_TRUE(ready.has_value());
    EXPECT_EQ(ready->Code(), 23);
    const std::optional<NetMessage> deal = link.Message();
    ASSERT_TRUE(deal.has_value());
    EXPECT_EQ(deal->Code(), 1);
    EXPECT_EQ(deal->GameNumber(), kFirstGameNumber);
    EXPECT_TRUE(server.LogShows("send code=1 deal seat=0"));
    const std::optional<NetMessage> turn = link.Message();
    ASSERT_TRUE(turn.has_value());
    EXPECT_EQ(turn->Code(), 6);
    EXPECT_EQ(turn->U8(11), 1) << "the client leads";

    server.Command("garbage 300");
    // Every earlier message has to be read by now, or these 300 bytes would begin with the rest of
    // one.
    const std::optional<std::string> garbage = link.Bytes(300);
    ASSERT_TRUE(garbage.has_value());
    EXPECT_EQ(*garbage, std::string(300, '\xFF'));

    server.Command("drop");
    EXPECT_TRUE(link.Closed());
  }

  // The same process still holds the hand dealt before the drop, so the request names that hand's
  // number.
  test::Link again(*port);
  ASSERT_TRUE(again.Connected());
  NetMessage request = test::ClientLogin("ann", "TOPSECRET");
  request.SetCode(28);
  request.SetServerToken(kServerToken);
  request.SetGameNumber(kFirstGameNumber);
  again.Send(request);
  const std::optional<NetMessage> reply = again.Message();
  ASSERT_TRUE(reply.has_value());
  EXPECT_EQ(reply->Code(), 29);
  EXPECT_EQ(reply->U8(15), 1);
  const std::optional<NetMessage> turnAgain = again.Message();
  ASSERT_TRUE(turnAgain.has_value());
  EXPECT_EQ(turnAgain->Code(), 6);
  EXPECT_EQ(turnAgain->U8(11), 1);

  server.Command("quit");
  EXPECT_EQ(server.WaitExit(), 0);
  // Read after the exit, because Log reads until stderr ends or its wait runs out.
  const std::string& log = server.Log();
  EXPECT_NE(log.find("recv code=18 login name=ann"), std::string::npos);
  EXPECT_NE(log.find("(split 50)"), std::string::npos);
  EXPECT_NE(log.find("recv code=28 reconnect"), std::string::npos);
  // The ticket was sent twice, in the login and in the reconnect.
  EXPECT_EQ(log.find("TOPSECRET"), std::string::npos);
}

TEST(TableServerProcess, EndsWhenItsClientEnds) {
  test::ServerProcess server({"--port", "0", "--exit-after-client", "--max-seconds", "60"});
  const std::optional<int> port = server.Port();
  ASSERT_TRUE(port.has_value());
  {
    test::Link link(*port);
    ASSERT_TRUE(link.Connected());
    link.Send(test::ClientLogin("bob", "x"));
    // Receiving a message proves that the server took the client on before the link closes at the
    // end of this block.
    ASSERT_TRUE(link.Message().has_value());
  }
  // The wait is 10 seconds and --max-seconds is 60, so the time limit cannot be what ends the
  // server here. Death by a signal would give a negative number.
  EXPECT_EQ(server.WaitExit(), 0);
}

}  // namespace
}  // namespace kelmar
