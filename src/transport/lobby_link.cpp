#include "connection/connection.h"

#include "state/client.h"
#include "platform/event_loop.h"

namespace kelmar {

std::string LobbyWindowCaption(const Client& client) {
  const std::string& caption = client.Transport.LobbyCaption;
  return caption.empty() ? std::string(kDefaultLobbyCaption) : caption;
}

namespace {

void SendSysCommand(Client& client, std::uint32_t command) {
  // No answer within the window system's limit counts as a lobby that is gone.
  if (!client.Windows.SendMessage(LobbyWindowCaption(client), WM_SYSCOMMAND, command, 0)) client.Loop.End();
}

}  // namespace

void RestoreLobbyWindow(Client& client) { SendSysCommand(client, SC_RESTORE); }

void MinimizeLobbyWindow(Client& client) { SendSysCommand(client, SC_MINIMIZE); }

void PostToLobby(Client& client, std::uint32_t msg) {
  client.Windows.PostMessage(LobbyWindowCaption(client), msg, 0, 0);
}

}  // namespace kelmar
