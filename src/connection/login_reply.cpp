#include "connection/login_reply.h"

#include "state/client.h"
#include "view/main_form.h"
#include "connection/connection.h"
#include "transport/message_text.h"
#include "connection/settings.h"
#include "connection/web_address.h"
#include "platform/event_loop.h"

namespace kelmar {

namespace {

constexpr std::size_t kTimeoutLimitOffset = 10;
constexpr std::size_t kTurnSecondsOffset = 11;
constexpr std::size_t kAdPageOffset = 16;
constexpr std::size_t kAdPageSize = 100;

void ShowSystemLines(MainForm& form, const std::string& first, const std::string& second) {
  form.Sysmsg[0].Clear();
  form.Sysmsg[1].Clear();
  form.Sysmsg[0].AddItem(first);
  form.Sysmsg[1].AddItem(second);
}

void LoginAccepted(Client& client, const NetMessage& reply) {
  ConnectionState& c = client.Connection;
  MainForm& form = client.Main();
  c.LoggedIn = true;
  PostToLobby(client, LobbyMsgConnected);
  ShowSystemLines(form, kWelcomePrefix + OperatorWebHost(client.Env), kRoundRuleLine);
  c.LoginAccepted = true;
  c.TurnSeconds = reply.U8(kTurnSecondsOffset);
  c.TimeoutLimit = static_cast<std::int16_t>(reply.U8(kTimeoutLimitOffset) - 1);
  if (c.AutoPlay) c.TurnSeconds = 1;

  // The address comes from the server: a panel loads only a web page, and
  // whatever else was sent counts as no advert at all.
  const std::string address = ReadByteText(reply, kAdPageOffset, kAdPageSize);
  c.AdPageUrl = IsWebPageAddress(address) ? address : std::string();
  if (c.AdPageUrl.empty()) return;
  form.WebBrowser1.Navigate(c.AdPageUrl);
  form.WebBrowser1.Visible = true;
  client.Table.ShufflePageUrl = c.AdPageUrl + kShufflePageSuffix;
}

void LoginRefused(Client& client, const char* text) {
  MainForm& form = client.Main();
  PostToLobby(client, LobbyMsgConnect);
  form.Sysmsg[0].Clear();
  form.Sysmsg[0].AddItem(text);
  RestoreLobbyWindow(client);
  client.Loop.End();
}

}  // namespace

void HandleLoginReply(Client& client, NetMessage& reply) {
  ConnectionState& c = client.Connection;
  MainForm& form = client.Main();
  form.TimerKeepAlive.Enabled = true;
  form.TimerKeepAlive.Interval = 5000;
  c.HeldPropArmed1 = false;
  c.HeldPropArmed2 = false;
  for (NetMessage& held : c.HeldPropCommand) held.Clear();
  c.HandOver = false;
  c.InGame = 0;
  c.StatusIntroPending = true;
  c.AutoPlayMinimized = false;
  c.AwaitingLoginReply = false;

  switch (reply.SubCode()) {
    case kLoginAccepted:
      LoginAccepted(client, reply);
      break;
    case kLoginGameNotStarted:
      LoginRefused(client, kGameNotStartedText);
      break;
    default:
      LoginRefused(client, kNotVerifiedText);
      break;
  }
}

}  // namespace kelmar
