#include "state/client.h"
#include "view/main_form.h"
#include "connection/connection.h"
#include "connection/pump.h"
#include "connection/server_dispatch.h"
#include "platform/event_loop.h"
#include "platform/forms/constants.h"
#include "play/play.h"
#include "shared/messages/coins.h"
#include "shared/messages/seating.h"

namespace kelmar {

namespace {

// Far more than a table can send while one hand ends.
constexpr std::size_t kHeldLeftLimit = 128;

void WatchdogExpired(Client& client) {
  if (!client.Windows.FindWindow(LobbyWindowCaption(client))) client.Loop.End();
  MainForm& form = client.Main();
  form.WindowState = kWindowMinimized;
  RestoreLobbyWindow(client);
  client.Connection.TableCleared = false;
  ResetTable(client);
  ResetHandData(client);
  ClearTable(client);
  // After the reset, which empties the ticker, so that the table shows why
  // it was left when it is next restored.
  form.Sysmsg[0].Clear();
  form.Sysmsg[0].AddItem("已经与服务器断开连接，请重新入座！");
}

// While the props plug-in's round-end show holds the last result row, the
// pump ends the hand by itself; otherwise only a message can.
bool HandEndsOutsideTheRing(const Client& client) {
  return client.Social.PropPluginRuns() && client.Table.PropShowPhase == PropShow::RowHeld;
}

void Dispatch(Client& client, const NetMessage& msg) {
  ConnectionState& c = client.Connection;
  c.RecvMessage = msg;
  DispatchServerMessage(client, c.RecvMessage);
  if (client.Play.HandInProgress) c.RecvWatchdog = 0;
}

// Whether msg speaks of the player a set-aside leave names: by the account,
// or, for a player seated, by the chair that account holds now.
bool ConcernsLeaver(const Client& client, const NetMessage& leave, const NetMessage& msg) {
  const std::string account = msg::PlayerLeft::Parse(leave).Account;
  if (account.empty()) return false;  // names nobody
  std::uint8_t chair = 0;
  for (int seat = 1; seat < kSeatCount; ++seat) {
    if (client.Play.custom[seat].name == account) chair = client.Play.custom[seat].seat;
  }
  switch (msg.Code()) {
    case kPlayerInfoMessage: {
      const msg::PlayerInfo info = msg::PlayerInfo::Parse(msg);
      return info.Account == account || (chair != 0 && (info.SeatBit & kSeatBitMask) == chair);
    }
    case kPlayerReadyMessage:
      return msg::PlayerReady::Parse(msg).Account == account;
    case kPlayerCoinsMessage:
      return msg::PlayerCoins::Parse(msg).Account == account;
    default:
      return false;
  }
}

// Takes one message, unless the first in line is a PlayerLeftMessage that
// must wait for the end of the hand.
void TakeOneMessage(Client& client) {
  ConnectionState& c = client.Connection;
  if (!c.HeldLeftMessages.empty()) {
    if (!c.HandOver) {
      const NetMessage held = c.HeldLeftMessages.front();
      c.HeldLeftMessages.pop_front();
      Dispatch(client, held);
      return;
    }
    // Everything waits behind it, as long as something else ends the hand.
    if (HandEndsOutsideTheRing(client)) return;
  }
  NetMessage msg;
  if (!client.Transport.RecvRing.PeekMessage(msg)) return;
  if (msg.Code() == kPlayerLeftMessage && c.HandOver) {
    // It stays first in the ring while something else will end the hand.
    // When only the messages behind it can, it waits aside and they go on.
    if (HandEndsOutsideTheRing(client)) return;
    if (c.HeldLeftMessages.size() >= kHeldLeftLimit) {
      RestoreLobbyWindow(client);
      client.Loop.End();
    }
    client.Transport.RecvRing.TakeMessage(msg);
    c.HeldLeftMessages.push_back(msg);
    return;
  }
  // A set-aside leave goes out before anything later about the same player
  // or chair, so that a re-seat is never undone by the leave before it. The
  // set-aside leaves keep their order: the first goes, and the message waits
  // for the next run.
  for (const NetMessage& leave : c.HeldLeftMessages) {
    if (!ConcernsLeaver(client, leave, msg)) continue;
    const NetMessage first = c.HeldLeftMessages.front();
    c.HeldLeftMessages.pop_front();
    Dispatch(client, first);
    return;
  }
  client.Transport.RecvRing.TakeMessage(msg);
  Dispatch(client, msg);
}

}  // namespace

void ReceiveTask(Client& client) {
  ConnectionState& c = client.Connection;
  if (client.Play.HandInProgress && ++c.RecvWatchdog >= kRecvWatchdogLimit) {
    WatchdogExpired(client);
    c.RecvWatchdog = 0;
  }
  TakeOneMessage(client);
  const bool moreWaiting =
      client.Transport.RecvRing.Waiting() >= kNetMessageSize || (!c.HandOver && !c.HeldLeftMessages.empty());
  c.Timers[kReceiveTask].Counter = moreWaiting ? 1 : 0;
}

}  // namespace kelmar
