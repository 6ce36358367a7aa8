/*
 * Plays whole hands through a table core with the scripted client and checks the messages that
 * come out. Login comes first and its replies are drained, so each ScriptedHand holds the traffic
 * of one hand alone. One test reads a hand's turns and result rows in detail for several seeds and
 * client seats. The other keeps a single core over four hands, because the lead, the round and the
 * game number carry over from hand to hand.
 */
#include <gtest/gtest.h>

#include <set>

#include "shared/messages/result.h"
#include "shared/messages/table.h"
#include "table-server/deck.h"
#include "table-server/hand_play.h"
#include "table_client_script.h"

namespace kelmar {
namespace {

// The seed fixes the deal; the client seat decides which hand the script plays, the bots taking
// the other five.
struct HandCase {
  std::uint32_t Seed;
  int ClientSeat;
};

class TableServerFullHand : public ::testing::TestWithParam<HandCase> {};

TEST_P(TableServerFullHand, EndsWithSixWellFormedResultRows) {
  TableConfig config;
  config.Seed = GetParam().Seed;
  config.ClientSeat = GetParam().ClientSeat;
  TableCore core(config);
  core.Receive(test::ClientLogin("ann", "secret"));
  core.TakeOutbox();

  const test::ScriptedHand hand = test::PlayOneHand(core);
  ASSERT_TRUE(hand.Finished);
  // The script removes its own plays from the dealt cards and compares the rest with the core's
  // hand at every own turn, so a deal or play the two sides understood differently shows here.
  EXPECT_TRUE(hand.HandAgreed);

  // Everything between the deal and the rows is turns; the rows come last,
  // one per seat, after a turn that ends the hand.
  std::size_t firstRow = 0;
  while (firstRow < hand.Sent.size() && hand.Sent[firstRow].Code() != 9) ++firstRow;
  ASSERT_LT(firstRow, hand.Sent.size());
  // Six rows must fit from firstRow on, since the loop below indexes that far.
  ASSERT_GE(hand.Sent.size(), firstRow + 6);
  EXPECT_EQ(hand.Sent[firstRow - 1].Code(), 6);
  const msg::Turn lastTurn = msg::Turn::Parse(hand.Sent[firstRow - 1]);
  EXPECT_EQ(lastTurn.TrickState, kTrickHandOver);
  EXPECT_GT(lastTurn.PlayedCount, 0) << "the hand ends with a play";

  // Collects the cards of all turns first and then those left in the result rows; together they
  // must make up the deck again.
  std::vector<CardValue> seen;
  for (std::size_t i = 0; i < firstRow; ++i) {
    if (hand.Sent[i].Code() != 6) continue;
    const msg::Turn turn = msg::Turn::Parse(hand.Sent[i]);
    const std::vector<CardValue> played = CardsOf(turn.Cards, turn.PlayedCount);
    seen.insert(seen.end(), played.begin(), played.end());
    EXPECT_EQ(turn.PlayType, turn.PlayedCount) << "a play's type is its card count";
  }

  // Sets make repeats visible: six rows fill six entries only if no seat and no place occurs
  // twice.
  std::set<int> seatBits, places;
  std::array<int, 2> teamCardsLeft{};
  int winningTeam = -1;
  for (int r = 0; r < 6; ++r) {
    ASSERT_EQ(hand.Sent[firstRow + r].Code(), 9);
    const msg::HandResultRow row = msg::HandResultRow::Parse(hand.Sent[firstRow + r]);
    const int seat = SeatFromBit(row.SeatBit);
    seatBits.insert(row.SeatBit);
    places.insert(row.Place);
    const int left = row.CardsLeft;
    ASSERT_LE(left, 9);
    teamCardsLeft[TeamOf(seat)] += left;
    const std::vector<CardValue> leftCards = CardsOf(row.LeftCards, row.CardsLeft);
    seen.insert(seen.end(), leftCards.begin(), leftCards.end());
    // Slots past CardsLeft must be blank: with 2 cards left, slots 2 to 8 equal a default
    // WireCard.
    for (int k = left; k < 9; ++k) EXPECT_EQ(row.LeftCards[static_cast<std::size_t>(k)], WireCard{});
    EXPECT_EQ(row.BaseStake, 100u);
    EXPECT_EQ(row.CoinKind, msg::HandResultRow::kCountedInCoins);
    EXPECT_GE(row.LevelNumber, 1);
    EXPECT_LE(row.LevelNumber, 40);
    EXPECT_EQ(row.FinalSign, row.HandOutcome == 1 ? 1 : 0) << "winners gain, losers lose";
    EXPECT_EQ(row.FinalAmount, 100u);
    EXPECT_EQ(row.RoundOutcome, 0) << "the round goes on after its first hand";
    if (row.HandOutcome == 1) winningTeam = TeamOf(seat);
  }
  EXPECT_EQ(seatBits, (std::set<int>{1, 2, 4, 8, 16, 32}));
  EXPECT_EQ(places, (std::set<int>{1, 2, 3, 4, 5, 6}));
  // -1 remains if no row reports a win; the assertion stops the test before it is used as an
  // index.
  ASSERT_GE(winningTeam, 0);
  EXPECT_EQ(teamCardsLeft[winningTeam], 0) << "the winning team has played out";
  // The teams are numbered 0 and 1, so 1 - winningTeam is the losing one, which must still hold
  // cards when the hand ends.
  EXPECT_GT(teamCardsLeft[1 - winningTeam], 0);

  // Every card was played once or is still held: nothing was made up.
  std::set<CardValue> distinct;
  for (CardValue card : seen) distinct.insert(DeckIdentity(card));
  // Both counts are needed: a card played twice while another vanished would leave seen at 54 but
  // distinct at 53.
  EXPECT_EQ(seen.size(), 54u);
  EXPECT_EQ(distinct.size(), 54u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TableServerFullHand,
                         ::testing::Values(HandCase{1, 0}, HandCase{2, 0}, HandCase{3, 3}, HandCase{4, 5},
                                           HandCase{5, 1}, HandCase{1234, 2}, HandCase{99999, 0},
                                           HandCase{0xDEADBEEF, 4}));

// The fourth hand is there to show that the state after a finished round starts afresh: the round
// is over after hand 2, counted from 0, and not after hand 3.
TEST(TableServerRound, ThreeHandsMakeARoundAndTheLeadMovesOn) {
  TableConfig config;
  config.Seed = 42;
  config.ClientSeat = 2;
  TableCore core(config);
  core.Receive(test::ClientLogin("ann", "secret"));
  core.TakeOutbox();
  for (int h = 0; h < 4; ++h) {
    const test::ScriptedHand hand = test::PlayOneHand(core);
    ASSERT_TRUE(hand.Finished) << "hand " << h;
    const std::vector<NetMessage> turns = test::OfCode(hand.Sent, 6);
    ASSERT_FALSE(turns.empty());
    const msg::Turn first = msg::Turn::Parse(turns.front());
    // The lead moves one seat per hand, also across the round's end: seats 2, 3, 4 and 5 lead,
    // with bits 4, 8, 16 and 32.
    EXPECT_EQ(first.NextSeatBit, 1u << ((2 + h) % 6)) << "hand " << h;
    EXPECT_EQ(first.TrickState, kTrickLead);
    const std::vector<NetMessage> rows = test::OfCode(hand.Sent, 9);
    ASSERT_EQ(rows.size(), 6u);
    const bool roundOver = h == 2;
    // All six rows of a hand must agree on whether the round is over.
    for (const NetMessage& row : rows) {
      EXPECT_EQ(msg::HandResultRow::Parse(row).RoundOutcome != 0, roundOver) << "hand " << h;
    }
    // The next hand's start information says whether leaving is free now.
    const std::vector<NetMessage> status = test::OfCode(hand.Sent, 16);
    // PlayOneHand stops once the core awaits the next ready, so the status must already have been
    // sent by then, exactly once per hand.
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(msg::TableStatus::Parse(status[0]).RoundFinished, roundOver ? 1 : 0);
    EXPECT_EQ(test::OfCode(hand.Sent, 23).size(), 6u) << "the client's ready and five bots'";
    // The game number rises by one per hand and does not restart with the new round: hand 3 has
    // kFirstGameNumber + 3.
    EXPECT_EQ(test::OfCode(hand.Sent, 1).at(0).GameNumber(), kFirstGameNumber + h);
  }
}

}  // namespace
}  // namespace kelmar
