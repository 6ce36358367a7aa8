#include <optional>

#include "state/client.h"
#include "view/main_form.h"
#include "connection/connection.h"
#include "transport/message_text.h"
#include "connection/player_info.h"
#include "shared/program_title.h"
#include "platform/event_loop.h"
#include "platform/forms/constants.h"
#include "platform/message_box.h"
#include "play/play.h"
#include "shared/text.h"

namespace kelmar {

namespace {

constexpr std::size_t kNameShiftedOffset = 8;
constexpr std::size_t kNameOffset = 16;
constexpr std::size_t kNameSize = 16;
constexpr std::size_t kQuickCountdownOffset = 11;
constexpr std::size_t kReadyFlagOffset = 15;

// The leaving player's account; none when its first byte stands for no
// character, so that it matches no seat.
std::optional<std::string> LeavingName(const NetMessage& msg) {
  int first = msg.U8(kNameOffset);
  if (msg.U8(kNameShiftedOffset) == 1) --first;
  if (first <= 0) return std::nullopt;
  std::string bytes(1, static_cast<char>(first));
  for (std::size_t at = kNameOffset + 1; at < kNameOffset + kNameSize && msg.U8(at) != 0; ++at) {
    bytes.push_back(static_cast<char>(msg.U8(at)));
  }
  return GbkToUtf8(bytes);
}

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
void ReadyCountdownRestart(Client& client, const NetMessage& msg) {
  ConnectionState& c = client.Connection;
  c.StatusIntroPending = false;
  client.Table.ToolbarState[kReadyButton] = false;
  client.Play.HandInProgress = false;
  c.TableCleared = false;
  if (c.SpectatorMode) return;
  c.Timers[kReadyTimerTask] = SoftTimer{true, 0};
  c.CountdownSeconds = msg.U8(kQuickCountdownOffset) == 1 ? 10 : 12;
  if (c.AutoPlayMinimized) c.CountdownSeconds = 1;
  MainForm& form = client.Main();
  form.Number.Caption = std::to_string(c.CountdownSeconds);
  form.Number.ForeColor = 0;
  form.Number.Visible = true;
  form.Time_Img.Visible = true;
  form.Time_Img.ZOrder(kBringToFront);
  form.Number.ZOrder(kBringToFront);
}

void EndSpectating(Client& client) {
  client.MsgBox.Show(kSpectatingOverText, kProgramTitle, kMbOkOnly);
  client.Loop.End();
}

}  // namespace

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

void HandlePlayerLeft(Client& client, NetMessage& msg) {
  ConnectionState& c = client.Connection;
  MainForm& form = client.Main();
  form.LblShuffle.Visible = false;
  form.ImgShuffle.Visible = false;
  client.Table.ShufflePending = false;
  client.Table.ShuffleShown = false;
  form.WebBrowser2.Visible = false;

  const std::optional<std::string> name = LeavingName(msg);
  if (name && *name == client.Play.custom[0].name) {
    // The server has taken the user off the table: the lobby is all that
    // is left to show.
    if (client.Windows.FindWindow(LobbyWindowCaption(client))) RestoreLobbyWindow(client);
    client.Loop.End();
  }
  for (int i = 1; i < kSeatCount && name; ++i) {
    if (client.Play.custom[i].name == *name) EmptyLeftSeat(client, i);
  }
  if (c.StatusIntroPending) ReadyCountdownRestart(client, msg);
  if (!form.TimerKeepAlive.Enabled) form.TimerKeepAlive.Enabled = true;
  c.StatusIntroPending = true;
  if (c.SpectatorMode) EndSpectating(client);
}

void HandlePlayerReady(Client& client, NetMessage& msg) {
  const std::string name = ReadByteText(msg, kNameOffset, kNameSize);
  MainForm& form = client.Main();
  if (msg.U8(kReadyFlagOffset) == 1 && !name.empty()) {
    for (int i = 0; i < kSeatCount; ++i) {
      if (client.Play.custom[i].name == name && !form.Nid[i].Caption.empty()) {
        form.OK[i].Visible = true;
        form.OK[i].ZOrder(kBringToFront);
      }
    }
  }
  ClearTableWhenAllReady(client);
}

}  // namespace kelmar
