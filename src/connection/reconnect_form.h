#pragma once
// The reconnect form's load and timers: the attempts to get back to the table.
#include "view/reconnect_form.h"

namespace kelmar {

class Client;

// Connects the form's load and timers to this client.
void WireReconnectForm(Client& client, frmReconnect& form);
void frmReconnect_Load(Client& client, frmReconnect& form);
void frmReconnect_TimerReconnect_Timer(Client& client, frmReconnect& form);
void frmReconnect_TimerCount_Timer(Client& client, frmReconnect& form);

}  // namespace kelmar
