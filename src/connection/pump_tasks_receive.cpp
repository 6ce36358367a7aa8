#include "state/client.h"
#include "view/main_form.h"
#include "connection/connection.h"
#include "connection/pump.h"
#include "connection/server_dispatch.h"
#include "platform/event_loop.h"
#include "platform/forms/constants.h"
#include "play/play.h"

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
