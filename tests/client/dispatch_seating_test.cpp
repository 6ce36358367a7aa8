// Seating from the player information: the own seat learnt from the first
// message fixes the relative seats, six players clear the table for the
// first hand, and leaving and ready messages find their seats by account.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "connection/player_info.h"
#include "dispatch_fixture.h"
#include "platform/forms/constants.h"
#include "view/score_forms.h"

namespace kelmar {
namespace {

class SeatingTest : public DispatchFixture {
 protected:
  // The account shown at each relative seat.
  std::vector<std::string> SeatAccounts() const {
    std::vector<std::string> names;
    // The records are in relative order, so the own seat comes first.
    for (const SeatRecord& seat : client->Play.custom) names.push_back(seat.name);
    return names;
  }
};

// The relative place is the distance from the own seat, counted round the table: (seat - OwnSeat +
// 6) % 6. With OwnSeat 2, seat 0 sits at 4 and seat 5 at 3.
struct SeatingOrder {
  // Becomes part of the test's name, so it has to be unique and free of spaces.
  const char* Name;
  int OwnSeat;
  // The absolute seats in the order the server describes them.
  std::vector<int> Order;
  // Where absolute seats 0 to 5 sit, seen from the own seat.
  std::vector<int> Relative;
};

class SeatingOrderTest : public SeatingTest, public ::testing::WithParamInterface<SeatingOrder> {};

// The result must not depend on the order in which the server describes the seats. Each message
// names the own seat besides the one it describes, so a place can be worked out even before the
// own player has been described.
TEST_P(SeatingOrderTest, EverySeatLandsAtItsRelativePlaceWithItsNameCoinsAndLevel) {
  const SeatingOrder& order = GetParam();
  const std::vector<Seat> seats = SixSeats();
  // Seats travel as single bits: own seat 2 is sent as 4.
  const std::uint8_t own = static_cast<std::uint8_t>(1 << order.OwnSeat);
  for (int s : order.Order) Dispatch(PlayerInfoMsg(seats[static_cast<std::size_t>(s)], own));

  EXPECT_EQ(client->Play.custom[0].seat, own);
  MainForm& form = Form();
  Score& score = client->Get<Score>();
  for (int s = 0; s < kSeatCount; ++s) {
    SCOPED_TRACE(s);
    const int rel = order.Relative[static_cast<std::size_t>(s)];
    const Seat& seat = seats[static_cast<std::size_t>(s)];
    EXPECT_EQ(client->Play.custom[rel].name, seat.Account);
    EXPECT_EQ(client->Play.custom[rel].seat, rel == 0 ? own : seat.SeatBit);
    EXPECT_EQ(form.Nid[rel].Caption, "[新手] " + seat.Nickname);
    EXPECT_EQ(form.Cash[rel].Caption, std::to_string(static_cast<int>(seat.Coins)) + "金币");
    EXPECT_EQ(form.Level[rel].Caption, "第三级");
    EXPECT_NE(form.Tou[rel].Picture.Get(), nullptr);
    EXPECT_EQ(score.ID[rel].Caption, seat.Nickname);
    EXPECT_EQ(client->Connection.ScoreSeats[static_cast<std::size_t>(rel)].Name, seat.Nickname);
    EXPECT_EQ(client->Connection.ScoreSeats[static_cast<std::size_t>(rel)].PicIndex, "2");  // m3
  }
  // The two name labels belong to the neighbours, relative seats 1 and 5.
  EXPECT_EQ(form.name1.Caption, client->Connection.Players[1].Nickname);
  EXPECT_EQ(form.name2.Caption, client->Connection.Players[5].Nickname);
  EXPECT_FALSE(client->Table.ToolbarState[2]);  // the ready button is usable

  // The sixth player brings the table to the front and clears it once.
  EXPECT_EQ(client->Connection.SeatedCount, 6);
  EXPECT_EQ(form.WindowState, kWindowNormal);
  EXPECT_EQ(SysCommandsToLobby(), std::vector<std::uint32_t>{SC_MINIMIZE});
  EXPECT_TRUE(client->Connection.TableCleared);
  // A single line in the list shows that the table was cleared once and not again for each player.
  EXPECT_EQ(form.Sysmsg[0].Items(), std::vector<std::string>{kGameStartsLine});
}

// The first two sets have the same own seat and opposite ways round, so they expect the same
// places. In the last one the own seat is 5, which puts seat 0 at (0 - 5 + 6) % 6 = 1.
INSTANTIATE_TEST_SUITE_P(
    BothWays, SeatingOrderTest,
    ::testing::Values(SeatingOrder{"OwnSeatDescribedFirst", 2, {2, 3, 4, 5, 0, 1}, {4, 5, 0, 1, 2, 3}},
                      SeatingOrder{"OwnSeatDescribedLast", 2, {5, 4, 3, 1, 0, 2}, {4, 5, 0, 1, 2, 3}},
                      SeatingOrder{"SeatZero", 0, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}},
                      SeatingOrder{"SeatFiveFromTheOtherEnd", 5, {4, 3, 2, 1, 0, 5}, {1, 2, 3, 4, 5, 0}}),
    [](const ::testing::TestParamInfo<SeatingOrder>& info) { return info.param.Name; });

TEST_F(SeatingTest, TheOwnSeatIsLearntOnceAndNeverChanged) {
  Seat seat;
  seat.SeatBit = 1;
  Dispatch(PlayerInfoMsg(seat, 4));  // own seat bit 4: seat 2
  EXPECT_EQ(client->Play.custom[0].seat, 4);
  // Seat 0 seen from seat 2 is relative seat 4.
  EXPECT_EQ(client->Play.custom[4].name, "acct");
  Seat other;
  other.SeatBit = 4;
  other.Account = "me";
  // This message claims seat 4 as the own one (bit 16) and describes seat 2. As the own seat stays
  // 2, the player lands at place 0; had the claim been taken, the place would be (2 - 4 + 6) % 6 =
  // 4.
  Dispatch(PlayerInfoMsg(other, 16));
  EXPECT_EQ(client->Play.custom[0].seat, 4);
  EXPECT_EQ(client->Play.custom[0].name, "me");
  // The seats described so far are at places 0 and 4, so neither neighbour label has been filled.
  EXPECT_TRUE(Form().name1.Caption.empty());
  EXPECT_TRUE(Form().name2.Caption.empty());
}

// SeatedCount counts messages, not different seats, so describing seat 3 twice makes it 7. The
// steps for a full table run on reaching six and not beyond it.
TEST_F(SeatingTest, ARepeatedSeatCountsAgainAndASeventhMessageTriggersNothing) {
  SeatTable(0);
  // Seating the table has already left lobby messages, a line and a normal window. They are reset
  // so that a second run of those steps would show.
  windows.Delivered.clear();
  Form().Sysmsg[0].Clear();
  Form().WindowState = kWindowMinimized;
  Dispatch(PlayerInfoMsg(SixSeats()[3], 1));
  EXPECT_EQ(client->Connection.SeatedCount, 7);
  EXPECT_EQ(Form().WindowState, kWindowMinimized);
  EXPECT_TRUE(SysCommandsToLobby().empty());
  EXPECT_EQ(Form().Sysmsg[0].ListCount(), 0);
}

// There are two ways to a cleared table: the sixth player information, or ready marks on all five
// other seats. This test keeps the first way closed to prove the second.
TEST_F(SeatingTest, FiveOtherSeatsReadyBeforeTheFirstDealClearTheTable) {
  const std::vector<Seat> seats = SixSeats();
  Dispatch(PlayerInfoMsg(seats[0], 1));
  // With the own seat this makes five messages, one short of the count that would clear the table.
  for (int s = 1; s < 5; ++s) Dispatch(PlayerInfoMsg(seats[static_cast<std::size_t>(s)], 1));
  for (int s = 1; s < 5; ++s) Dispatch(PlayerReadyMsg(seats[static_cast<std::size_t>(s)].Account));
  EXPECT_FALSE(client->Connection.TableCleared);
  // A ready for nobody still runs the all-ready test, which finds one
  // missing.
  Dispatch(PlayerReadyMsg("p5", 0));
  EXPECT_FALSE(client->Connection.TableCleared);
  Seat fifth = seats[5];
  // The ready state can also come within the player information, without a ready message of its
  // own.
  fifth.Ready = true;
  // The next message brings the count to -9, far from six, so clearing the table can only come
  // from the marks.
  client->Connection.SeatedCount = -10;  // only the ready marks count here
  Dispatch(PlayerInfoMsg(fifth, 1));
  EXPECT_TRUE(client->Connection.TableCleared);
  for (int rel = 1; rel < kSeatCount; ++rel) EXPECT_TRUE(Form().OK[rel].Visible) << rel;
}

// Finding the account is not enough for a mark. The seat's name label must also have text, which
// is what shows that somebody sits there.
TEST_F(SeatingTest, AReadyMessageMarksOnlyASeatShowingAPlayer) {
  SeatTable(0);
  Dispatch(PlayerReadyMsg("p3"));
  EXPECT_TRUE(Form().OK[3].Visible);
  // A seat whose name is known but shows nobody gets no mark.
  client->Play.custom[4].name = "ghost";
  Form().Nid[4].Caption.clear();
  Form().OK[4].Visible = false;
  Dispatch(PlayerReadyMsg("ghost"));
  EXPECT_FALSE(Form().OK[4].Visible);
}

struct FaceCase {
  const char* Code;
  int Index;
};

// The number in a code counts from 1 and the women's faces start at 10: m5 would be 4, w1 is 10
// and w10 is 19. A number above ten falls back to the first face of its kind, so m11 gives 0 and
// w99 gives 10. A leading zero does no harm, as m05 shows.
TEST_F(SeatingTest, TheFaceCodeChoosesTheAvatarAndAnyOtherCodeShowsTheFirstOfItsKind) {
  const FaceCase cases[] = {{"m1", 0},  {"m10", 9},   {"w1", 10}, {"w10", 19}, {"m11", 0}, {"w11", 10},
                            {"m05", 4}, {"w0", 9},    {"m0", 0},  {"m", 0},    {"w", 10},  {"mx", 0},
                            {"wx", 10}, {"m1234", 0}, {"x7", 6},  {"", 0},     {"m00", 0}, {"w99", 10}};
  for (const FaceCase& c : cases) {
    SCOPED_TRACE(c.Code);
    EXPECT_EQ(FaceIndexOf(c.Code), c.Index);
  }
}

TEST_F(SeatingTest, AnEmptyFaceCodeIsTheFirstMaleFaceAndAnUnknownOneStillShowsAnAvatar) {
  // The own seat is fixed directly as seat 0, which puts the described seat, bit 2, at relative
  // place 1.
  client->Play.custom[0].seat = 1;
  for (const char* face : {"", "m0", "zz9"}) {
    SCOPED_TRACE(face);
    Seat seat;
    seat.SeatBit = 2;
    seat.Face = face;
    // Emptied in each round, so that a picture left by the previous code cannot pass for a new
    // one.
    Form().Tou[1].Picture = nullptr;
    Dispatch(PlayerInfoMsg(seat, 1));
    EXPECT_EQ(client->Connection.ScoreSeats[1].PicIndex, "0");
    EXPECT_EQ(client->Get<Score>().Tou[1].Tag, "0");
    EXPECT_NE(Form().Tou[1].Picture.Get(), nullptr);
  }
  // The code is stored as it was sent; only the index derived from it falls back to 0.
  EXPECT_EQ(client->Connection.Players[1].FaceCode, "zz9");
}

// The limits belong to the higher tier: 19999 is still tier 0 and 20000 is tier 1, 59999 is tier 1
// and 60000 is tier 2.
TEST_F(SeatingTest, TheReadyMarkFollowsTheCoinTier) {
  struct TierCase {
    double Coins;
    int Tier;
  };
  for (const TierCase& c : {TierCase{0, 0}, TierCase{19999, 0}, TierCase{20000, 1}, TierCase{59999, 1},
                            TierCase{60000, 2}, TierCase{1e15, 2}}) {
    SCOPED_TRACE(c.Coins);
    EXPECT_EQ(CoinTierOf(c.Coins), c.Tier);
  }
}

// Each field is written at its fixed byte position and read back by name. The numbers differ from
// one another, so a field read from the wrong place shows up. Chinese text is GBK in the message
// and has to be converted by the parser.
TEST_F(SeatingTest, TheParserReadsEveryFieldOfThePlayer) {
  NetMessage msg = ServerMsg(kPlayerInfoMessage);
  PutGbk(msg, 16, 32, "小明");
  PutBytes(msg, 48, "w7");
  msg.SetU8(64, 1);
  PutGbk(msg, 72, 8, "北京");
  msg.SetU64LE(80, 1234);
  msg.SetU64LE(88, 5);
  // Coins are kept as a double, which holds whole numbers exactly up to this value,
  // 9007199254740992.
  msg.SetU64LE(96, (1ull << 53) + 0);
  msg.SetU64LE(104, 7);
  PutGbk(msg, 112, 16, "第十级");
  msg.SetU64LE(128, 8);
  msg.SetU64LE(136, 9);
  msg.SetU64LE(144, 10);
  msg.SetS32LE(152, 11);
  msg.SetS32LE(156, 12);
  msg.SetS32LE(160, 13);
  msg.SetS32LE(164, 14);
  PutBytes(msg, 168, "xiaoming");
  PutGbk(msg, 184, 24, "大师");
  PutBytes(msg, 210, "00");
  PutBytes(msg, 218, "ab");
  msg.SetU64LE(226, 0x0102);
  PlayerInfo info;
  // An old value in the record has to be replaced, since the parser fills a record that may have
  // been used before.
  info.Account = "stale";
  ParseUserInfo(info, msg);
  EXPECT_EQ(info.Nickname, "小明");
  EXPECT_EQ(info.FaceCode, "w7");
  EXPECT_EQ(info.Sex, 1);
  EXPECT_EQ(info.HomeArea, "北京");
  EXPECT_EQ(info.Points, 1234);
  EXPECT_EQ(info.Credit, 5);
  EXPECT_EQ(info.Coins, 9007199254740992.0);
  EXPECT_EQ(info.Extra1, 7);
  EXPECT_EQ(info.LevelText, "第十级");
  EXPECT_EQ(info.Extra2 + info.Extra3 + info.Extra4, 27);
  EXPECT_EQ(info.Logins, 11);
  EXPECT_EQ(info.Disconnects, 12);
  EXPECT_EQ(info.Wins, 13);
  EXPECT_EQ(info.Losses, 14);
  EXPECT_EQ(info.Account, "xiaoming");
  EXPECT_EQ(info.Title, "大师");
  EXPECT_EQ(info.ExtraText1, "00");
  EXPECT_EQ(info.ExtraText2, "ab");
  EXPECT_EQ(info.TailNumber, 0x0102);
}

// The badge is worked out afresh as seats come and go: 5 alone shows 5, and 3 beside it shows 3.
// Seats without a positive multiple are left out, and with none remaining the result is 0.
TEST_F(SeatingTest, TheWealthBadgeShowsTheSmallestPositiveMultipleOfTheSeats) {
  client->Play.custom[0].seat = 1;
  Seat a = SixSeats()[1];
  Seat b = SixSeats()[2];
  Dispatch(PlayerInfoMsg(a, 1, 5));
  EXPECT_EQ(Form().lbwealth.Caption, "5");
  EXPECT_TRUE(Form().lbwealth.Visible);
  EXPECT_TRUE(Form().lbfont[1].Visible);
  Dispatch(PlayerInfoMsg(b, 1, 3));
  EXPECT_EQ(Form().lbwealth.Caption, "3");
  EXPECT_EQ(MinWealthMultiple(*client), 3);
  // Byte 6 at 0: no wealth information at all.
  Dispatch(PlayerInfoMsg(SixSeats()[3], 0, 1));
  // That message also carried a multiple of 1, which would have been the smallest, yet 3 stays.
  // Byte 6 decides whether the number is looked at.
  EXPECT_EQ(client->Connection.WealthMultiple, 3);
  EXPECT_EQ(Form().lbwealth.Caption, "3");
  // Both seats leaving leave 0 shown, the room still having a multiple.
  Dispatch(PlayerLeftMsg("p1"));
  Dispatch(PlayerLeftMsg("p2"));
  EXPECT_EQ(Form().lbwealth.Caption, "0");
  EXPECT_TRUE(Form().lbwealth.Visible);
  // A room without a multiple hides the badge.
  Dispatch(PlayerInfoMsg(a, 1, 0));
  EXPECT_FALSE(Form().lbwealth.Visible);
  EXPECT_FALSE(Form().Imgwealth.Visible);
}

// The smaller font comes with a new position: from 100 on, the label moves 4 to the left and 4
// down.
TEST_F(SeatingTest, TheWealthLabelTakesTheSmallerFontFromAHundredOn) {
  struct FontCase {
    std::int32_t Multiple;
    double FontSize;
    double Left;
    double Top;
  };
  for (const FontCase& c : {FontCase{99, 18, 56, 618}, FontCase{100, 13, 52, 622}}) {
    SCOPED_TRACE(c.Multiple);
    ShowWealthBadge(*client, c.Multiple);
    EXPECT_EQ(Form().lbwealth.FontSize, c.FontSize);
    EXPECT_EQ(Form().lbwealth.Left, c.Left);
    EXPECT_EQ(Form().lbwealth.Top, c.Top);
  }
}

// Two switches stop the plug-in independently: PropsAllowed at 0 on the client's side, and the
// PropsOff flag in a player's message.
TEST_F(SeatingTest, PropsOffForTheClientStopThePluginStateAndAnAllowedTableStartsIt) {
  RecordingPlugin& plugin = RunPlugin(PropPluginMode::NotRunning);
  client->Connection.PropsAllowed = 0;
  Dispatch(PlayerInfoMsg(SixSeats()[0], 1));
  EXPECT_EQ(client->Social.PropPluginState, PropPluginMode::SwitchedOff);
  // Set back to running by hand, so that the second switch is tested on its own with the first one
  // open.
  client->Social.PropPluginState = PropPluginMode::Running;
  client->Connection.PropsAllowed = 1;
  // The finished message is parsed back into its struct to change one flag and keep the rest of
  // the player as it was.
  msg::PlayerInfo propsOff = msg::PlayerInfo::Parse(PlayerInfoMsg(SixSeats()[1], 1));
  propsOff.PropsOff = true;
  Dispatch(FromServer(propsOff, 0x2020));
  EXPECT_EQ(client->Social.PropPluginState, PropPluginMode::SwitchedOff);
  // The plug-in object hears of every seated player with coins all the same.
  EXPECT_EQ(plugin.userinfoSeats, (std::vector<std::int16_t>{0, 1}));
}

// A player with no coins is not announced to the plug-in, although the seat is cleared there
// first: clearedSeats has 2 and 3, userinfoSeats just 3. Being announced does not replace the
// normal seating, which the checks on seat 3 confirm.
TEST_F(SeatingTest, ThePluginHearsOfEachPlayerWithCoins) {
  RecordingPlugin& plugin = RunPlugin();
  client->Play.custom[0].seat = 1;
  Seat poor = SixSeats()[2];
  poor.Coins = 0;
  Dispatch(PlayerInfoMsg(poor, 1));
  EXPECT_TRUE(plugin.userinfoSeats.empty());
  Dispatch(PlayerInfoMsg(SixSeats()[3], 1));
  EXPECT_EQ(plugin.userinfoSeats, std::vector<std::int16_t>{3});
  EXPECT_EQ(plugin.clearedSeats, (std::vector<std::int16_t>{2, 3}));
  EXPECT_EQ(client->Play.custom[3].name, "p3");
  EXPECT_EQ(client->Play.custom[3].seat, 8);
  EXPECT_EQ(client->Connection.Players[3].Nickname, "玩家3");
  EXPECT_TRUE(Form().Tou[3].Visible);
  // A refusal stops the plug-in for the run.
  plugin.acceptUsers = false;
  Dispatch(PlayerInfoMsg(SixSeats()[4], 1));
  EXPECT_EQ(client->Social.PropPluginState, PropPluginMode::SwitchedOff);
  EXPECT_EQ(exitCodes, std::vector<std::int16_t>{0});
}

// The plug-in gets the seat's records themselves: what it rewrites is what
// the seat shows, and a seat it hands back that names a seat of the table
// is the one whose controls are filled.
TEST_F(SeatingTest, WhatThePluginWritesBackIsWhatTheSeatShows) {
  RecordingPlugin& plugin = RunPlugin();
  // The record is const, yet its members take assignments, because they refer to the client's own
  // data. What is written here is therefore what the handler goes on with.
  plugin.rewrite = [](const RecordingPlugin::Userinfo& info) {
    info.nickname = "改名者";
    info.title = "大师";
    info.face = "w2";
    info.account = "p5x";
    info.seatBit = 16;
    info.sex = 1;
  };
  client->Play.custom[0].seat = 1;
  Dispatch(PlayerInfoMsg(SixSeats()[5], 1));
  const PlayerInfo& player = client->Connection.Players[5];
  EXPECT_EQ(player.Nickname, "改名者");
  EXPECT_EQ(player.Title, "大师");
  EXPECT_EQ(player.FaceCode, "w2");
  EXPECT_EQ(player.Sex, 1);
  EXPECT_EQ(client->Play.custom[5].name, "p5x");
  // Seat 5 was sent as bit 32, so 16 can only come from the plug-in.
  EXPECT_EQ(client->Play.custom[5].seat, 16);
  EXPECT_EQ(Form().name2.Caption, "改名者");
  EXPECT_EQ(Form().Nid[5].Caption, "[大师] 改名者");
  EXPECT_EQ(client->Get<Score>().ID[5].Caption, "改名者");
  // The tag follows the rewritten face: w2 is 10 + 2 - 1 = 11.
  EXPECT_EQ(client->Get<Score>().Tou[5].Tag, "11");  // w2
  EXPECT_EQ(client->Connection.ScoreSeats[5].Name, "改名者");

  // A seat number handed back that names a seat moves the rest of the
  // handler to that seat's controls.
  plugin.rewrite = [](const RecordingPlugin::Userinfo& info) { info.seat = 3; };
  Form().Tou[1].Visible = Form().Tou[3].Visible = false;
  Dispatch(PlayerInfoMsg(SixSeats()[1], 1));
  // Only the controls move with the seat number handed back. The account and the player data stay
  // with seat 1, while the avatar appears at seat 3 and the labels of seat 1 remain empty.
  EXPECT_EQ(client->Play.custom[1].name, "p1");
  EXPECT_EQ(client->Connection.Players[1].Nickname, "玩家1");
  EXPECT_TRUE(Form().Tou[3].Visible);
  EXPECT_FALSE(Form().Tou[1].Visible);
  EXPECT_TRUE(Form().name1.Caption.empty());
  EXPECT_TRUE(Form().Nid[1].Caption.empty());
}

// --- Leaving --------------------------------------------------------------

TEST_F(SeatingTest, APlayerLeavingBetweenHandsEmptiesTheSeatAndWaitsForTheNextStartInformation) {
  SeatTable(0);
  client->Connection.StatusIntroPending = false;  // the start information came
  Form().OK[3].Visible = true;
  loop.SetWallClock({2024, 11, 3, 21, 47, 36});
  Dispatch(PlayerLeftMsg("p3"));
  EXPECT_TRUE(client->Play.custom[3].name.empty());
  EXPECT_EQ(client->Play.custom[3].seat, 8);  // kept
  EXPECT_EQ(client->Connection.Players[3].Account, "p3");
  EXPECT_TRUE(client->Connection.Players[3].Nickname.empty());
  EXPECT_EQ(client->Connection.Players[3].Coins, 0);
  EXPECT_TRUE(Form().Nid[3].Caption.empty());
  EXPECT_TRUE(Form().Cash[3].Caption.empty());
  EXPECT_EQ(Form().OK[3].Picture.Get(), nullptr);
  EXPECT_TRUE(Form().OK[3].Visible);  // only its picture goes
  EXPECT_EQ(client->Connection.SeatedCount, 5);
  EXPECT_FALSE(client->Connection.TableCleared);
  ASSERT_EQ(Form().Sysmsg[0].ListCount(), 1);
  EXPECT_EQ(Form().Sysmsg[0].List(0), "玩家3退出了游戏 21:47:36");
  // No hand was running, so leaving does not start the ready countdown.
  EXPECT_FALSE(client->Connection.Timers[kReadyTimerTask].On);
  // Raised again, so the next start information is treated as the first one and lays out the
  // shuffle screen anew.
  EXPECT_TRUE(client->Connection.StatusIntroPending);
  EXPECT_TRUE(Form().TimerKeepAlive.Enabled);
}

TEST_F(SeatingTest, TheLeftLineTellsTheLocalTimeWithoutLeadingZeros) {
  struct TimeCase {
    LocalTime Now;
    const char* Line;
  };
  const TimeCase cases[] = {
      {{2024, 1, 1, 0, 0, 0}, "玩家3退出了游戏 0:0:0"},
      {{2024, 1, 1, 9, 5, 7}, "玩家3退出了游戏 9:5:7"},
      {{2024, 1, 1, 10, 0, 9}, "玩家3退出了游戏 10:0:9"},
      {{2024, 12, 31, 23, 59, 59}, "玩家3退出了游戏 23:59:59"},
  };
  for (const TimeCase& c : cases) {
    SCOPED_TRACE(c.Line);
    // Seated again in each round, because the case before has taken p3 off the table and a player
    // who is not there gets no line.
    SeatTable(0);
    loop.SetWallClock(c.Now);
    Dispatch(PlayerLeftMsg("p3"));
    EXPECT_EQ(Form().Sysmsg[0].Items(), std::vector<std::string>{c.Line});
  }
}

// The quick flag gives 10 seconds and its absence 12, but auto-play in a minimized window cuts the
// time to 1 even with the flag set.
TEST_F(SeatingTest, APlayerLeavingDuringAHandRestartsTheReadyCountdown) {
  SeatTable(0);
  struct CountdownCase {
    std::uint8_t Quick;
    bool Minimized;
    std::int16_t Seconds;
  };
  for (const CountdownCase& c :
       {CountdownCase{1, false, 10}, CountdownCase{0, false, 12}, CountdownCase{1, true, 1}}) {
    SCOPED_TRACE(c.Seconds);
    client->Connection.StatusIntroPending = true;  // a deal came
    client->Connection.AutoPlayMinimized = c.Minimized;
    // Each message ends the hand, so it has to be set running again for every case.
    client->Play.HandInProgress = true;
    // The name fits no seat, so the table stays full for the next case and the countdown is seen
    // not to depend on a seat being found.
    Dispatch(PlayerLeftMsg("nobody", c.Quick));
    EXPECT_TRUE(client->Connection.Timers[kReadyTimerTask].On);
    EXPECT_EQ(client->Connection.CountdownSeconds, c.Seconds);
    EXPECT_EQ(Form().Number.Caption, std::to_string(c.Seconds));
    EXPECT_TRUE(Form().Time_Img.Visible);
    EXPECT_FALSE(client->Play.HandInProgress);
    EXPECT_FALSE(client->Table.ToolbarState[2]);
  }
}

// With NameShifted set, the first byte of the account travels one higher, and the receiver lowers
// it before searching. If it did not, "q4" would match no seat and p4 would stay.
TEST_F(SeatingTest, AShiftedFirstByteNamesTheAccountOneLower) {
  SeatTable(0);
  msg::PlayerLeft left;
  left.NameShifted = true;
  left.Account = "p4";  // goes out as "q4"
  Dispatch(FromServer(left, 0x2121));
  EXPECT_TRUE(client->Play.custom[4].name.empty());
}

// Unlike Dispatch, this goes the whole way from the socket through the receive task. While
// HandOver is set the message waits, and the player stays at the table until the hand's end has
// been dealt with.
TEST_F(SeatingTest, ThePlayerHeldInTheRingUntilTheHandsEndIsThenTakenOff) {
  SeatTable(0);
  client->Connection.HandOver = true;
  // The receive task and the timer behind it both have to be on, or the ticks below would not read
  // the socket.
  client->Connection.Timers[kReceiveTask] = SoftTimer{true, 0};
  Form().TimerBong.Enabled = true;
  socket.ServerSends(Wire({PlayerLeftMsg("p2")}));
  loop.Advance(4 * kTickMs);
  EXPECT_EQ(client->Play.custom[2].name, "p2");
  client->Connection.HandOver = false;
  loop.Advance(4 * kTickMs);
  EXPECT_TRUE(client->Play.custom[2].name.empty());
}

TEST_F(SeatingTest, TheUserTakenOffTheTableHandsBackToTheLobbyAndEnds) {
  SeatTable(0);
  // Seating six players has sent the lobby an SC_MINIMIZE, which would otherwise stand in the list
  // before the SC_RESTORE.
  windows.Delivered.clear();
  EXPECT_FALSE(DispatchSurvives(PlayerLeftMsg("p0")));
  EXPECT_EQ(SysCommandsToLobby(), std::vector<std::uint32_t>{SC_RESTORE});
}

TEST_F(SeatingTest, ANameOfNoSeatChangesNoSeatButTheLaterStepsRun) {
  SeatTable(0);
  const std::vector<std::string> before = SeatAccounts();
  Dispatch(PlayerLeftMsg("stranger"));
  EXPECT_EQ(SeatAccounts(), before);
  // The count goes down only when a seat was found, although StatusIntroPending is raised either
  // way.
  EXPECT_EQ(client->Connection.SeatedCount, 6);
  EXPECT_TRUE(client->Connection.StatusIntroPending);
}

}  // namespace
}  // namespace kelmar
