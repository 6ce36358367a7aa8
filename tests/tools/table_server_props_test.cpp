// The table server with props on: the seats allow the client's props, a
// hand's result rows follow the props score of its winning team, and props messages
// go out as the test plug-in reads them.
#include <gtest/gtest.h>

#include "shared/messages/result.h"
#include "shared/messages/seating.h"
#include "table-server/hand_play.h"
#include "table_client_script.h"
#include "test-plugin/props_wire.h"

namespace kelmar {
namespace {

// Byte 255 of a seat description is inverted: 0 allows props and 1 forbids them.
TEST(TableServerProps, TheSeatsAllowPropsOnlyWhenTheyAreOn) {
  for (const bool on : {false, true}) {
    TableConfig config;
    config.PropsOn = on;
    TableCore core(config);
    core.Receive(test::ClientLogin("ann", "secret"));
    const std::vector<NetMessage> seats = test::OfCode(core.TakeOutbox(), kPlayerInfoMessage);
    // Without the count, an empty list would pass the loop below unchecked.
    ASSERT_EQ(seats.size(), 6u);
    for (const NetMessage& seat : seats) EXPECT_EQ(seat.Bytes()[255], on ? 0 : 1);
  }
}

TEST(TableServerProps, SwitchedOnBetweenHandsTheSeatsAreDescribedAgain) {
  TableCore core(TableConfig{});
  core.Receive(test::ClientLogin("ann", "secret"));
  // Discards the descriptions from the login, which had props off, so the six found below can only
  // come from SetProps.
  core.TakeOutbox();
  core.SetProps(true);
  const std::vector<NetMessage> seats = test::OfCode(core.TakeOutbox(), kPlayerInfoMessage);
  ASSERT_EQ(seats.size(), 6u);
  for (const NetMessage& seat : seats) EXPECT_EQ(seat.Bytes()[255], 0);
}

// Plays a whole hand, learns the winning team from the result rows, and then checks the score
// message against it seat by seat.
TEST(TableServerProps, TheResultRowsFollowThePropsScoreOfTheWinners) {
  TableConfig config;
  config.PropsOn = true;
  config.Seed = 3;
  TableCore core(config);
  core.Receive(test::ClientLogin("ann", "secret"));
  core.TakeOutbox();
  const test::ScriptedHand hand = test::PlayOneHand(core);
  ASSERT_TRUE(hand.Finished);

  std::size_t firstRow = 0;
  int rows = 0;
  int winningTeam = -1;
  for (std::size_t i = 0; i < hand.Sent.size(); ++i) {
    if (hand.Sent[i].Code() != kHandResultRow) continue;
    const msg::HandResultRow result = msg::HandResultRow::Parse(hand.Sent[i]);
    // Rows name seats by bit, so bit 4 is seat 2, and TeamOf maps the seat to its team.
    if (result.HandOutcome == 1) winningTeam = TeamOf(SeatFromBit(result.SeatBit));
    // Counts every row but remembers the position of the first one only.
    if (rows++ == 0) firstRow = i;
  }
  ASSERT_EQ(rows, 6);
  // firstRow is unsigned, so at 0 the index firstRow - 1 below would wrap around to a huge number.
  ASSERT_GT(firstRow, 0u);
  // A single score message serves all six seats; the next check places it directly before the
  // rows.
  EXPECT_EQ(test::OfCode(hand.Sent, kPropScoreMessage).size(), 1u);
  const NetMessage& score = hand.Sent[firstRow - 1];
  ASSERT_EQ(score.Code(), kPropScoreMessage) << "the score comes before the first row";
  const props_wire::Score seats = props_wire::ReadPropScore(score.Bytes());
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const bool won = TeamOf(seat) == winningTeam;
    // Each winner gets 500 gold, the prize text and a label made of the nickname and a full-width
    // colon. The losers' entries must be zero and empty, not left out.
    EXPECT_EQ(seats[seat].Gold, won ? 500u : 0u) << seat;
    EXPECT_EQ(seats[seat].Prizes, won ? "鲜花x2" : "") << seat;
    EXPECT_EQ(seats[seat].Label, won ? core.Profile(seat).Nickname + "：" : "") << seat;
  }
}

TEST(TableServerProps, APropsMessageCarriesItsKindAndText) {
  TableCore core(TableConfig{});
  core.Receive(test::ClientLogin("ann", "secret"));
  core.TakeOutbox();
  // The kind goes into one byte and the text into a field of its own; both are read back with the
  // offsets and the reader in props_wire.
  core.SendPropMessage(props_wire::kNotice, "道具到了");
  const std::vector<NetMessage> sent = core.TakeOutbox();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Code(), kPropMessage);
  EXPECT_EQ(sent[0].Bytes()[props_wire::kWhatOffset], props_wire::kNotice);
  EXPECT_EQ(props_wire::ReadText(sent[0].Bytes(), props_wire::kTextOffset, props_wire::kTextSize),
            "道具到了");
}

TEST(PropsWire, ALongTextIsCutBetweenCharactersAndEnded) {
  props_wire::Bytes bytes{};
  // Filling with 0xFF makes both the final zero and any write past the field visible, which a
  // zeroed buffer would hide.
  bytes.fill(0xFF);
  // Six characters of three bytes: the field of 16 holds five and the 0.
  props_wire::WriteText(bytes, 8, 16, "机器人甲乙丙");
  EXPECT_EQ(props_wire::ReadText(bytes, 8, 16), "机器人甲乙");
  // The field covers bytes 8 to 23: five characters take 15 bytes, the zero goes in byte 23, and
  // byte 24 must stay untouched. The sixth character would need 18 bytes, so it is dropped whole.
  EXPECT_EQ(bytes[8 + 15], 0);
  EXPECT_EQ(bytes[8 + 16], 0xFF) << "nothing written past the field";
}

}  // namespace
}  // namespace kelmar
