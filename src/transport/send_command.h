#pragma once
// A command on its way to the server: encoded and queued in the send ring,
// which the pump's send task empties.
#include <string>

#include "shared/net_message.h"
#include "transport/transport_state.h"

namespace kelmar {

enum class CommandQueued { Queued, NoChatText, QueueFull };

// A typed chat message first takes chatLine as its text, which empties it,
// and is dropped when there is none; every command gets the last
// ServerToken. The message is changed in place. A full queue refuses the
// whole message and what is queued stays as it was.
CommandQueued QueueCommand(TransportState& transport, NetMessage& msg, std::string& chatLine);

}  // namespace kelmar
