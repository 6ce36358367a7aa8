// The table server's own rows after real hands: the board shows what the
// server decided for each seat, and the round's end after its third hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch_fixture.h"
#include "shared/messages/result.h"
#include "tools/table_client_script.h"
#include "view/score_forms.h"

namespace kelmar {
namespace {

// Joins a real TableCore to the client under test: the core plays the hand, and its result rows go
// through the client's ordinary dispatch. The rows are returned so that a test can compare the
// boards with what the server sent.
class ServerRowsTest : public DispatchFixture {
 protected:
  // Plays a hand on the server and hands its rows to the client; returns them.
  std::vector<NetMessage> PlayHand(TableCore& core) {
    const test::ScriptedHand hand = test::PlayOneHand(core);
    EXPECT_TRUE(hand.Finished);
    std::vector<NetMessage> rows = test::OfCode(hand.Sent, kHandResultRow);
    for (const NetMessage& row : rows) Dispatch(row);
    return rows;
  }
};

// Expected texts are worked out from each parsed row, so the test holds whoever wins.
TEST_F(ServerRowsTest, ARoundOfThreeHandsEndsWithTheServersTotals) {
  TableConfig config;
  // A fixed seed, so that a failure can be repeated with the same hands.
  config.Seed = 7;
  TableCore core(config);
  core.Receive(test::ClientLogin("ann", "secret"));
  // The player messages seat the client; without them the rows would have no players to be matched
  // with.
  for (const NetMessage& m : test::OfCode(core.TakeOutbox(), kPlayerInfoMessage)) Dispatch(m);
  ASSERT_EQ(client->Play.custom[0].seat, 1);

  std::array<double, kSeatCount> coins{};
  for (int hand = 1; hand <= 3; ++hand) {
    SCOPED_TRACE(hand);
    // Coins are read before the hand because the rows change them; a loss of 100 from 60 coins
    // must give 0, not -40.
    for (int s = 0; s < kSeatCount; ++s) coins[s] = client->Connection.Players[s].Coins;
    const std::vector<NetMessage> rows = PlayHand(core);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(client->Table.HandsPlayed, hand);
    for (const NetMessage& raw : rows) {
      const msg::HandResultRow row = msg::HandResultRow::Parse(raw);
      const int s = SeatFromBit(row.SeatBit);
      Score& board = client->Get<Score>();
      EXPECT_EQ(board.State[s].List(1), "玩家获第 " + std::to_string(row.Place) + " 名");
      EXPECT_EQ(board.State[s].List(2), row.HandOutcome == 1 ? "  本盘赢" : "  本盘输");
      const double change = row.FinalSign == 1 ? 100.0 : -100.0;
      EXPECT_DOUBLE_EQ(client->Connection.Players[s].Coins, std::max(0.0, coins[s] + change));
      if (s > 0) {
        EXPECT_EQ(client->Play.custom[s].CardsHeld, row.CardsLeft);
      }
      if (hand == 3) {
        ASSERT_NE(row.RoundOutcome, 0);
        EXPECT_EQ(board.State[s].List(6), row.RoundOutcome == 1 ? "本局获胜" : "本局落败");
        // The round's end adds one final score of 100 to an empty total, so three hands give 100
        // and not 300.
        const std::string& total = client->Get<Hero>().sunScore[s].Caption;
        EXPECT_EQ(total, row.FinalSign == 1 ? "100" : "-100");
      } else {
        EXPECT_EQ(row.RoundOutcome, 0);
      }
    }
  }
  EXPECT_TRUE(client->Connection.RoundFinished);
  // The blank fourth line stands level with the round's score in the seats' lists.
  EXPECT_EQ(client->Get<Hero>().Num.Items(), (std::vector<std::string>{"     1", "     2", "     3", ""}));
}

}  // namespace
}  // namespace kelmar
