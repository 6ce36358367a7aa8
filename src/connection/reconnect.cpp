#include "connection/reconnect.h"

#include "state/client.h"
#include "view/main_form.h"
#include "connection/connection.h"
#include "shared/program_title.h"
#include "connection/proxy_handshake.h"
#include "connection/reconnect_form.h"
#include "transport/ring_trim.h"
#include "platform/event_loop.h"
#include "platform/message_box.h"
#include "platform/socket.h"
#include "shared/messages/login.h"
#include "social/social.h"

namespace kelmar {

namespace {

constexpr std::int16_t kLinkState = 3;

void TellPluginLinkUp(Client& client) {
  SocialState& s = client.Social;
  if (s.PropPluginRuns() && s.PropPlugin) s.PropPlugin->rec_state(kLinkState, true);
}

void ShowTicker(Client& client, const char* line) {
  MainForm& form = client.Main();
  form.Sysmsg[0].Clear();
  form.Sysmsg[1].Clear();
  form.Sysmsg[0].AddItem(line);
}

}  // namespace

void LoadReconnectForm(Client& client) {
  if (frmReconnect* loaded = client.AppForms.Find<frmReconnect>()) {
    if (loaded->TimerReconnect.Enabled || loaded->TimerCount.Enabled) return;
    // Left stopped by a loss outside a hand: this loss is a new one.
    client.AppForms.Unload(*loaded);
  }
  frmReconnect& form = client.AppForms.Get<frmReconnect>([&client](frmReconnect& f) { WireReconnectForm(client, f); });
  form.Visible = false;
}

NetMessage BuildReconnectMessage(const NetMessage& login, const TokenBytes& token, std::int32_t gameNumber) {
  return msg::Reconnect{msg::Login::Parse(login), token, gameNumber}.Build();
}

const NetMessage& LoginOrReconnect(const Client& client) {
  const ConnectionState& c = client.Connection;
  return c.ReconnectPending ? c.ReconnectMessage : c.LoginMessage;
}

void SendReconnect(Client& client) {
  ConnectionState& c = client.Connection;
  ShowTicker(client, kReconnectingText);
  c.ReconnectMessage = BuildReconnectMessage(c.LoginMessage, client.Transport.ServerToken, client.Play.GameNumber);
  c.ReconnectPending = true;
  client.Transport.ProxyDone = true;
  client.Winsock1.Close();
  if (c.ProxyType == kProxyDirect) {
    // A message cut off by the loss would shift every frame of the new link.
    DropPartialMessage(client.Transport.RecvRing);
    client.Winsock1.Connect();
    c.Timers[kConnectTask] = SoftTimer{true, 0};
  } else if (c.ProxyType == kProxySocks5) {
    c.Timers[kConnectTask] = SoftTimer{false, 0};
    ConnectToSock5Server(client, ReceivedBytes::KeepWholeMessages);
  }
}

void HandleReconnectReply(Client& client, NetMessage& message) {
  const msg::ReconnectReply reply = msg::ReconnectReply::Parse(message);
  ConnectionState& c = client.Connection;
  // Only the answer to a request of ours is judged: a stray refusal must
  // not end the client.
  if (!c.ReconnectPending) return;
  if (reply.Result == msg::ReconnectReply::kAccepted) {
    c.ReconnectPending = false;
    // The request's connection set it; no login reply will come to clear it,
    // and the lobby's status question would be answered "logging in" for
    // good.
    c.AwaitingLoginReply = false;
    c.LoggedIn = true;
    c.Reconnected = true;
    ShowTicker(client, kReconnectAcceptedText);
    TellPluginLinkUp(client);
    return;
  }
  if (client.Social.PropPluginRuns()) ExitProps(client, 0);
  client.MsgBox.Show(kReconnectRefusedText, kProgramTitle, kMbOkOnly);
  RestoreLobbyWindow(client);
  client.Loop.End();
}

}  // namespace kelmar
