#pragma once
// The tie to the lobby window: found afresh by its caption on every use,
// restored and minimized with WM_SYSCOMMAND, told the client's state with
// posted messages.
#include <cstdint>
#include <string>

#include "transport/transport_state.h"

namespace kelmar {

class WindowSystem;

// The lobby's window unless the launch line names another in its alternative
// mode.
inline constexpr const char* kDefaultLobbyCaption = "Wendrowe";

// The caption the lobby is looked up by; the default lobby's while the
// launch line has named none.
std::string LobbyWindowCaption(const TransportState& transport);

// Gone only when nobody listens on the lobby's caption. A lobby that is
// slow to answer is busy, not gone: its answer counts as 0 and the client
// goes on.
enum class LobbyAnswer { Answered, Gone };

LobbyAnswer RestoreLobbyWindow(const TransportState& transport, WindowSystem& windows);
LobbyAnswer MinimizeLobbyWindow(const TransportState& transport, WindowSystem& windows);
// Does not wait; nothing happens when the lobby window is gone.
void PostToLobby(const TransportState& transport, WindowSystem& windows, std::uint32_t msg);

}  // namespace kelmar
