// The result rows of a hand as the dispatcher passes them on, and the coin
// messages outside a hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "connection/pump.h"
#include "dispatch_fixture.h"
#include "view/score_forms.h"

namespace kelmar {
namespace {

class ResultRowsTest : public DispatchFixture {
 protected:
  // The seat travels as a single bit, so seat 3 is sent as 8. The second argument also differs by
  // seat, which makes each row distinct and lets a held row be compared with Row(5).
  NetMessage Row(int seat) {
    NetMessage row = ServerMsg(kHandResultRow, static_cast<std::uint16_t>(0x0900 + seat));
    row.SetSeatBit(static_cast<std::uint8_t>(1 << seat));
    return row;
  }
};

// With no plug-in there is no show to wait for, so each row goes straight to the board. The checks
// inside the loop run after every row, the ones behind it once the sixth has closed the hand.
TEST_F(ResultRowsTest, WithoutThePluginEveryRowIsShownAtOnceAndTheHandEndsAtTheSixth) {
  client->Connection.HeldPropCommand[0].SetCode(kPropCommand);
  client->Play.HandInProgress = true;
  Score& score = client->Get<Score>();
  for (int seat = 0; seat < kSeatCount; ++seat) {
    SCOPED_TRACE(seat);
    // The board keeps two lists for a seat, the second six places after the first. Both get an old
    // line, so emptying just one of them is noticed.
    score.State[seat].AddItem("old");
    score.State[seat + 6].AddItem("old");
    Form().cardImage3[2].Visible = true;
    client->Connection.HandOver = seat > 0;  // the board clears it at the sixth
    Dispatch(Row(seat));
    // Each row empties the board's lists; the sixth draws the board.
    if (seat < 5) {
      EXPECT_EQ(score.State[seat].ListCount() + score.State[seat + 6].ListCount(), 0);
    }
    EXPECT_FALSE(Form().cardImage3[2].Visible);
    EXPECT_FALSE(client->Play.HandInProgress);
    EXPECT_EQ(client->Connection.SeatedCount, 0);
    // The command was stored once before the loop, so the first row is the one that shows it being
    // emptied and both props armed.
    if (seat == 0) {
      EXPECT_TRUE(client->Connection.HeldPropArmed1);
      EXPECT_TRUE(client->Connection.HeldPropArmed2);
      EXPECT_EQ(client->Connection.HeldPropCommand[0], NetMessage{});
    }
  }
  // All six reached the board: it has ended the hand.
  EXPECT_EQ(client->Table.ResultRowCount, 0);
  // The sixth row sets the row count back to 0 and counts the hand, so 0 here does not mean that
  // no row came.
  EXPECT_EQ(client->Table.HandsPlayed, 1);
  EXPECT_FALSE(client->Table.ScoreStepPending);
}

TEST_F(ResultRowsTest, WithoutThePluginTheSixthRowIsNeverShownASecondTime) {
  client->Social.PropPolling = true;  // left on by a plug-in that has stopped
  for (int seat = 0; seat < kSeatCount; ++seat) Dispatch(Row(seat));
  ASSERT_EQ(client->Table.HandsPlayed, 1);
  // The timer has to run for the ticks to reach the pump. Over ten of them its score step could
  // show the sixth row again, which would count a second hand.
  Form().TimerBong.Enabled = true;
  loop.Advance(10 * kTickMs);
  EXPECT_EQ(client->Table.HandsPlayed, 1);
  EXPECT_EQ(client->Table.ResultRowCount, 0);
}

// Five rows are shown at once. The sixth is stored in HeldResultRow with ScoreStepPending raised,
// and the hand is not counted until the pump has shown that row.
TEST_F(ResultRowsTest, WithThePluginRunningTheSixthRowWaitsForItsShow) {
  RecordingPlugin& plugin = RunPlugin();
  // Old text that has to be gone by the time the sixth row is held.
  client->Social.ScoreInfoLines[2] = "stale";
  for (int seat = 0; seat < kSeatCount; ++seat) Dispatch(Row(seat));
  EXPECT_EQ(client->Table.ResultRowCount, 5);
  EXPECT_EQ(client->Table.HandsPlayed, 0);
  EXPECT_EQ(plugin.showEnds, 1);
  EXPECT_TRUE(client->Table.ScoreStepPending);
  EXPECT_EQ(client->Table.PropShowPhase, PropShow::RowHeld);
  EXPECT_EQ(client->Table.HeldResultRow, Row(5));
  EXPECT_TRUE(client->Social.ScoreInfoLines[2].empty());
  // The pump's score step shows it once the show is over.
  client->Social.PropPolling = true;
  Form().TimerBong.Enabled = true;
  loop.Advance(2 * kTickMs);
  EXPECT_EQ(client->Table.HandsPlayed, 1);
  EXPECT_FALSE(client->Table.ScoreStepPending);
}

// The six players are seated with the own seat at 0, so absolute and relative seat numbers agree.
// The balances used below are 10000 for p0, 40000 for p3 and 60000 for p5.
class CoinsTest : public DispatchFixture {
 protected:
  void SetUp() override {
    DispatchFixture::SetUp();
    SeatTable(0);
  }
  // Byte 16 is the sign, where 0 adds and the other values used here subtract. The amount takes
  // bytes 17 to 24, low byte first, and the account starts at 25.
  static NetMessage Coins(std::uint8_t code, std::uint8_t sign, std::uint64_t amount,
                          std::string_view account = "") {
    NetMessage msg = ServerMsg(code);
    msg.SetU8(16, sign);
    msg.SetU64LE(17, amount);
    PutBytes(msg, 25, account);
    return msg;
  }
};

TEST_F(CoinsTest, TheOwnCoinsGoUpAndDownButNeverBelowZero) {
  struct OwnCase {
    std::uint8_t Sign;
    std::uint64_t Amount;
    double Coins;
    const char* Caption;
  };
  // Seat 0 starts with 10000.
  for (const OwnCase& c :
       {OwnCase{0, 5000, 15000, "15000金币"}, OwnCase{1, 2000, 13000, "13000金币"},
        OwnCase{7, 99999, 0, "0金币"}, OwnCase{0, 1ull << 40, 1099511627776.0, "1099511627776金币"}}) {
    SCOPED_TRACE(c.Caption);
    Dispatch(Coins(kOwnCoinsMessage, c.Sign, c.Amount));
    EXPECT_EQ(client->Connection.Players[0].Coins, c.Coins);
    EXPECT_EQ(Form().Cash[0].Caption, c.Caption);
  }
}

// More is taken from p2 than the seat has, so the balance stops at 0 for other players too.
TEST_F(CoinsTest, AnotherPlayersCoinsFindTheSeatByAccount) {
  Dispatch(Coins(kPlayerCoinsMessage, 1, 100000, "p2"));
  EXPECT_EQ(client->Connection.Players[2].Coins, 0);
  EXPECT_EQ(Form().Cash[2].Caption, "0金币");
  Dispatch(Coins(kPlayerCoinsMessage, 0, 1, "p5"));
  EXPECT_EQ(Form().Cash[5].Caption, "60001金币");
  // The own account and an unknown one change nothing.
  Dispatch(Coins(kPlayerCoinsMessage, 0, 1, "p0"));
  Dispatch(Coins(kPlayerCoinsMessage, 0, 1, "nobody"));
  EXPECT_EQ(client->Connection.Players[0].Coins, 10000);
  EXPECT_EQ(Form().Cash[0].Caption, "10000金币");
}

TEST_F(CoinsTest, AnAccountOfDoubleByteCharactersMayEndInTheByteAfterItsField) {
  NetMessage msg = Coins(kPlayerCoinsMessage, 0, 7);
  client->Connection.Players[3].Account = std::string(16, 'x') + "中";
  // Sixteen letters fill bytes 25 to 40, and D6 D0, the GBK form of the last character, follow at
  // 41 and 42. Reading one byte less would split that character and the account would match no
  // seat.
  PutBytes(msg, 25, std::string(16, 'x'));
  msg.SetU8(41, 0xD6);
  msg.SetU8(42, 0xD0);
  Dispatch(msg);
  EXPECT_EQ(client->Connection.Players[3].Coins, 40007);
}

}  // namespace
}  // namespace kelmar
