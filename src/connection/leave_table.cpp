/*
 * Takes the client away from a table in two steps: SendLeave writes the leave message and gives it
 * time to go out, then ResetTable closes the socket and empties seats, boards, counters and
 * labels. Both switch off the soft tasks and the two form timers first. SendLeave has to come
 * first, since it needs the open socket and the seat bit that ResetTable clears. ResetTable also
 * works alone when there is no connection to say goodbye on.
 */
#include "connection/connection.h"
#include "connection/player_info.h"
#include "platform/files.h"
#include "platform/forms/constants.h"
#include "platform/socket.h"
#include "shared/messages/seating.h"
#include "social/social.h"
#include "state/client.h"
#include "table/table.h"
#include "transport/general.h"
#include "transport/ini_file.h"
#include "view/main_form.h"
#include "view/score_forms.h"
#include "view/talk_form.h"

namespace kelmar {

namespace {

// A socket that will not say it is closed must not hold the client forever.
constexpr double kCloseWaitSeconds = 5.0;

// Every task but the unused slot 4.
void StopSoftTimers(ConnectionState& c) {
  for (int slot : kStoppedSlots) c.Timers[slot].On = false;
  // Only these two slots also lose their count; the others are just switched off.
  c.Timers[kLinkCheckTask].Counter = 0;
  c.Timers[kFrozenSlot].Counter = 0;
}

void StopPumpAndKeepAlive(MainForm& form) {
  form.TimerBong.Enabled = false;
  form.TimerKeepAlive.Enabled = false;
}

// Slot 0, the user's own seat, is emptied too. Its seat bit of 0 lets HandlePlayerInfo take the
// bit of the next table.
void EmptySeats(Client& client, MainForm& form) {
  for (int i = 0; i < kSeatCount; ++i) {
    form.Tou[i].Picture = nullptr;
    form.Nid[i].Caption.clear();
    form.Cash[i].Caption.clear();
    form.Level[i].Caption.clear();
    SeatRecord& seat = client.Play.custom[i];
    seat.name.clear();
    seat.seat = 0;
    EmptyPlayerDetails(client.Connection.Players[i]);
    seat.HandsWon = seat.HandsLost = seat.HandsDrawn = 0;
  }
  form.name1.Caption.clear();
  form.name2.Caption.clear();
}

// The boards exist once something has been put on them.
void EmptyBoards(Client& client) {
  if (Hero* hero = client.AppForms.Find<Hero>()) {
    for (int i = 0; i < kSeatCount; ++i) {
      hero->Tou[i].Picture = nullptr;
      hero->ID[i].Caption.clear();
      hero->sunScore[i].Caption.clear();
      hero->Grade[i].Clear();
    }
    hero->Num.Clear();
    hero->Visible = false;
  }
  if (Score* score = client.AppForms.Find<Score>()) {
    for (int i = 0; i < kSeatCount; ++i) {
      score->Tou[i].Picture = nullptr;
      score->ID[i].Caption.clear();
      score->State[i].Clear();
      // State holds two entries per seat, kSeatCount apart: with six seats, seat 2 has entries 2
      // and 8.
      score->State[i + kSeatCount].Clear();
    }
    score->Visible = false;
  }
  // Outside both tests, so the totals go back to 0 even when neither board exists.
  client.Table.SeatTotalScore.fill(0);
}

void DeleteHandHistory(Client& client) {
  const std::string path = HandHistoryPath(client);
  if (path.empty() || !FileExists(path, kHandHistoryFileName)) return;
  client.Disk.Remove(path);  // a file that cannot go is left
}

}  // namespace

NetMessage BuildLeaveMessage(std::uint8_t ownSeatBit) { return msg::Leave{ownSeatBit}.Build(); }

void SendLeave(Client& client) {
  ConnectionState& c = client.Connection;
  MainForm& form = client.Main();
  // Built while custom[0] still holds the seat bit.
  const NetMessage leave = BuildLeaveMessage(client.Play.custom[0].seat);
  // With the tasks and timers off before the wait below, no keep-alive is queued behind the leave
  // message.
  StopSoftTimers(c);
  StopPumpAndKeepAlive(form);
  if (client.Winsock1.State() == kSockConnected) {
    client.Winsock1.SendData(leave.Bytes().data(), leave.Bytes().size());
  }
  // ResetTable may close the socket right afterwards, so the bytes get 0.4 s to go out, or 0.8 s
  // on a reconnected link.
  WaitSeconds(client.Loop, c.Reconnected ? 0.8f : 0.4f);
  c.LoginAccepted = false;
  HideShuffleScreen(client);
}

void ResetTable(Client& client) {
  ConnectionState& c = client.Connection;
  TableState& table = client.Table;
  MainForm& form = client.Main();

  client.Play.HandInProgress = false;
  table.ToolbarState[kReadyButton] = true;
  c.GameStarted = false;
  StopSoftTimers(c);
  StopPumpAndKeepAlive(form);
  form.Sysmsg[0].Clear();
  form.Sysmsg[1].Clear();
  client.Winsock1.Close();
  c.AwaitingLoginReply = false;
  form.TimerKeepAlive.Interval = 5000;
  c.HandOver = false;
  const double closing = client.Loop.Seconds();
  // DoEvents lets the close be handled meanwhile. The reset goes on as soon as the socket is no
  // longer connected, or after 5 s at the latest.
  while (client.Winsock1.State() == kSockConnected && client.Loop.Seconds() - closing < kCloseWaitSeconds) {
    client.Loop.DoEvents();
  }
  if (huifu* phrases = client.AppForms.Find<huifu>()) phrases->Visible = false;

  EmptySeats(client, form);
  EmptyBoards(client);
  DeleteHandHistory(client);
  ResetResultRows(table);
  for (int i = 0; i < kSeatCount; ++i) form.OK[i].Visible = false;
  if (Talk* log = client.AppForms.Find<Talk>()) log->Text1.Clear();

  c.SeatedCount = 0;
  client.Play.HandInProgress = false;
  table.HandsPlayed = 0;
  form.WindowState = kWindowMinimized;
  form.lbwealth.Caption = "0";
  form.lbwealth.Visible = false;
  form.Imgwealth.Visible = false;
  form.lbfont[1].Visible = false;
  form.lbfont[2].Visible = false;
  // A multiple left here would still count at the next table, where the badge shows the smallest
  // one above 0.
  table.SeatWealthMultiple.fill(0);
  c.InGame = 0;
  if (client.Social.PropPluginRuns()) ExitProps(client, 0);
  form.Chat.Text.clear();
}

}  // namespace kelmar
