#pragma once
// Coins won or lost outside a hand: the user's own (code 91) and another
// seated player's, named by account (code 92).
#include "shared/net_message.h"

namespace kelmar {

class Client;

void HandleOwnCoins(Client& client, NetMessage& msg);
void HandlePlayerCoins(Client& client, NetMessage& msg);

}  // namespace kelmar
