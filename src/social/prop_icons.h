#pragma once
// Clearing the props' pictures and notice from the table for a new hand.
namespace kelmar {

class Client;

// Hides and disables every prop picture, empties the notice, tells the
// plug-in a new hand is shown and forgets the last hand's props results.
void HidePropIcons(Client& client);

}  // namespace kelmar
