#pragma once
// A table closed by the server, or by the user's own lack of coins: the
// other seats emptied, the socket closed, the boards shown and the notice
// frmOtherExit in front, where the user chooses the way back.
#include "shared/net_message.h"

namespace kelmar {

class Client;
class Form;

void HandleTableClosed(Client& client, NetMessage& msg);

// The caller has set the notice's text.
void CloseTable(Client& client);

// Puts a window (its size in twips) in the middle of the table window.
void CenterOverTable(Client& client, Form& form);

}  // namespace kelmar
