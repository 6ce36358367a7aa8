#pragma once
// The one place a received message is handled, by its code: the token is
// kept first, then exactly one handler runs.
#include "shared/net_message.h"

namespace kelmar {

class Client;

void DispatchServerMessage(Client& client, NetMessage& msg);

}  // namespace kelmar
