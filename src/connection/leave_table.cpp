#include "connection/leave_table.h"

#include "client/client.h"
#include "client/main_form.h"
#include "connection/general.h"
#include "platform/forms/constants.h"
#include "platform/socket.h"
#include "social/props.h"

namespace kelmar {

namespace {

// Every task but the unused slot 4.
void StopSoftTimers(ConnectionState& c) {
  for (int slot : {0, 1, 2, 3, 5, 6, 7, 8, 9}) c.Timers[slot].On = false;
  c.Timers[kLinkCheckTask].Counter = 0;
  c.Timers[8].Counter = 0;
}

void StopPumpAndKeepAlive(MainForm& form) {
  form.TimerBong.Enabled = false;
  form.TimerKeepAlive.Enabled = false;
}

void HideShuffleScreen(Client& client, MainForm& form) {
  form.LblShuffle.Visible = false;
  form.ImgShuffle.Visible = false;
  form.TimerShuffle.Enabled = false;
  client.Table.ShufflePending = false;
  client.Table.ShuffleShown = false;
  form.WebBrowser2.Visible = false;
}

}  // namespace

NetMessage BuildLeaveMessage(std::uint8_t ownSeatBit) {
  NetMessage msg;
  msg.SetCode(kLeaveMessage);
  msg.SetSeatBit(ownSeatBit);
  msg.SetSubCode(kLeaveSubCode);
  return msg;
}

void SendLeave(Client& client) {
  ConnectionState& c = client.Connection;
  MainForm& form = client.Main();
  const NetMessage leave = BuildLeaveMessage(client.Play.custom[0].seat);
  StopSoftTimers(c);
  StopPumpAndKeepAlive(form);
  if (client.Winsock1.State() == kSockConnected) {
    client.Winsock1.SendData(leave.Bytes().data(), leave.Bytes().size());
  }
  WaitSeconds(client.Loop, c.Reconnected ? 0.8f : 0.4f);
  c.LoginAccepted = false;
  HideShuffleScreen(client, form);
}

void ResetTable(Client& client) {
  ConnectionState& c = client.Connection;
  PlayState& play = client.Play;
  TableState& table = client.Table;
  MainForm& form = client.Main();

  play.HandInProgress = false;
  table.ToolbarState[2] = true;
  c.GameStarted = false;
  StopSoftTimers(c);
  StopPumpAndKeepAlive(form);
  form.Sysmsg[0].Clear();
  form.Sysmsg[1].Clear();
  client.Winsock1.Close();
  c.AwaitingLoginReply = false;
  form.TimerKeepAlive.Interval = 5000;
  c.HandOver = false;
  while (client.Winsock1.State() == kSockConnected) client.Loop.DoEvents();

  for (int i = 0; i < kSeatCount; ++i) {
    form.Tou[i].Picture = nullptr;
    form.Nid[i].Caption.clear();
    form.Cash[i].Caption.clear();
    form.Level[i].Caption.clear();
    SeatRecord& seat = play.custom[i];
    seat.name.clear();
    seat.seat = 0;
    seat.HandsWon = seat.HandsLost = seat.HandsDrawn = 0;
    // Account and title stay: only the fields up to the losses are emptied.
    PlayerInfo& player = c.Players[i];
    const std::string account = player.Account;
    const std::string title = player.Title;
    const std::string extra1 = player.ExtraText1;
    const std::string extra2 = player.ExtraText2;
    const double tail = player.TailNumber;
    player = PlayerInfo{};
    player.Account = account;
    player.Title = title;
    player.ExtraText1 = extra1;
    player.ExtraText2 = extra2;
    player.TailNumber = tail;
    table.SeatTotalScore[i] = 0;
    form.OK[i].Visible = false;
  }
  form.name1.Caption.clear();
  form.name2.Caption.clear();

  c.SeatedCount = 0;
  table.HandsPlayed = 0;
  form.WindowState = kWindowMinimized;
  form.lbwealth.Caption = "0";
  form.lbwealth.Visible = false;
  form.Imgwealth.Visible = false;
  form.lbfont[1].Visible = false;
  form.lbfont[2].Visible = false;
  table.SeatWealthMultiple.fill(0);
  c.InGame = 0;
  if (client.Social.PropPluginState > 0) ExitProps(client, 0);
  form.Chat.Text.clear();
}

}  // namespace kelmar
