#include <gtest/gtest.h>

#include "table-server/table_core.h"
#include "table_client_script.h"
#include "table_server_process.h"

namespace kelmar {
namespace {

// For a client without a ready button: the command deals as the ready
// message would, and only between hands.
TEST(TableServerProcess, DealCommandStartsAHandAsTheReadyMessageWould) {
  test::ServerProcess server(test::kScriptedServerArgs);
  const std::optional<int> port = server.Port();
  ASSERT_TRUE(port.has_value());
  test::Link link(*port);
  ASSERT_TRUE(link.Connected());
  link.Send(test::ClientLogin("ann", "ticket"));
  for (int k = 0; k < 8; ++k) ASSERT_TRUE(link.Message().has_value());

  server.Command("deal");
  for (std::uint8_t code : {std::uint8_t{23}, std::uint8_t{1}, std::uint8_t{6}}) {
    const std::optional<NetMessage> m = link.Message();
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->Code(), code);
  }
  server.Command("deal");
  EXPECT_TRUE(server.LogShows("ready ignored"));

  server.Command("quit");
  EXPECT_EQ(server.WaitExit(), 0);
}

// Held deals keep the table between hands: the ready is answered, and only
// the command deals.
TEST(TableServerDeal, HeldDealsWaitForTheCommand) {
  TableConfig config;
  config.HoldDeals = true;
  TableCore core(config);
  core.Receive(test::ClientLogin("ann", "secret"));
  core.TakeOutbox();
  core.Receive(test::ClientCommand(16, 1, 1));
  std::vector<NetMessage> sent = core.TakeOutbox();
  EXPECT_EQ(test::OfCode(sent, 23).size(), 1u);
  EXPECT_TRUE(test::OfCode(sent, 1).empty());
  EXPECT_EQ(core.Hand(), nullptr);
  core.DealAsIfReady();
  EXPECT_EQ(test::OfCode(core.TakeOutbox(), 1).size(), 1u);
  EXPECT_NE(core.Hand(), nullptr);
}

}  // namespace
}  // namespace kelmar
