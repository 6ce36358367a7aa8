#pragma once
// Ending the stay at a table: SendLeave tells the server, ResetTable returns
// the client to its idle state between tables.
#include "shared/net_message.h"

namespace kelmar {

class Client;

NetMessage BuildLeaveMessage(std::uint8_t ownSeatBit);

void SendLeave(Client& client);
void ResetTable(Client& client);

}  // namespace kelmar
