#pragma once
// Starting a client: its windows' events wired to the subsystems, then the
// table window's load, which runs the whole start-up.
namespace kelmar {

class Client;

// Ends the process on a failed start-up, as the start-up says.
void StartClient(Client& client);

}  // namespace kelmar
