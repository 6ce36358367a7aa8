/*
 * Passes the client's transport state and window system to the transport's lobby functions;
 * restoring and minimizing end the event loop when the lobby is gone, while posting carries on
 * without it.
 */
#include "connection/connection.h"

#include "platform/event_loop.h"
#include "state/client.h"

namespace kelmar {

std::string LobbyWindowCaption(const Client& client) { return LobbyWindowCaption(client.Transport); }

void RestoreLobbyWindow(Client& client) {
  if (RestoreLobbyWindow(client.Transport, client.Windows) == LobbyAnswer::Gone) client.Loop.End();
}

void MinimizeLobbyWindow(Client& client) {
  if (MinimizeLobbyWindow(client.Transport, client.Windows) == LobbyAnswer::Gone) client.Loop.End();
}

void PostToLobby(Client& client, std::uint32_t msg) { PostToLobby(client.Transport, client.Windows, msg); }

}  // namespace kelmar
