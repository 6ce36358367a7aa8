#pragma once
// A result row of the ended hand: the hand is over from the first row on,
// and the rows go to the result board, the last one held back while the
// props plug-in shows its round end.
#include "shared/net_message.h"

namespace kelmar {

class Client;

void HandleHandResultRow(Client& client, NetMessage& row);

}  // namespace kelmar
