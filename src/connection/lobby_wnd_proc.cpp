#include "connection/connection.h"
#include "connection/socket_events.h"
#include "connection/startup.h"
#include "platform/event_loop.h"
#include "platform/forms/load_res_picture.h"
#include "platform/socket.h"
#include "shared/numeric.h"
#include "state/client.h"
#include "view/main_form.h"

namespace kelmar {

namespace {

bool IsLobbyMessage(std::uint32_t msg) {
  return msg == LobbyMsgConnect || msg == LobbyMsgConnected || msg == LobbyMsgIdle || msg == LobbyMsgInHand;
}

void LeaveTable(Client& client) {
  if (client.Winsock1.State() == kSockConnected) {
    client.Connection.Timers[kLinkCheckTask] = SoftTimer{false, 0};
    SendLeave(client);
  }
  ResetTable(client);
}

void OnInHand(Client& client) {
  PostToLobby(client, client.Play.HandInProgress ? LobbyMsgInHand : LobbyMsgIdle);
}

void OnConnected(Client& client) {
  if (!client.Windows.FindWindow(LobbyWindowCaption(client))) return;
  if (client.Connection.AwaitingLoginReply) {
    PostToLobby(client, LobbyMsgLoggingIn);
  } else if (client.Play.HandInProgress) {
    PostToLobby(client, LobbyMsgInHand);
  } else {
    LeaveTable(client);
    PostToLobby(client, LobbyMsgIdle);
  }
}

void OnConnect(Client& client) {
  ConnectionState& c = client.Connection;
  MainForm& form = client.Main();
  client.Transport.ProxyDone = true;
  // A table that the lobby orders is joined with a login, never with the
  // reconnect request of an earlier link.
  c.ReconnectPending = false;
  if (c.ProxyType == kProxyDirect) {
    ResetRingBuffers(client);
    if (client.Winsock1.State() != kSockClosed) client.Winsock1.Close();
  }
  ConnectToGameServer(client, form);
  client.Table.ToolbarState[kReadyButton] = false;
  LoadResPicture(TextToInt16(client.Play.Ids.ToolbarPictureIds[kReadyStartPicture]), "GIF",
                 form.AnNiu[kReadyButton]);
  form.Time_Img.Visible = false;
  form.Number.Visible = false;
}

}  // namespace

std::int32_t LobbyWndProc(Client& client, const WindowMessage& message) {
  if (!IsLobbyMessage(message.Msg)) return 0;  // the plain window's answer to anything else
  // These numbers are also system messages, and any program of the user may
  // reach the endpoint: only the lobby itself is listened to.
  if (!client.Windows.IsOwnedBySender(LobbyWindowCaption(client), message.SenderPid)) return 0;
  switch (message.Msg) {
    case LobbyMsgInHand:
      OnInHand(client);
      break;
    case LobbyMsgConnected:
      OnConnected(client);
      break;
    case LobbyMsgIdle:
      LeaveTable(client);
      break;
    case LobbyMsgConnect:
      OnConnect(client);
      break;
  }
  return 0;
}

void WatchLobby(Client& client) {
  client.Connection.LobbyWatch.Start(client.Loop, kLobbyWatchMs, [&client] {
    // Idle between tables nothing else looks: the client would outlive its
    // lobby and keep the second-copy lock from the next start.
    if (!client.Windows.FindWindow(LobbyWindowCaption(client))) client.Loop.End();
    WatchLobby(client);
  });
}

bool InstallLobbyWndProc(Client& client) {
  client.Connection.TableWindow =
      client.Windows.Listen(client.Main().Caption, [&client](const WindowMessage& message) {
        const EventLoop::HandlerScope handler(client.Loop);
        return LobbyWndProc(client, message);
      });
  if (!client.Connection.TableWindow) return false;
  WatchLobby(client);
  return true;
}

void RemoveLobbyWndProc(Client& client) {
  client.Connection.LobbyWatch.Stop();
  client.Connection.TableWindow.reset();
}

}  // namespace kelmar
