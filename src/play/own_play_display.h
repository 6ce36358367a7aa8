#pragma once
// What a sent own play does to the table: its cards laid out in front of the
// own seat, taken out of the hand, the rest of the hand closed up.
namespace kelmar {

class Client;
struct PlayCommandBuild;

// Lays the play out above the hand (with a frame on every card sent as
// standing for another value) and records it as the play to beat's cards
// and as the own trick row.
void ShowOwnPlay(Client& client, const PlayCommandBuild& play);

// Removes the played slots, keeping the order of the others, and spaces the
// rest of the hand again.
void TakeOutOfHand(Client& client, const PlayCommandBuild& play);

// The hand's Left for n cards left, before the screen scale.
double HandRowStart(int cardsLeft);

}  // namespace kelmar
