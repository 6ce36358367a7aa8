#pragma once
// The one place a received message is handled, by its code.
#include "shared/net_message.h"

namespace kelmar {

class Client;

void DispatchServerMessage(Client& client, NetMessage& msg);

}  // namespace kelmar
