#pragma once
// Ending the stay at a table: SendLeave tells the server, ResetTable returns
// the client to its idle state between tables.
#include "shared/net_message.h"

namespace kelmar {

class Client;

// Code 16, the seat bit and sub-code 0; no token.
NetMessage BuildLeaveMessage(std::uint8_t ownSeatBit);

// Written straight on the socket while it is connected; the pump and the
// keep-alive stop, and the message has a moment to go out.
void SendLeave(Client& client);
// No socket, no tasks, no seats, no boards and no hand history; the table
// window minimized.
void ResetTable(Client& client);

inline constexpr const char* kHandHistoryFileName = "info.qv";

}  // namespace kelmar
