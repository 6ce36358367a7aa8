// The board of a finished hand: six rows, one per seat, fill the score board,
// the hand list, the seats' coins and levels, start the ready countdown and
// keep the hand in the hand-history file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "connection/connection.h"
#include "dispatch_fixture.h"
#include "platform/forms/raise.h"
#include "support/result_rows.h"
#include "table/table.h"
#include "view/score_forms.h"

namespace kelmar {
namespace {

using test::AllSeats;
using test::HandOutcomes;
using test::SeatOutcome;
using test::SixResultRows;
using Lines = std::vector<std::string>;

// Gives each test its own program folder on disk, since a finished hand writes its history there,
// and a seated table. Tests complete a hand with PlayHand, or dispatch single rows themselves when
// the number or order of the rows matters.
class ResultBoardTest : public DispatchFixture {
 protected:
  void SetUp() override {
    DispatchFixture::SetUp();
    folder = std::filesystem::temp_directory_path() /
             ("kelmar-board-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that broke off may have left files under the same process id and name; an old history
    // file would make the check for a saved hand pass by itself.
    std::filesystem::remove_all(folder);
    // The name of a parameterised test contains a slash, so the path can be more than one level
    // deep and the parents have to be made as well.
    std::filesystem::create_directories(folder);
    client->Connection.ProgramFolder = folder.string();
    // The history file goes to this folder, so the folder is entered among the writable ones
    // before a hand ends.
    files.WritableFolders.insert(folder.string());
    SeatTable(0);  // relative seats are the server's seats
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Sends one row for each of the six seats, in seat order. The sixth row is what draws the board,
  // so when this returns the hand has been shown and the row count is back at 0.
  void PlayHand(const HandOutcomes& outcomes, std::uint32_t baseStake = 100) {
    for (const NetMessage& row : SixResultRows(outcomes, baseStake)) Dispatch(row);
  }

  Score& Board() { return client->Get<Score>(); }
  Hero& List() { return client->Get<Hero>(); }
  std::string HistoryFile() const { return (folder / "info.qv").string(); }

  std::filesystem::path folder;
};

// What one seat's row puts on the boards, the seat starting with 40000 coins
// (30000 in the coin-floor case) and no tallies.
struct BoardCase {
  const char* Name;
  SeatOutcome Outcome;
  double CoinsBefore;
  // Expected lines of State[seat]; Lower is State[seat + 6], and Grade is the seat's list on the
  // hand list.
  Lines Upper;
  Lines Lower;
  Lines Grade;
  // The coins after the hand, as a full amount; Wins and Losses below are the changes to the
  // player's counts.
  double Coins;
  int Wins;
  int Losses;
  std::string Total;  // sunScore; "" while the round goes on
  std::string Cash;
};

const std::string kStake = "房间底金：100金币";
const std::string kPlace = "玩家获第 1 名";

// Final moves the coins and Total appears in the upper list's first total line: RoundLost goes
// from 40000 to 39700 by Final 300, while that line shows 500. CoinsNeverGoBelowZero would reach
// 50 - 80 = -30 and stops at 0. With sign 2 the texts take the minus forms, yet neither the coins
// nor the player's Losses change, although the lower list counts the lost hand.
const BoardCase kBoardCases[] = {
    {"WonInsideARound",
     {.Hand = 1, .FinalSign = 1, .Final = 100},
     40000,
     {kStake, kPlace, "  本盘赢"},
     {"胜：1盘", "平：0盘", "输：0盘"},
     {"     赢"},
     40100,
     1,
     0,
     "",
     "40100金币"},
    {"LostInsideARound",
     {.Hand = 2, .FinalSign = 0, .Final = 100},
     40000,
     {kStake, kPlace, "  本盘输"},
     {"胜：0盘", "平：0盘", "输：1盘"},
     {"     输"},
     39900,
     0,
     1,
     "",
     "39900金币"},
    {"CoinsNeverGoBelowZero",
     {.Hand = 2, .FinalSign = 0, .Final = 80, .CoinKind = 2},
     50,
     {kStake, kPlace, "  本盘输"},
     {"胜：0盘", "平：0盘", "输：1盘"},
     {"     输"},
     0,
     0,
     1,
     "",
     "0金条"},
    {"ADrawMovesNoCoins",
     {.Hand = 0, .FinalSign = 0, .Final = 0},
     40000,
     {kStake, kPlace, "  本盘平"},
     {"胜：0盘", "平：1盘", "输：0盘"},
     {"     平"},
     40000,
     0,
     0,
     "",
     "40000金币"},
    {"AnOutcomeOfNoKindAddsNoLine",
     {.Hand = 7, .FinalSign = 0, .Final = 0},
     40000,
     {kStake, kPlace},
     {"胜：0盘", "平：0盘", "输：0盘"},
     {},
     40000,
     0,
     0,
     "",
     "40000金币"},
    {"RoundWon",
     {.Hand = 1, .Round = 1, .FinalSign = 1, .Final = 300, .TotalSign = 1, .Total = 500, .Text = "本局获胜"},
     40000,
     {kStake, kPlace, "  本盘赢", "总分：500金币", "-----------", "", "本局获胜", "", "总分：300金币",
      "  本局赢"},
     {"胜：1盘", "平：0盘", "输：0盘", "本局最终分：300金币"},
     {"     赢", "     300"},
     40300,
     1,
     0,
     "300",
     "40300金币"},
    {"RoundLost",
     {.Hand = 2, .Round = 2, .FinalSign = 0, .Final = 300, .TotalSign = 0, .Total = 500, .Text = "本局落败"},
     40000,
     {kStake, kPlace, "  本盘输", "总分：- 500金币", "-----------", "", "本局落败", "", "总分：- 300金币",
      "  本局输"},
     {"胜：0盘", "平：0盘", "输：1盘", "总分：- 300金币"},
     {"     输", "     -300"},
     39700,
     0,
     1,
     "-300",
     "39700金币"},
    {"RoundOverOfNoKindWithATotalOfNothing",
     {.Hand = 0, .Round = 3, .FinalSign = 0, .Final = 0, .TotalSign = 0, .Total = 0},
     40000,
     {kStake, kPlace, "  本盘平", "总分： 0金币", "-----------", "", "", "", "总分：- 0金币"},
     {"胜：0盘", "平：1盘", "输：0盘", "总分：- 0金币"},
     {"     平", "     -0"},
     40000,
     0,
     0,
     "0",
     "40000金币"},
    {"SignTwoAtARoundsEndTakesTheMinusFormsAndMovesNoCoins",
     {.Hand = 2, .Round = 2, .FinalSign = 2, .Final = 300, .TotalSign = 2, .Total = 300},
     40000,
     {kStake, kPlace, "  本盘输", "总分：- 300金币", "-----------", "", "", "", "总分：- 300金币",
      "  本局输"},
     {"胜：0盘", "平：0盘", "输：1盘", "总分：- 300金币"},
     {"     输", "     -300"},
     40000,
     0,
     0,
     "-300",
     "40000金币"},
};

class ResultBoardCases : public ResultBoardTest, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(ResultBoardCases, OneSeatsRowFillsItsColumnsAndCoins) {
  const BoardCase& c = GetParam();
  constexpr int kSeat = 3;
  client->Connection.Players[kSeat].Coins = c.CoinsBefore;
  // The seated player may already have wins and losses, so the test compares differences.
  const int winsBefore = client->Connection.Players[kSeat].Wins;
  const int lossesBefore = client->Connection.Players[kSeat].Losses;
  // All six seats get the same outcome, seat 0 among them, so Round also ends the round for the
  // client's own seat.
  PlayHand(AllSeats(c.Outcome));

  EXPECT_EQ(Board().State[kSeat].Items(), c.Upper);
  // State holds two lists per seat: 0 to 5 are the upper ones and 6 to 11 the lower, so seat 3 has
  // 3 and 9.
  EXPECT_EQ(Board().State[kSeat + 6].Items(), c.Lower);
  EXPECT_EQ(List().Grade[kSeat].Items(), c.Grade);
  EXPECT_EQ(List().sunScore[kSeat].Caption, c.Total);
  EXPECT_DOUBLE_EQ(client->Connection.Players[kSeat].Coins, c.Coins);
  EXPECT_EQ(client->Connection.Players[kSeat].Wins - winsBefore, c.Wins);
  EXPECT_EQ(client->Connection.Players[kSeat].Losses - lossesBefore, c.Losses);
  EXPECT_EQ(Form().Cash[kSeat].Caption, c.Cash);
  EXPECT_EQ(Form().Level[kSeat].Caption, "第三级");
  EXPECT_EQ(Board().ID[kSeat].Caption, "玩家3");
  if (c.Outcome.Round != 0) {
    // A round's end starts the tallies again and empties the lower lists at
    // the next deal.
    EXPECT_EQ(client->Play.custom[kSeat].HandsWon + client->Play.custom[kSeat].HandsLost +
                  client->Play.custom[kSeat].HandsDrawn,
              0);
    EXPECT_TRUE(client->Table.ResetTallyPending);
  }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ResultBoardCases, ::testing::ValuesIn(kBoardCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The argument counts from 0: entry 0 is level one and entry 39 level forty. The cases sit where
// the numeral changes form, at 10, 11, 20 and 21, and just outside the range, where the title is
// empty.
TEST(LevelTitlesTest, NameEachLevelInChineseNumerals) {
  const std::vector<std::pair<int, std::string>> cases{
      {0, "第一级"},    {8, "第九级"},      {9, "第十级"},      {10, "第十一级"}, {18, "第十九级"},
      {19, "第二十级"}, {20, "第二十一级"}, {38, "第三十九级"}, {39, "第四十级"}, {-1, ""},
      {40, ""}};
  for (const auto& [entry, title] : cases) EXPECT_EQ(LevelTitles(entry), title) << entry;
}

TEST_F(ResultBoardTest, FiveRowsDrawNothingAndTheSixthDrawsTheWholeBoard) {
  const auto rows = SixResultRows(AllSeats({}));
  // Stops one row short, to show that the drawing waits for the count of six and not for the first
  // row or the client's own.
  for (int s = 0; s < 5; ++s) Dispatch(rows[s]);
  EXPECT_EQ(List().Num.ListCount(), 0);
  EXPECT_FALSE(Board().Visible);
  Dispatch(rows[5]);
  EXPECT_EQ(List().Num.Items(), Lines{"     1"});
  EXPECT_TRUE(Board().Visible);
  EXPECT_EQ(client->Table.HandsPlayed, 1);
  // The count must return to 0 with the drawing, or the next hand's first row would already count
  // as a seventh.
  EXPECT_EQ(client->Table.ResultRowCount, 0);
  EXPECT_EQ(Form().Sysmsg[0].Items(), Lines{"请点击【继续】按钮继续游戏！"});
  EXPECT_EQ(Form().Sysmsg[1].Items(), Lines{"游戏将在15秒内开始"});
  EXPECT_TRUE(client->Connection.Timers[kReadyTimerTask].On);
  EXPECT_EQ(client->Connection.CountdownSeconds, 12);
  EXPECT_EQ(Form().Number.Caption, "12");
  EXPECT_TRUE(Form().Number.Visible);
  EXPECT_FALSE(client->Connection.HandOver);
  // False means the button can be pressed; it turns true once the ready message has been sent.
  EXPECT_FALSE(client->Table.ToolbarState[kReadyButton]);
  EXPECT_EQ(sound.LastStarted(), folder.string() + "/../common/pk/sys150.wav");
  // The buffer is found by its path because its id is not known here. The sound has to play once,
  // not repeat until the next hand.
  for (const auto& [id, buffer] : sound.Buffers) {
    if (buffer.Path == sound.LastStarted()) {
      EXPECT_FALSE(buffer.Looped);
    }
  }
}

TEST_F(ResultBoardTest, TheBoardsOpenCentredOnTheTable) {
  // Moving the table away from the origin tells centring on the table from centring on the screen.
  // For a table 1000 wide and a board 400 wide, Left would be 3000 + 300 = 3300.
  Form().Left = 3000;
  Form().Top = 1500;
  PlayHand(AllSeats({}));  // the seating made both boards already
  HeroBoard(*client);
  for (kelmar::Form* board : {static_cast<kelmar::Form*>(&Board()), static_cast<kelmar::Form*>(&List())}) {
    EXPECT_DOUBLE_EQ(board->Left, 3000 + (Form().Width - board->Width) / 2);
    EXPECT_DOUBLE_EQ(board->Top, 1500 + (Form().Height - board->Height) / 2);
  }
}

TEST_F(ResultBoardTest, ASpectatorGetsTheBoardAndBothLinesButNoCountdown) {
  // A spectator has no ready button to press in time, so the timer and its number stay off while
  // the board and the message lines are still filled.
  client->Connection.SpectatorMode = true;
  PlayHand(AllSeats({}));
  EXPECT_EQ(List().Num.ListCount(), 1);
  EXPECT_EQ(Form().Sysmsg[0].ListCount(), 1);
  EXPECT_EQ(Form().Sysmsg[1].ListCount(), 1);
  EXPECT_FALSE(client->Connection.Timers[kReadyTimerTask].On);
  EXPECT_FALSE(Form().Number.Visible);
  EXPECT_FALSE(client->Connection.HandOver);
}

TEST_F(ResultBoardTest, TheOtherSeatsCardsLeftLieFaceUpNineAtMost) {
  HandOutcomes outcomes = AllSeats({});
  outcomes[1].CardsLeft = 0;
  outcomes[2].CardsLeft = 3;
  outcomes[3].CardsLeft = 12;  // more than a hand: nine are shown
  PlayHand(outcomes);
  // Counts the images that can be seen among the nine of a seat; the controls exist whether or not
  // a card lies there, so Visible is what tells.
  const auto shown = [](ControlArray<Image>& row) {
    int n = 0;
    for (int j = 0; j < kHandSize; ++j) n += row[j].Visible ? 1 : 0;
    return n;
  };
  EXPECT_EQ(shown(Form().cardImage1), 0);
  EXPECT_EQ(shown(Form().cardImage2), 3);
  EXPECT_EQ(shown(Form().cardImage3), 9);
  EXPECT_EQ(client->Play.custom[1].CardsHeld, 0);
  EXPECT_EQ(client->Play.custom[2].CardsHeld, 3);
  // The cap applies to the stored count as well as to the pictures, so code that later walks
  // CardsHeld stays within the nine places.
  EXPECT_EQ(client->Play.custom[3].CardsHeld, 9);
  // Seat 2's three cards fan out from (100 + (0.33 + 0.39) x 90) at full scale.
  EXPECT_NEAR(Form().cardImage2[0].Left, (100 + 0.72 * 90) * client->Connection.ScaleX, 1e-9);
  EXPECT_DOUBLE_EQ(Form().cardImage2[0].Top, 160 * client->Connection.ScaleY);
  EXPECT_NE(Form().cardImage2[0].Picture.Get(), nullptr);
}

TEST_F(ResultBoardTest, OnlyTheOwnRowDecidesWhetherTheRoundIsOver) {
  HandOutcomes outcomes = AllSeats({});
  // Seat 3's row alone says the round is over; the client's own row, seat 0, does not, so neither
  // the flag nor a blank round line may appear.
  outcomes[3].Round = 1;
  PlayHand(outcomes);
  EXPECT_FALSE(client->Connection.RoundFinished);
  EXPECT_EQ(List().Num.ListCount(), 1);

  outcomes[0].Round = 2;
  PlayHand(outcomes);
  EXPECT_TRUE(client->Connection.RoundFinished);
  // The hand's number, then the line level with the round's score line.
  EXPECT_EQ(List().Num.Items(), (Lines{"     1", "     2", ""}));

  outcomes[0].Round = 3;  // over, but neither won nor lost: the flag stays
  // Put back to false by hand, because the hand before set it and a flag left true would hide
  // whether this row changed it.
  client->Connection.RoundFinished = false;
  PlayHand(outcomes);
  EXPECT_FALSE(client->Connection.RoundFinished);
}

TEST_F(ResultBoardTest, SunScoreIsTheRoundsRunningTotal) {
  HandOutcomes outcomes = AllSeats({.Round = 1, .FinalSign = 1, .Final = 300});
  outcomes[4] = {.Hand = 2, .Round = 2, .FinalSign = 0, .Final = 200};
  PlayHand(outcomes);
  // Both hands are marked as a round's end and are still added up: 300 + 300 = 600 for seat 1, and
  // -200 - 200 = -400 for seat 4.
  PlayHand(outcomes);
  EXPECT_EQ(List().sunScore[1].Caption, "600");
  EXPECT_EQ(List().sunScore[4].Caption, "-400");
}

TEST_F(ResultBoardTest, InAWealthRoomARoundsEndShowsTheSubtotalAndTheCap) {
  client->Connection.WealthMultiple = 2;
  client->Table.HandWealthText = "2倍";
  client->Connection.Players[1].Coins = 5000;
  const SeatOutcome outcome{.Round = 1, .Final = 300, .Total = 300};
  // The rows are built one by one because CoinCap differs between the seats and SeatOutcome is the
  // same for all of them here.
  for (int s = 0; s < kSeatCount; ++s) {
    msg::HandResultRow row = test::ResultRowFields(s, outcome);
    row.CoinCap = s == 1 ? 1 : 0;  // seat 1 reached the coin cap
    Dispatch(row.Build());
  }
  // The opening coins are shown as 5000, the amount before this hand's 300 is added. The subtotal,
  // multiple and cap lines come between the outcome and the round's total.
  EXPECT_EQ(Board().State[1].Items(),
            (Lines{kStake, "初始金币：5000", kPlace, "  本盘赢", "小计:300金币", "财富加倍 ×2倍", "金币封顶",
                   "总分：300金币", "-----------", "", "", "", "总分：300金币", "  本局赢"}));
  EXPECT_EQ(Board().State[2].List(6), " ") << "no cap: a line of one blank";
}

TEST_F(ResultBoardTest, HiddenByAutoPlayTheBoardIsFilledAndSavedButNotShown) {
  client->Connection.AutoPlayMinimized = true;
  PlayHand(AllSeats({}));
  EXPECT_FALSE(Board().Visible);
  // The three lines are the stake, the place and the outcome, so the board is filled just as it
  // would be if shown.
  EXPECT_EQ(Board().State[0].ListCount(), 3);
  EXPECT_TRUE(std::filesystem::exists(HistoryFile()));
}

TEST_F(ResultBoardTest, TheBoardEndsThePluginsShowUnlessTheTableClosedMeanwhile) {
  for (NetMessage row : SixResultRows(AllSeats({}))) ShowHandResult(*client, row);
  EXPECT_EQ(client->Table.PropShowPhase, PropShow::BoardShown);

  RunPlugin();
  // Sets up the second case: the plug-in's show still holds a row and the table has been told to
  // close after it. The phase must then stay as it is, and the client leaves with code 0 instead
  // of showing the board.
  client->Table.PropShowPhase = PropShow::RowHeld;
  client->Table.CloseAfterPropShow = true;
  for (NetMessage row : SixResultRows(AllSeats({}))) ShowHandResult(*client, row);
  EXPECT_EQ(client->Table.PropShowPhase, PropShow::RowHeld);
  EXPECT_EQ(exitCodes, std::vector<std::int16_t>{0});
}

// Chest winnings: the plug-in's lines and amount for a seat.
class ChestWinningsTest : public ResultBoardTest {
 protected:
  void Winnings(int seat, double amount) {
    // The text is followed by eight characters of colour, &H0000FF. The line is cleared once the
    // row has used it, so a test that wants winnings in a second hand calls this again.
    client->Social.ScoreInfoLines[seat] = "宝箱奖励&H0000FF";
    client->Social.ScoreInfoAmounts[seat] = amount;
  }
};

// Seat 1 wins: 1000 + 300 + 50 = 1350, and its total is 300 + 50 = 350. Seat 2 loses: 1000 - 300 +
// 50 = 750, with a total of -300 + 50 = -250. The lower list's last line differs: the winner's
// includes the chest, while the loser's stays at 300.
TEST_F(ChestWinningsTest, AtARoundsEndWinningsAreCreditedAndNeverAddToALoss) {
  HandOutcomes outcomes = AllSeats({.Round = 1, .FinalSign = 1, .Final = 300});
  outcomes[2] = {.Hand = 2, .Round = 2, .FinalSign = 0, .Final = 300};
  client->Connection.Players[1].Coins = 1000;
  client->Connection.Players[2].Coins = 1000;
  Winnings(1, 50);
  Winnings(2, 50);
  PlayHand(outcomes);
  // The winner gains both; the loser loses the hand and keeps the chest.
  EXPECT_DOUBLE_EQ(client->Connection.Players[1].Coins, 1350);
  EXPECT_DOUBLE_EQ(client->Connection.Players[2].Coins, 750);
  EXPECT_EQ(List().sunScore[1].Caption, "350");
  EXPECT_EQ(List().sunScore[2].Caption, "-250");
  // State[7] and State[8] are the lower lists of seats 1 and 2, that is the seat plus 6.
  EXPECT_EQ(Board().State[7].Items().back(), "本局最终分：350金币");
  EXPECT_EQ(Board().State[8].Items().back(), "总分：- 300金币");
  // The item's last eight characters are its colour, not its text.
  EXPECT_EQ(Board().State[1].ForeColor, 0xFFu);
  const Lines& upper = Board().State[1].Items();
  EXPECT_NE(std::find(upper.begin(), upper.end(), "宝箱奖励"), upper.end());
  EXPECT_TRUE(client->Social.ScoreInfoLines[1].empty());
}

// Inside a round the winner's total takes the hand's 100 and the chest's 50, giving 150, while the
// loser's takes the chest alone and leaves the lost 100 out. Seat 2 therefore goes from 50 to 50 +
// 30 = 80 over the two hands.
TEST_F(ChestWinningsTest, InsideARoundSunScoreKeepsRunningAcrossHands) {
  HandOutcomes outcomes = AllSeats({});
  outcomes[2] = {.Hand = 2, .FinalSign = 0, .Final = 100};
  Winnings(1, 50);
  Winnings(2, 50);
  PlayHand(outcomes);
  EXPECT_EQ(List().sunScore[1].Caption, "150");
  EXPECT_EQ(List().sunScore[2].Caption, "50");
  EXPECT_EQ(Board().State[8].Items().back(), "总分： 50金币");
  Winnings(2, 30);
  PlayHand(outcomes);
  EXPECT_EQ(List().sunScore[2].Caption, "80");  // the running total, not the last chest alone
}

// A server that sends one seat's row twice and leaves another out still
// gives the user a board to read, a countdown and a ready button.
TEST_F(ResultBoardTest, SixRowsWithOneSeatRepeatedDrawTheBoardWithTheLaterRow) {
  // The places tell the rows apart: 3 for the other seats, 6 in seat 4's first row and 2 in its
  // second.
  HandOutcomes first = AllSeats({.Place = 3});
  first[4].Place = 6;
  HandOutcomes later = first;
  later[4].Place = 2;
  const auto rows = SixResultRows(first);
  const auto laterRows = SixResultRows(later);
  for (int s = 0; s < 5; ++s) Dispatch(rows[s]);
  EXPECT_EQ(List().Num.ListCount(), 0) << "five rows are not a board";
  Dispatch(laterRows[4]);  // seat 4 again; seat 5 never sends

  EXPECT_EQ(List().Num.Items(), Lines{"     1"});
  EXPECT_TRUE(Board().Visible);
  EXPECT_EQ(Board().State[4].List(1), "玩家获第 2 名") << "the later row replaced the earlier";
  // The board counts rows and not different seats, so the repeated one completes it and seat 5's
  // absence does not hold up the next hand.
  EXPECT_EQ(client->Table.ResultRowCount, 0);
  EXPECT_TRUE(client->Connection.Timers[kReadyTimerTask].On);
  EXPECT_EQ(Form().Number.Caption, "12");
  EXPECT_TRUE(Form().Number.Visible);
  EXPECT_FALSE(client->Table.ToolbarState[kReadyButton]) << "the ready button can be pressed";
  EXPECT_FALSE(client->Connection.HandOver);

  // The ready button sends the ready message.
  socket.ClearSent();
  Form().TimerBong.Enabled = true;
  RaiseClick(Form().AnNiu[kReadyButton]);
  loop.Advance(2 * kTickMs);
  bool readySent = false;
  for (const NetMessage& sent : Sent()) readySent = readySent || sent.Code() == kReadyMessage;
  EXPECT_TRUE(readySent);
  EXPECT_TRUE(client->Table.ToolbarState[kReadyButton]);
}

TEST_F(ResultBoardTest, RowsOfAHandCutShortNeverCompleteTheNextHandsBoard) {
  HandOutcomes first = AllSeats({.Place = 6});
  const auto cutShort = SixResultRows(first);
  for (int s = 0; s < 3; ++s) Dispatch(cutShort[s]);
  // The deal has to drop the three rows taken so far. Otherwise the third row of the next hand
  // would be the sixth in all and would draw a board from two hands.
  Dispatch(ServerMsg(kDealMessage));
  const auto rows = SixResultRows(AllSeats({.Place = 2}));
  for (int s = 0; s < 5; ++s) Dispatch(rows[s]);
  EXPECT_EQ(List().Num.ListCount(), 0);
  Dispatch(rows[5]);
  for (int s = 0; s < kSeatCount; ++s) EXPECT_EQ(Board().State[s].List(1), "玩家获第 2 名") << s;
}

TEST_F(ResultBoardTest, LeavingTheTableForgetsTheRowsTaken) {
  const auto rows = SixResultRows(AllSeats({}));
  for (int s = 0; s < 4; ++s) Dispatch(rows[s]);
  // Without this reset the four rows and the two below would make six and draw a board for a table
  // already left.
  ResetTable(*client);
  EXPECT_EQ(client->Table.ResultRowCount, 0);
  // The two seats that were missing make no board of the rows before.
  Dispatch(rows[4]);
  Dispatch(rows[5]);
  EXPECT_EQ(List().Num.ListCount(), 0);
}

TEST_F(ResultBoardTest, MalformedRowsNeverEndTheClient) {
  std::array<msg::HandResultRow, kSeatCount> rows;
  for (int s = 0; s < kSeatCount; ++s) {
    // 0x80000000 is 2147483648 when read without a sign; read as a signed number the stake would
    // be shown as negative.
    rows[s] = test::ResultRowFields(s, {.CardsLeft = 2}, 0x80000000u);  // a stake with its top bit set
  }
  rows[1].LeftCards[0].FlagByte = 0x80;
  // The first of seat 2's two cards has no picture, so its image stays hidden while the second is
  // still shown in its own place.
  rows[2].LeftCards[0].Value = 200;  // no card has it
  rows[3].LevelNumber = 99;          // no such level
  // 255 cards are cut to nine before cards are laid out, as the check of CardsHeld shows.
  rows[4].CardsLeft = 0xFF;          // far more cards than a hand
  // Split at the bars this gives an empty item, abcdefghij, 短 and &Hzzzzzz. The last eight
  // characters are taken off as the colour, which leaves "ab" of the ten and nothing of the last.
  // The one-character item is shorter than eight and stays whole; a cut without a check of the
  // length would go wrong there.
  client->Social.ScoreInfoLines[5] = "|abcdefghij|短|&Hzzzzzz";
  client->Social.ScoreInfoAmounts[5] = 0;
  for (const msg::HandResultRow& row : rows) ASSERT_TRUE(DispatchSurvives(row.Build()));
  EXPECT_EQ(List().Num.ListCount(), 1);
  EXPECT_EQ(Board().State[0].List(0), "房间底金：2147483648金币");
  EXPECT_FALSE(Form().cardImage2[0].Visible) << "a card with no picture is left out";
  EXPECT_TRUE(Form().cardImage2[1].Visible);
  EXPECT_EQ(client->Play.custom[4].CardsHeld, 9);
  const Lines& upper = Board().State[5].Items();
  for (const char* line : {"", "ab", "短", ""})
    EXPECT_NE(std::find(upper.begin(), upper.end(), line), upper.end());
}

// The hand list from the second round on: a double click shows the hand of
// the line clicked, whatever round lines lie above it.
TEST_F(ResultBoardTest, ADoubleClickOnTheHandListShowsTheHandOfThatLine) {
  for (std::uint8_t hand = 1; hand <= 4; ++hand) {
    // The place equals the hand's number, so the place line on the score board tells which hand
    // was brought back.
    HandOutcomes outcomes = AllSeats({.Place = hand});
    if (hand == 1 || hand == 3) {
      for (SeatOutcome& o : outcomes) o.Round = 1;
    }
    if (hand == 2) outcomes[2].Hand = 7;  // no line for seat 2: its list runs one short
    PlayHand(outcomes);
  }
  Hero& hero = HeroBoard(*client);
  // Lines: 1, (round), 2, 3, (round), 4.
  ASSERT_EQ(hero.Num.Items(), (Lines{"     1", "", "     2", "     3", "", "     4"}));
  struct Click {
    ListBox* List;
    int Line;
    const char* Place;
  };
  for (const Click& click :
       {Click{&hero.Num, 3, "玩家获第 3 名"}, Click{&hero.Grade[2], 4, "玩家获第 4 名"},
        Click{&hero.Grade[0], 1, "玩家获第 1 名"}, Click{&hero.Num, 2, "玩家获第 2 名"}}) {
    // The double click carries no line of its own, so the selected line has to be set before it is
    // raised.
    click.List->ListIndex = click.Line;
    RaiseDblClick(*click.List);
    EXPECT_EQ(Board().State[0].List(1), click.Place) << click.Line;
    EXPECT_TRUE(Board().Visible);
  }
}

}  // namespace
}  // namespace kelmar
