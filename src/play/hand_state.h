#pragma once
// Putting the card side of the table back to the start of a hand.
namespace kelmar {

class Client;

// The table display and the per-hand counters: every card, frame, mark,
// hand picture, the clock and the play buttons hidden, the seats' card rows
// anchored for the screen, the trick tables and counts zeroed. The card
// slots, the counts held and the play to beat are left alone.
void ClearTable(Client& client);
// The seats' card slots lose their pictures and their counts; the card
// values stay, stale.
void ResetHandData(Client& client);

}  // namespace kelmar
