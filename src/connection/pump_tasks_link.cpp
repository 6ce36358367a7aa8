#include "state/client.h"
#include "connection/connection.h"
#include "connection/pump.h"
#include "connection/reconnect.h"
#include "platform/event_loop.h"
#include "platform/socket.h"

namespace kelmar {

namespace {

constexpr std::int16_t kLinkState = 3;

void TellPluginLink(Client& client, bool up) {
  SocialState& s = client.Social;
  if (s.PropPluginRuns() && s.PropPlugin) s.PropPlugin->rec_state(kLinkState, up);
}

// Until the socket is connected, it has failed, or the limit has passed.
bool WaitForConnection(Client& client) {
  const double start = client.Loop.Seconds();
  while (client.Winsock1.State() == kSockConnecting && client.Loop.Seconds() - start < kConnectWaitSeconds) {
    client.Loop.DoEvents();
  }
  return client.Winsock1.State() == kSockConnected;
}

}  // namespace

void ConnectTask(Client& client) {
  ConnectionState& c = client.Connection;
  PostToLobby(client, LobbyMsgConnect);
  const bool connected = WaitForConnection(client);
  // Left while it waited: the table was reset and wants no login.
  if (!c.Timers[kConnectTask].On) return;
  if (!connected) {
    // An attempt still under way must not come up later without a login;
    // the link check now treats the client as not connected.
    client.Winsock1.Close();
    c.Timers[kLinkCheckTask] = SoftTimer{true, 0};
    c.Timers[kConnectTask] = SoftTimer{false, 0};
    return;
  }
  c.AwaitingLoginReply = true;
  PostToLobby(client, LobbyMsgConnected);
  // The login, or the reconnect request when the reconnect made this link.
  const auto& login = LoginOrReconnect(client).Bytes();
  client.Winsock1.SendData(login.data(), login.size());
  c.Timers[kLinkCheckTask] = SoftTimer{true, 0};
  c.Timers[kConnectTask] = SoftTimer{false, 0};
  TellPluginLink(client, true);
}

void LinkCheckTask(Client& client) {
  ConnectionState& c = client.Connection;
  if (client.Winsock1.State() == kSockConnected) return;
  TellPluginLink(client, false);
  if (!client.Windows.FindWindow(LobbyWindowCaption(client))) client.Loop.End();
  if (!c.LoginAccepted) return;
  c.LoggedIn = false;
  c.Timers[kLinkCheckTask].On = false;
  LoadReconnectForm(client);
}

}  // namespace kelmar
