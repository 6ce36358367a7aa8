/*
 * Handles two seating messages, a player leaving and a player being ready. Both find seats by
 * comparing the message's account with the names in Play.custom, where seat 0 is the user. A leave
 * empties the matching seats and may restart the ready countdown, which ReadyTimerTask then runs
 * down. A ready message shows the OK marks and may clear the table. TableCleared tells the
 * countdown whether that clearing is still to be done.
 */
#include "connection/connection.h"
#include "connection/player_info.h"
#include "platform/event_loop.h"
#include "platform/forms/constants.h"
#include "platform/message_box.h"
#include "play/play.h"
#include "shared/messages/seating.h"
#include "shared/program_title.h"
#include "state/client.h"
#include "table/table.h"
#include "transport/message_text.h"
#include "view/main_form.h"

namespace kelmar {

namespace {

std::string TimeOfDay(EventLoop& loop) {
  const LocalTime now = loop.WallClock();
  return std::to_string(now.Hour) + ":" + std::to_string(now.Minute) + ":" + std::to_string(now.Second);
}

void EmptyLeftSeat(Client& client, int i) {
  ConnectionState& c = client.Connection;
  MainForm& form = client.Main();
  c.TableCleared = false;
  c.SeatedCount = StepCount(c.SeatedCount, -1);
  form.OK[i].Picture = nullptr;
  form.Tou[i].Picture = nullptr;
  form.Nid[i].Caption.clear();
  form.Cash[i].Caption.clear();
  form.Level[i].Caption.clear();
  form.Sysmsg[0].Clear();
  // The nickname goes into the ticker line here because EmptyPlayerDetails wipes it a few lines
  // below.
  form.Sysmsg[0].AddItem(c.Players[i].Nickname + kLeftGameText + TimeOfDay(client.Loop));
  form.Sysmsg[1].Clear();
  client.Play.custom[i].name.clear();
  EmptyPlayerDetails(c.Players[i]);
  if (i == 1) form.name1.Caption.clear();
  if (i == 5) form.name2.Caption.clear();
  if (c.WealthMultiple != 0) {
    client.Table.SeatWealthMultiple[static_cast<std::size_t>(i)] = 0;
    UpdateWealthLabel(client);
  } else {
    form.Imgwealth.Visible = false;
    form.lbwealth.Visible = false;
  }
  SocialState& s = client.Social;
  if (s.PropPluginRuns() && s.PropPlugin) s.PropPlugin->ClearUser(static_cast<std::int16_t>(i));
}

// The next hand starts afresh after the countdown.
void ReadyCountdownRestart(Client& client, bool quickCountdown) {
  ConnectionState& c = client.Connection;
  c.StatusIntroPending = false;
  client.Table.ToolbarState[kReadyButton] = false;
  client.Play.HandInProgress = false;
  // Makes ReadyTimerTask clear the table itself when the countdown runs out.
  c.TableCleared = false;
  if (c.SpectatorMode) return;
  c.Timers[kReadyTimerTask] = SoftTimer{true, 0};
  c.CountdownSeconds = quickCountdown ? 10 : 12;
  // Even 1 takes two runs of ReadyTimerTask: the first counts down to 0, the second sends the
  // ready message.
  if (c.AutoPlayMinimized) c.CountdownSeconds = 1;
  MainForm& form = client.Main();
  form.Number.Caption = std::to_string(c.CountdownSeconds);
  form.Number.ForeColor = 0;
  form.Number.Visible = true;
  form.Time_Img.Visible = true;
  form.Time_Img.ZOrder(kBringToFront);
  // Raised after the clock picture, so that the digits lie on top of it.
  form.Number.ZOrder(kBringToFront);
}

void EndSpectating(Client& client) {
  client.MsgBox.Show(kSpectatingOverText, kProgramTitle, kMbOkOnly);
  client.Loop.End();
}

}  // namespace

// Seat 0 is not looked at, so the user's own mark does not hold up the clearing. One hidden mark
// among the other seats is enough to leave the table as it is. Setting TableCleared keeps the
// ready countdown from clearing a second time.
void ClearTableWhenAllReady(Client& client) {
  if (client.Connection.InGame != 0) return;
  MainForm& form = client.Main();
  for (int i = 1; i < kSeatCount; ++i) {
    if (!form.OK[i].Visible) return;
  }
  ClearTable(client);
  ResetHandData(client);
  client.Connection.TableCleared = true;
}

void HandlePlayerLeft(Client& client, NetMessage& message) {
  const msg::PlayerLeft left = msg::PlayerLeft::Parse(message);
  ConnectionState& c = client.Connection;
  MainForm& form = client.Main();
  HideShuffleScreen(client);

  // An empty account names nobody, so it matches no seat.
  const std::string& name = left.Account;
  if (!name.empty() && name == client.Play.custom[0].name) {
    // The server has taken the user off the table: the lobby is all that
    // is left to show.
    if (client.Windows.FindWindow(LobbyWindowCaption(client))) RestoreLobbyWindow(client);
    client.Loop.End();
  }
  // Starts at 1 because seat 0 was dealt with above, and does not stop at the first match.
  for (int i = 1; i < kSeatCount && !name.empty(); ++i) {
    if (client.Play.custom[i].name == name) EmptyLeftSeat(client, i);
  }
  if (c.StatusIntroPending) ReadyCountdownRestart(client, left.QuickCountdown);
  if (!form.TimerKeepAlive.Enabled) form.TimerKeepAlive.Enabled = true;
  // Set after the restart, which clears it, so that the next leave finds it set and starts the
  // countdown again, unless something else clears it in between.
  c.StatusIntroPending = true;
  if (c.SpectatorMode) EndSpectating(client);
}

void HandlePlayerReady(Client& client, NetMessage& message) {
  const msg::PlayerReady ready = msg::PlayerReady::Parse(message);
  const std::string& name = ready.Account;
  MainForm& form = client.Main();
  if (ready.Ready && !name.empty()) {
    for (int i = 0; i < kSeatCount; ++i) {
      // EmptyLeftSeat clears the Nid caption, so an emptied seat gets no mark until the caption is
      // filled again.
      if (client.Play.custom[i].name == name && !form.Nid[i].Caption.empty()) {
        form.OK[i].Visible = true;
        form.OK[i].ZOrder(kBringToFront);
      }
    }
  }
  ClearTableWhenAllReady(client);
}

}  // namespace kelmar
