#pragma once
// Playing the raised own cards.
namespace kelmar {

class Client;

// Checks the raised cards against the play to beat: a refused selection
// shows the invalid-play notice and changes nothing else; an accepted one
// ends the turn's clock and, on the own turn, is sent, laid out in front of
// the own seat and taken out of the hand.
void PlaySelectedCards(Client& client);

}  // namespace kelmar
