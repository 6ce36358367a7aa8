/*
 * Applies the server's login reply. State left from an earlier hand or login is cleared for every
 * result, and then the result decides: acceptance stores the turn settings and opens the advert
 * page, anything else shows a reason and ends the client. The lobby window is told of either
 * outcome by a posted message.
 */
#include "connection/login_reply.h"

#include "state/client.h"
#include "view/main_form.h"
#include "connection/connection.h"
#include "connection/settings.h"
#include "shared/web_address.h"
#include "platform/event_loop.h"
#include "shared/messages/login.h"

namespace kelmar {

namespace {

void ShowSystemLines(MainForm& form, const std::string& first, const std::string& second) {
  form.Sysmsg[0].Clear();
  form.Sysmsg[1].Clear();
  form.Sysmsg[0].AddItem(first);
  form.Sysmsg[1].AddItem(second);
}

void LoginAccepted(Client& client, const msg::LoginReply& reply) {
  ConnectionState& c = client.Connection;
  MainForm& form = client.Main();
  c.LoggedIn = true;
  PostToLobby(client, LobbyMsgConnected);
  ShowSystemLines(form, kWelcomePrefix + OperatorWebHost(client.Env), kRoundRuleLine);
  c.LoginAccepted = true;
  c.TurnSeconds = reply.TurnSeconds;
  c.TimeoutLimit = reply.TimeoutLimit;
  // Has to follow the server's value to override it: a turn of 30 s becomes 1 s while auto-play is
  // on.
  if (c.AutoPlay) c.TurnSeconds = 1;

  // The address comes from the server: a panel loads only a web page (one
  // without a scheme is an http one), and whatever else was sent counts as
  // no advert at all.
  c.AdPageUrl = WebPageAddress(reply.AdPageUrl);
  if (c.AdPageUrl.empty()) return;
  form.WebBrowser1.Navigate(c.AdPageUrl);
  form.WebBrowser1.Visible = true;
  // The ending goes after the whole address, so a page ad.htm gives ad.htm.gamead.
  client.Table.ShufflePageUrl = c.AdPageUrl + kShufflePageSuffix;
}

void LoginRefused(Client& client, const char* text) {
  MainForm& form = client.Main();
  // Posted before RestoreLobbyWindow, which may itself end the process.
  PostToLobby(client, LobbyMsgConnect);
  form.Sysmsg[0].Clear();
  form.Sysmsg[0].AddItem(text);
  RestoreLobbyWindow(client);
  client.Loop.End();
}

}  // namespace

void HandleLoginReply(Client& client, NetMessage& message) {
  const msg::LoginReply reply = msg::LoginReply::Parse(message);
  ConnectionState& c = client.Connection;
  MainForm& form = client.Main();
  form.TimerKeepAlive.Enabled = true;
  form.TimerKeepAlive.Interval = 5000;
  c.HeldPropArmed1 = false;
  c.HeldPropArmed2 = false;
  for (NetMessage& held : c.HeldPropCommand) held.Clear();
  // Lets the next hand's first result row run its one-time part again.
  c.HandOver = false;
  c.InGame = 0;
  c.StatusIntroPending = true;
  c.AutoPlayMinimized = false;
  c.AwaitingLoginReply = false;

  switch (reply.Result) {
    case msg::LoginReply::kAccepted:
      LoginAccepted(client, reply);
      break;
    case msg::LoginReply::kGameNotStarted:
      LoginRefused(client, kGameNotStartedText);
      break;
    // A result code that is not listed counts as a failed verification.
    default:
      LoginRefused(client, kNotVerifiedText);
      break;
  }
}

}  // namespace kelmar
