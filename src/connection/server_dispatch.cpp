#include "connection/server_dispatch.h"

#include "client/client.h"
#include "client/main_form.h"
#include "connection/lobby_link.h"
#include "connection/send_command.h"
#include "platform/event_loop.h"
#include "social/chat_display.h"
#include "table/hand_result.h"

namespace kelmar {

// The handlers the pump and the lobby link rely on: the hand's end with its
// held prop commands, the deal's release of them, the login, a seat that
// leaves, and the routing of chat and props messages. The table's own
// drawing of these messages is done by their owners.

namespace {

constexpr std::uint8_t kLoginAccepted = 1;
constexpr std::size_t kTimeoutLimitOffset = 10;
constexpr std::size_t kTurnSecondsOffset = 11;
constexpr int kLastRowBefore = 5;  // rows the board takes before the sixth

void HandleDeal(Client& client) {
  ConnectionState& c = client.Connection;
  for (NetMessage& held : c.HeldPropCommand) {
    if (held.Code() == 0) continue;
    NetMessage again = held;
    SendCommand(client, again);
  }
  c.HandOver = false;
  c.HeldPropArmed2 = false;
  client.Table.SeatShuffleRoom = false;
  client.Play.HandInProgress = true;
  c.GameStarted = true;
  client.Table.ToolbarState[2] = true;
  MainForm& form = client.Main();
  form.TimerKeepAlive.Enabled = false;
  c.Timers[kTurnTimerTask].On = false;
  c.Timers[kReadyTimerTask].On = false;
}

void HandleResultRow(Client& client, NetMessage& row) {
  ConnectionState& c = client.Connection;
  MainForm& form = client.Main();
  if (!c.HandOver) {
    c.HeldPropArmed1 = true;
    c.HeldPropArmed2 = true;
    for (NetMessage& held : c.HeldPropCommand) held.Clear();
    c.HandOver = true;
  }
  form.Time_Img.Visible = false;
  form.Number.Visible = false;
  c.Timers[kTurnTimerTask] = SoftTimer{false, 0};
  client.Play.HandInProgress = false;
  for (ControlArray<Image>* cards :
       {&form.cardImage1, &form.cardImage2, &form.cardImage3, &form.cardImage4, &form.cardImage5}) {
    for (int i = 0; i < kHandSize; ++i) (*cards)[i].Visible = false;
  }
  if (client.Table.ResultRowCount < kLastRowBefore) {
    ShowHandResult(client, row);
  } else {
    c.ScoreStepPending = true;
    SocialState& s = client.Social;
    if (s.PropPluginState > 0 && s.PropPlugin) {
      client.Table.PropShowPhase = 1;
      s.ScoreInfoAmounts = {};
      s.ScoreInfoLines = {};
      s.ScoreInfoItems = {};
      s.PropPlugin->InitShowEnd();
    } else {
      ShowHandResult(client, row);
    }
    c.HeldResultRow = row;
  }
  c.SeatedCount = 0;
}

void HandleLoginReply(Client& client, const NetMessage& reply) {
  ConnectionState& c = client.Connection;
  MainForm& form = client.Main();
  form.TimerKeepAlive.Interval = 5000;
  form.TimerKeepAlive.Enabled = true;
  c.HeldPropArmed1 = false;
  c.HeldPropArmed2 = false;
  for (NetMessage& held : c.HeldPropCommand) held.Clear();
  c.HandOver = false;
  c.InGame = 0;
  c.AutoPlayMinimized = false;
  c.AwaitingLoginReply = false;
  if (reply.SubCode() != kLoginAccepted) {
    PostToLobby(client, LobbyMsgConnect);
    RestoreLobbyWindow(client);
    client.Loop.End();
  }
  c.LoggedIn = true;
  PostToLobby(client, LobbyMsgConnected);
  c.LoginAccepted = true;
  c.TurnSeconds = c.AutoPlay ? 1 : reply.U8(kTurnSecondsOffset);
  c.TimeoutLimit = static_cast<std::int16_t>(reply.U8(kTimeoutLimitOffset) - 1);
}

void HandlePlayerLeft(Client& client) {
  client.Play.HandInProgress = false;
  client.Table.ToolbarState[2] = false;
  client.Connection.TableCleared = false;
  client.Main().TimerKeepAlive.Enabled = true;
}

void ToPlugin(Client& client, NetMessage& msg) {
  SocialState& s = client.Social;
  if (s.PropPluginState > 0 && s.PropPlugin) s.PropPlugin->Rec_MSG(msg.Bytes());
}

}  // namespace

void DispatchServerMessage(Client& client, NetMessage& msg) {
  if (msg.Code() != kReconnectReply) client.Connection.ServerToken = msg.ServerToken();
  switch (msg.Code()) {
    case kDealMessage:
      HandleDeal(client);
      break;
    case kHandResultRow:
      HandleResultRow(client, msg);
      break;
    case kLoginReply:
      HandleLoginReply(client, msg);
      break;
    case kChatMessage:
      if (msg.ChatKind() == kPropNoticeKind1 || msg.ChatKind() == kPropNoticeKind2) {
        ToPlugin(client, msg);
      } else {
        ShowChatMessage(client, msg);
      }
      break;
    case kPlayerLeftMessage:
      HandlePlayerLeft(client);
      break;
    case kPropScoreMessage:
      if (client.Social.PropPluginState > 0) client.Connection.PropScoreReceived = true;
      ToPlugin(client, msg);
      break;
    case kTurnMessage:
    case kTableStatusMessage:
    case kPlayerInfoMessage:
    case kTableClosedMessage:
    case kPlayerReadyMessage:
    case kReconnectReply:
    case kOwnCoinsMessage:
    case kPlayerCoinsMessage:
      break;
    default:
      ToPlugin(client, msg);
      break;
  }
}

}  // namespace kelmar
