// A table closed by the server or by the user's lack of coins, the notice
// that offers the way back, and leaving and resetting the table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "connection/connection.h"
#include "connection/table_closing.h"
#include "connection/table_status.h"
#include "dispatch_fixture.h"
#include "platform/forms/constants.h"
#include "platform/forms/raise.h"
#include "view/talk_form.h"
#include "table/table.h"
#include "view/score_forms.h"

namespace kelmar {
namespace {

// Drives the ways a table can end: the server closing it, seats running out of coins, a player
// leaving a spectated table, the notice with its two buttons, and direct calls to SendLeave and
// ResetTable. The fixture seats a table first, then a test feeds messages, clicks or calls into
// the client and reads its state back. ExpectClosed holds the outcome shared by the server's
// closing and the user's own lack of coins. Closing leaves the own seat filled, while ResetTable
// empties it too, and that difference tells the two steps apart in the assertions.
class TableLifeTest : public DispatchFixture {
 protected:
  // The seating supplies the names p0, p1 and so on that later assertions expect, with the user at
  // index 0 holding seat bit 1.
  void SetUp() override {
    DispatchFixture::SetUp();
    SeatTable(0);
  }

  // Both arguments are bit masks with one bit per seat, not seat indexes: 1 is the user at index
  // 0, and 2 | 16 = 18 names indexes 1 and 4.
  NetMessage OutOfCoins(std::uint8_t seats, std::uint8_t changeRoom = 0) {
    msg::TableStatus status;
    status.Kind = 3;
    status.OutOfCoinsSeats = seats;
    status.ChangeRoomSeats = changeRoom;
    return StatusMsg(status);
  }

  void ExpectClosed() {
    // Starts at 1 because index 0 is the user, whose seat must survive the closing and is checked
    // after the loop.
    for (int j = 1; j < kSeatCount; ++j) {
      SCOPED_TRACE(j);
      EXPECT_TRUE(client->Play.custom[j].name.empty());
      EXPECT_TRUE(client->Connection.Players[j].Nickname.empty());
      // The account outlives the nickname, so a cleared seat is recognised by its empty name and
      // not by an empty account.
      EXPECT_EQ(client->Connection.Players[j].Account, "p" + std::to_string(j));
      EXPECT_FALSE(Form().OK[j].Visible);
      EXPECT_EQ(Form().Tou[j].Picture.Get(), nullptr);
    }
    // The own seat stays as it was.
    EXPECT_EQ(client->Play.custom[0].name, "p0");
    EXPECT_EQ(client->Play.custom[0].seat, 1);
    EXPECT_EQ(client->Connection.Players[0].Nickname, "玩家0");
    EXPECT_EQ(socket.State(), kSockClosed);
    // Both rings must be drained, or bytes of the closed table would be read or sent on the next
    // connection.
    EXPECT_EQ(client->Transport.RecvRing.Waiting(), 0u);
    EXPECT_EQ(client->Transport.SendRing.Waiting(), 0u);
    EXPECT_EQ(client->Connection.SeatedCount, 0);
    frmOtherExit& notice = OtherExitForm(*client);
    EXPECT_TRUE(notice.Visible);
    EXPECT_TRUE(notice.TopMost);
    // The notice is centred on the main form, not on the screen. With a form at Left 100 and Width
    // 1000 and a notice 400 wide, Left is 100 + (1000 - 400) / 2 = 400.
    EXPECT_EQ(notice.Left, Form().Left + (Form().Width - notice.Width) / 2);
    EXPECT_EQ(notice.Top, Form().Top + (Form().Height - notice.Height) / 2);
  }
};

TEST_F(TableLifeTest, TheServerClosingTheTableShowsItsReasonAndTheBoards) {
  RunPlugin();
  // The timers and flags are switched on beforehand so that finding them off afterwards proves the
  // closing did it.
  client->Connection.Timers[kReadyTimerTask].On = true;
  client->Connection.Timers[kLinkCheckTask] = SoftTimer{true, 1};
  client->Play.HandInProgress = true;
  client->Connection.GameStarted = true;
  // Queued and received bytes belong to the closed table.
  client->Transport.RecvRing.Put(7);
  NetMessage queued;
  // With one byte received and one message queued, the empty-ring checks in ExpectClosed cannot
  // pass by default.
  client->Transport.SendRing.PutMessage(queued);
  const std::uint64_t before = loop.Now();
  Dispatch(ClosedMsg("服务器维护，牌桌关闭"));

  ExpectClosed();
  EXPECT_EQ(OtherExitForm(*client).Label1.Caption, "服务器维护，牌桌关闭");
  EXPECT_TRUE(client->Table.ReturnToLobby);
  EXPECT_FALSE(client->Play.HandInProgress);
  EXPECT_FALSE(client->Connection.GameStarted);
  EXPECT_FALSE(client->Connection.Timers[kReadyTimerTask].On);
  EXPECT_FALSE(client->Connection.Timers[kLinkCheckTask].On);
  // The boards appear here because the main window is not minimized; the minimized case further
  // down expects them hidden.
  EXPECT_TRUE(client->Get<Hero>().Visible);
  EXPECT_TRUE(client->Get<Score>().Visible);
  EXPECT_GE(loop.Now() - before, 2000u);  // the pause before the notice
  // Comparing the whole list proves that the plug-in was told to exit once, with code 0, and not a
  // second time.
  EXPECT_EQ(exitCodes, std::vector<std::int16_t>{0});
}

TEST_F(TableLifeTest, TheReasonTextFillsItsWholeFieldAndMayEndOneByteBeyondIt) {
  NetMessage whole = ServerMsg(kTableClosedMessage);
  // The text field starts at offset 16 and is 200 bytes long, so it covers offsets 16 to 215 and
  // here has no terminating zero inside it.
  PutBytes(whole, 16, std::string(200, 'a'));
  // Offset 216 is the first byte past the field. The 'b' must not show up in the caption, which
  // proves that reading stops after 200 single-byte characters.
  whole.SetU8(216, 'b');
  Dispatch(whole);
  EXPECT_EQ(OtherExitForm(*client).Label1.Caption, std::string(200, 'a'));

  NetMessage straddling = ServerMsg(kTableClosedMessage);
  // 199 bytes end at offset 214, which leaves 215, the last byte of the field, for the first half
  // of a two-byte character. Its second half lies at 216, and the reader must take that one extra
  // byte or the character would be cut in two.
  PutBytes(straddling, 16, std::string(199, 'c'));
  straddling.SetU8(215, 0xD6);  // 中 is D6 D0
  straddling.SetU8(216, 0xD0);
  Dispatch(straddling);
  // This message reaches a table that the first one already closed, so the check also shows that a
  // repeated closing replaces the caption.
  EXPECT_EQ(OtherExitForm(*client).Label1.Caption, std::string(199, 'c') + "中");
}

TEST_F(TableLifeTest, AClosedTableWhileMinimizedShowsNoBoardButTheNoticeAllTheSame) {
  // Minimizing comes before the dispatch because the closing decides by the window state whether
  // to show the boards.
  Form().WindowState = kWindowMinimized;
  Dispatch(ClosedMsg("bye"));
  EXPECT_FALSE(client->Get<Hero>().Visible);
  EXPECT_FALSE(client->Get<Score>().Visible);
  EXPECT_TRUE(OtherExitForm(*client).Visible);
  EXPECT_TRUE(OtherExitForm(*client).TopMost);
}

TEST_F(TableLifeTest, ClosingDuringThePluginsRoundEndShowLeavesThePluginToTheBoard) {
  RunPlugin();
  // The plug-in is in the middle of its own show, so the closing may not stop it yet.
  client->Table.PropShowPhase = PropShow::RowHeld;
  Dispatch(ClosedMsg("bye"));
  // The stop is put off by setting this flag. An empty exit list and a state still Running show
  // that nothing was done to the plug-in itself.
  EXPECT_TRUE(client->Table.CloseAfterPropShow);
  EXPECT_TRUE(exitCodes.empty());
  EXPECT_EQ(client->Social.PropPluginState, PropPluginMode::Running);
}

struct CoinsCase {
  // Also becomes the suffix of the generated test name, so it has to be unique and made of
  // letters, digits or underscores.
  const char* Name;
  // Goes into the message as the mask of seats told to change room. 1 contains the user's bit and
  // gives the change-room text; 2 is another seat's bit, so the user gets the allowance text.
  std::uint8_t ChangeRoom;
  const char* Text;
};

class OwnCoinsTest : public TableLifeTest, public ::testing::WithParamInterface<CoinsCase> {};

TEST_P(OwnCoinsTest, TheUserOutOfCoinsClosesAndLeavesTheTable) {
  Form().TimerKeepAlive.Enabled = true;
  client->Connection.Timers[kReadyTimerTask].On = true;
  // Mask 1 is the user's own seat bit, which turns the message from a remark about others into a
  // closing.
  Dispatch(OutOfCoins(1, GetParam().ChangeRoom));
  ExpectClosed();
  EXPECT_EQ(OtherExitForm(*client).Label1.Caption, GetParam().Text);
  EXPECT_EQ(Form().Sysmsg[0].ListCount(), 0);  // the seats' emptying clears the line
  EXPECT_FALSE(Form().TimerKeepAlive.Enabled);
  EXPECT_FALSE(Form().TimerBong.Enabled);
  EXPECT_FALSE(client->Connection.Timers[kReadyTimerTask].On);
  // SendLeave clears this flag as well, so it shows that the leave ran although no message could
  // go out.
  EXPECT_FALSE(client->Connection.LoginAccepted);
  EXPECT_TRUE(Sent().empty());  // the socket was closed before the leave
  EXPECT_TRUE(client->Get<Score>().Visible);
  // The board is shown but its seat captions are already blank, since emptying the seats reaches
  // the boards too.
  EXPECT_TRUE(client->Get<Score>().ID[3].Caption.empty());
  EXPECT_EQ(client->Get<Hero>().Tou[3].Picture.Get(), nullptr);
}

// Both cases take the same path and differ in the notice text, which is why one test body serves
// them.
INSTANTIATE_TEST_SUITE_P(BothNotices, OwnCoinsTest,
                         ::testing::Values(CoinsCase{"ChangeRoom", 1, kChangeRoomText},
                                           CoinsCase{"ClaimAllowance", 2, kClaimAllowanceText}),
                         [](const ::testing::TestParamInfo<CoinsCase>& info) { return info.param.Name; });

TEST_F(TableLifeTest, OtherSeatsOutOfCoinsOnlySayItOneLineAfterTheOther) {
  client->Play.HandInProgress = true;
  // 2 | 16 sets the bits of indexes 1 and 4 and leaves the user's bit 1 clear, so the table stays
  // open.
  Dispatch(OutOfCoins(2 | 16));
  // Two seats are named but one line remains: the line for index 4 replaced the one for index 1.
  // The doubled word is the fixed prefix followed by the nickname 玩家4.
  EXPECT_EQ(Form().Sysmsg[0].Items(), std::vector<std::string>{"玩家玩家4金币不够，退出游戏！"});
  EXPECT_EQ(socket.State(), kSockConnected);
  EXPECT_FALSE(client->Play.HandInProgress);
  EXPECT_EQ(client->Play.custom[1].name, "p1");
  // Find looks the form up without loading it. OtherExitForm would create the notice and make this
  // check meaningless.
  EXPECT_EQ(client->AppForms.Find<frmOtherExit>(), nullptr);
}

TEST_F(TableLifeTest, OutOfCoinsWhileSpectatingEndsTheClientEvenNamingNobody) {
  client->Connection.SpectatorMode = true;
  // An empty mask is enough here: for a spectator the kind of message decides, not the seats it
  // names. The false result means that the client ended.
  EXPECT_FALSE(DispatchSurvives(OutOfCoins(0)));
  // An ASSERT, because indexing an empty list on the next line would be undefined.
  ASSERT_EQ(box.Boxes.size(), 1u);
  EXPECT_EQ(box.Boxes[0].Text, "有用户退出，旁观结束！");
  EXPECT_EQ(box.Boxes[0].Title, "Vostrel");
}

TEST_F(TableLifeTest, APlayerLeavingEndsTheSpectatingAfterItsMessageBox) {
  client->Connection.SpectatorMode = true;
  client->Connection.StatusIntroPending = true;
  EXPECT_FALSE(DispatchSurvives(PlayerLeftMsg("p4")));
  // The seat is emptied even though the same message ends the client.
  EXPECT_TRUE(client->Play.custom[4].name.empty());
  EXPECT_FALSE(client->Connection.Timers[kReadyTimerTask].On);  // no countdown for a spectator
  ASSERT_EQ(box.Boxes.size(), 1u);
  EXPECT_EQ(box.Boxes[0].Text, "有用户退出，旁观结束！");
}

// --- The notice's buttons ----------------------------------------------------

TEST_F(TableLifeTest, BackToTheLobbyResetsTheTableAndRestoresTheLobby) {
  Dispatch(ClosedMsg("bye"));
  // Drops what the closing itself delivered, so the command list below holds just what the click
  // sends.
  windows.Delivered.clear();
  // Gives the own seat a picture to lose; without it the null check at the end could pass with no
  // reset at all.
  Form().OK[0].Picture = Form().OK[1].Picture.Get();
  RaiseClick(OtherExitForm(*client).imgOK);
  EXPECT_EQ(client->AppForms.Find<frmOtherExit>(), nullptr);
  EXPECT_EQ(Form().WindowState, kWindowMinimized);
  EXPECT_EQ(SysCommandsToLobby(), std::vector<std::uint32_t>{SC_RESTORE});
  // The closing had kept the user's own name, so an empty one here proves that the click went on
  // to reset the table.
  EXPECT_TRUE(client->Play.custom[0].name.empty());
  EXPECT_EQ(Form().OK[0].Picture.Get(), nullptr);
  EXPECT_FALSE(client->Connection.TableCleared);
}

TEST_F(TableLifeTest, BackToTheLobbyWithTheLobbyGoneEnds) {
  Dispatch(ClosedMsg("bye"));
  // With no lobby window left to restore, the click has nowhere to return to and ends the program.
  windows.RemoveWindow("Wendrowe");
  EXPECT_THROW(RaiseClick(OtherExitForm(*client).imgOK), ProgramEnded);
}

TEST_F(TableLifeTest, StayingKeepsTheClosedTableInViewAndTheReadyButtonReturnsToTheLobby) {
  // Set to false first, so that the true value below can come from the cancel button alone. The
  // notice is loaded directly, without any closing message.
  client->Table.ReturnToLobby = false;
  OtherExitForm(*client).Visible = true;
  RaiseClick(OtherExitForm(*client).imgCancel);
  EXPECT_TRUE(client->Table.ReturnToLobby);
  EXPECT_EQ(client->AppForms.Find<frmOtherExit>(), nullptr);
  // The seat still carries its name, which shows that staying runs no reset.
  EXPECT_EQ(client->Play.custom[3].name, "p3");
}

// --- Leaving and resetting ------------------------------------------------------

class LeaveTest : public TableLifeTest {};

TEST_F(LeaveTest, SendLeaveWritesTheLeaveStraightOnTheSocketAndStopsThePump) {
  // A token with non-zero bytes is stored so that the comparison with a message without one would
  // catch it leaking into the leave.
  client->Transport.ServerToken = {0x77, 0x88};
  Form().TimerBong.Enabled = true;
  Form().TimerKeepAlive.Enabled = true;
  client->Connection.Timers[kBlinkTask] = SoftTimer{true, 3};
  client->Connection.Timers[kLinkCheckTask] = SoftTimer{true, 1};
  client->Table.ShufflePending = true;
  Form().ImgShuffle.Visible = true;
  const std::uint64_t before = loop.Now();
  SendLeave(*client);
  ASSERT_EQ(Sent().size(), 1u);
  NetMessage expected;
  expected.SetCode(16);
  // The leave names the sender by seat bit, here the user's bit 1.
  expected.SetSeatBit(1);
  EXPECT_EQ(Sent()[0], expected);  // no token, sub-code 0
  // The message is on the socket while the ring is empty, so it did not wait for the pump, which
  // is being stopped.
  EXPECT_EQ(client->Transport.SendRing.Waiting(), 0u);
  EXPECT_FALSE(Form().TimerBong.Enabled);
  EXPECT_FALSE(Form().TimerKeepAlive.Enabled);
  for (int slot = 0; slot < kSoftTimerCount; ++slot) {
    // Slot 4 is exempt from the check, so this test says nothing about its state.
    if (slot == 4) continue;
    EXPECT_FALSE(client->Connection.Timers[slot].On) << slot;
  }
  // The counter began at 1. It has to return to 0 along with the On flag, or a later start would
  // resume a half-run count.
  EXPECT_EQ(client->Connection.Timers[kLinkCheckTask].Counter, 0);
  EXPECT_FALSE(client->Connection.LoginAccepted);
  EXPECT_FALSE(client->Table.ShufflePending);
  EXPECT_FALSE(Form().ImgShuffle.Visible);
  const std::uint64_t waited = loop.Now() - before;
  EXPECT_GE(waited, 400u);
  // The upper limit separates this wait from the longer one after a reconnect, which starts at 800
  // ms.
  EXPECT_LT(waited, 800u);
}

TEST_F(LeaveTest, AfterAReconnectTheLeaveWaitsLongerAndOnAClosedSocketNothingIsSent) {
  client->Connection.Reconnected = true;
  socket.Close();
  const std::uint64_t before = loop.Now();
  SendLeave(*client);
  EXPECT_TRUE(Sent().empty());
  // The longer wait is kept even though the closed socket let no message out.
  EXPECT_GE(loop.Now() - before, 800u);
  EXPECT_FALSE(client->Connection.LoginAccepted);
}

TEST_F(LeaveTest, ResetTableLeavesNoSocketNoSeatsNoBoardsAndNoHandHistory) {
  // The process id in the name keeps test runs in parallel from sharing, and deleting, one folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kelmar-reset-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "info.qv") << "[juNum:1]\n";
  client->Connection.ProgramFolder = folder.string();
  // The reset goes through the fake file layer, so the folder must be registered as writable there
  // as well as exist on disk.
  files.WritableFolders.insert(folder.string());
  RunPlugin();
  Score& score = client->Get<Score>();
  Hero& hero = client->Get<Hero>();
  // From here on each list, caption and counter gets a value that differs from its reset state,
  // since a default would hide a missed clearing.
  score.State[7].AddItem("tally");
  score.Visible = true;
  hero.Grade[2].AddItem("line");
  hero.Num.AddItem("1");
  hero.sunScore[2].Caption = "12";
  hero.Visible = true;
  client->Get<Talk>().Text1.AddItem("chat");
  client->Get<huifu>().Visible = true;
  Form().Chat.Text = "typed";
  Form().OK[2].Visible = true;
  client->Table.SeatTotalScore[2] = 40;
  client->Table.SeatWealthMultiple[3] = 5;
  client->Table.HandsPlayed = 3;
  client->Play.custom[2].HandsWon = 2;
  client->Connection.InGame = 1;
  Form().lbwealth.Visible = true;

  ResetTable(*client);

  EXPECT_EQ(socket.State(), kSockClosed);
  EXPECT_EQ(Form().WindowState, kWindowMinimized);
  for (int i = 0; i < kSeatCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(client->Play.custom[i].name.empty());
    // Unlike a closing, the reset clears the user's seat number as well.
    EXPECT_EQ(client->Play.custom[i].seat, 0);
    EXPECT_EQ(client->Play.custom[i].HandsWon, 0);
    EXPECT_TRUE(Form().Nid[i].Caption.empty());
    EXPECT_TRUE(Form().Cash[i].Caption.empty());
    EXPECT_EQ(Form().Tou[i].Picture.Get(), nullptr);
    EXPECT_FALSE(Form().OK[i].Visible);
    EXPECT_TRUE(client->Connection.Players[i].Nickname.empty());
    EXPECT_TRUE(score.ID[i].Caption.empty());
    EXPECT_TRUE(hero.ID[i].Caption.empty());
    EXPECT_EQ(client->Table.SeatTotalScore[i], 0);
    EXPECT_EQ(client->Table.SeatWealthMultiple[i], 0);
  }
  EXPECT_EQ(client->Connection.Players[3].Account, "p3");  // accounts stay
  EXPECT_TRUE(Form().name1.Caption.empty());
  EXPECT_EQ(score.State[7].ListCount(), 0);
  EXPECT_EQ(hero.Grade[2].ListCount(), 0);
  EXPECT_EQ(hero.Num.ListCount(), 0);
  EXPECT_TRUE(hero.sunScore[2].Caption.empty());
  EXPECT_FALSE(score.Visible);
  EXPECT_FALSE(hero.Visible);
  EXPECT_EQ(files.Removed, std::vector<std::string>{(folder / "info.qv").string()});
  // The wealth label goes back to "0" and not to an empty text.
  EXPECT_EQ(Form().lbwealth.Caption, "0");
  EXPECT_FALSE(Form().lbwealth.Visible);
  EXPECT_EQ(client->Get<Talk>().Text1.ListCount(), 0);
  EXPECT_FALSE(client->Get<huifu>().Visible);
  EXPECT_TRUE(Form().Chat.Text.empty());
  EXPECT_EQ(client->Table.HandsPlayed, 0);
  EXPECT_EQ(client->Connection.SeatedCount, 0);
  EXPECT_EQ(client->Connection.InGame, 0);
  EXPECT_TRUE(client->Table.ToolbarState[2]);
  // Counts cannot be negative, so a sum of 0 proves both lists empty.
  EXPECT_EQ(Form().Sysmsg[0].ListCount() + Form().Sysmsg[1].ListCount(), 0);
  EXPECT_EQ(exitCodes, std::vector<std::int16_t>{0});
  // What the next table needs stays.
  EXPECT_TRUE(client->Connection.LoggedIn);
  // SendLeave turns this flag off, but ResetTable alone must leave it on.
  EXPECT_TRUE(client->Connection.LoginAccepted);
  // EXPECT failures do not stop the body, so the folder is removed even after a failed check.
  std::filesystem::remove_all(folder);
}

TEST_F(LeaveTest, ResetTableOnAClosedSocketWithoutHistoryOrBoardsDoesNotWait) {
  socket.Close();
  client->Connection.ProgramFolder = "/nonexistent-kelmar-folder";
  const std::uint64_t before = loop.Now();
  ASSERT_NO_THROW(ResetTable(*client));
  // Strict equality: with the socket closed beforehand, the reset may not spend even a millisecond
  // of loop time.
  EXPECT_EQ(loop.Now(), before);
  // Clearing the chat must not load a form that was never opened, so the reset has to look it up
  // with Find first.
  EXPECT_EQ(client->AppForms.Find<Talk>(), nullptr);
  EXPECT_TRUE(files.Removed.empty());
}

TEST_F(LeaveTest, LeavingThenResettingAConnectedTableIsOneLeaveAndAnIdleClient) {
  SendLeave(*client);
  ResetTable(*client);
  // The reset closes the socket without adding a leave of its own, so callers may run SendLeave
  // before it.
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(socket.State(), kSockClosed);
  EXPECT_FALSE(Form().TimerBong.Enabled);
  EXPECT_TRUE(client->Play.custom[1].name.empty());
  // A second leave on the idle client sends nothing and ends nothing.
  ASSERT_NO_THROW(SendLeave(*client));
  EXPECT_EQ(Sent().size(), 1u);
}

}  // namespace
}  // namespace kelmar
