#pragma once
// The tie to the lobby window: found afresh by its caption on every use,
// restored and minimized with WM_SYSCOMMAND, told the client's state with
// posted messages; and the table window's own endpoint, on which
// LobbyWndProc answers the lobby's messages.
#include <cstdint>
#include <string>

#include "platform/window_system.h"

namespace kelmar {

class Client;

// The caption the lobby is looked up by; the default lobby's while the
// launch line has named none.
std::string LobbyWindowCaption(const Client& client);

// Both end the process when the lobby window is gone (or does not answer).
void RestoreLobbyWindow(Client& client);
void MinimizeLobbyWindow(Client& client);
// Does not wait; nothing happens when the lobby window is gone.
void PostToLobby(Client& client, std::uint32_t msg);

// The table window's window procedure. The lobby's messages are taken only
// from the process that owns the lobby window's endpoint.
std::int32_t LobbyWndProc(Client& client, const WindowMessage& message);

// Starts and stops answering on the table window's caption. Install is
// false when another window already has that caption.
bool InstallLobbyWndProc(Client& client);
void RemoveLobbyWndProc(Client& client);

}  // namespace kelmar
