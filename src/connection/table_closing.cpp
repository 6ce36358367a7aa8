/*
 * Closes the table when the server says so: HandleTableClosed ends the hand's state and stores the
 * reason, and CloseTable empties the seats, closes the socket, shows the scores and, after a
 * pause, brings up the notice.
 */
#include "connection/table_closing.h"

#include "state/client.h"
#include "view/main_form.h"
#include "connection/socket_events.h"
#include "transport/general.h"
#include "connection/player_info.h"
#include "platform/forms/constants.h"
#include "platform/socket.h"
#include "shared/messages/table.h"
#include "social/social.h"
#include "table/table.h"
#include "view/score_forms.h"

namespace kelmar {

namespace {

constexpr float kClosingPauseSeconds = 2.0f;

}  // namespace

void CenterOverTable(Client& client, Form& form) {
  MainForm& table = client.Main();
  // A table at 100, 800 wide, puts a form 300 wide at 100 + 250 = 350.
  form.Left = table.Left + (table.Width - form.Width) / 2;
  form.Top = table.Top + (table.Height - form.Height) / 2;
}

void HandleTableClosed(Client& client, NetMessage& message) {
  const msg::TableClosed closed = msg::TableClosed::Parse(message);
  ConnectionState& c = client.Connection;
  client.Play.HandInProgress = false;
  c.Timers[kReadyTimerTask].On = false;
  c.GameStarted = false;
  client.Table.ReturnToLobby = true;
  OtherExitForm(client).Label1.Caption = closed.Reason;
  // Switched off before CloseTable closes the socket, so that this deliberate close is not taken
  // for a lost link.
  c.Timers[kLinkCheckTask] = SoftTimer{false, 0};
  c.TableCleared = false;
  EndPropsAtTable(client);
  CloseTable(client);
}

void CloseTable(Client& client) {
  ConnectionState& c = client.Connection;
  MainForm& form = client.Main();
  // Starts at 1, leaving seat 0 as it is.
  for (int j = 1; j < kSeatCount; ++j) {
    form.OK[j].Visible = false;
    form.Tou[j].Picture = nullptr;
    form.Sysmsg[0].Clear();
    client.Play.custom[j].name.clear();
    EmptyPlayerDetails(c.Players[j]);
  }
  client.Winsock1.Close();
  if (form.WindowState != kWindowMinimized) {
    Hero& hero = client.Get<Hero>();
    hero.Visible = true;
    hero.Show();
    Score& score = client.Get<Score>();
    score.Show();
    score.Visible = true;
  }
  SleepSeconds(client.Loop, kClosingPauseSeconds);
  // Whatever came or was queued meanwhile belongs to the closed table.
  ResetRingBuffers(client);
  c.SeatedCount = 0;

  frmOtherExit& notice = OtherExitForm(client);
  notice.TopMost = true;
  CenterOverTable(client, notice);
  notice.Visible = true;
  // Repeated here for callers that reach CloseTable without going through HandleTableClosed.
  EndPropsAtTable(client);
}

}  // namespace kelmar
