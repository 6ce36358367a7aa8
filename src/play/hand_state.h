#pragma once
// Putting the card side back to the start of a hand.
namespace kelmar {

class Client;

// The table display and the per-hand counters.
void ClearTable(Client& client);
// The seats' card slots and counts.
void ResetHandData(Client& client);

}  // namespace kelmar
