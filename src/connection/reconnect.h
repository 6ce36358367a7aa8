#pragma once
// The reconnect after a lost link, driven by the hidden reconnect form.
namespace kelmar {

class Client;

// Loads the reconnect form, kept hidden; its timers drive the attempts.
void LoadReconnectForm(Client& client);

}  // namespace kelmar
