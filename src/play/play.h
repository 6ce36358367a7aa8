#pragma once
// What the card side offers the rest of the client: the deal and the turn
// messages, clearing the table for a hand, the own play and its checks, and
// the hint buttons that auto-play presses.
#include <array>

#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "shared/cards.h"
#include "shared/messages/hand.h"

namespace kelmar {

class Client;
class MainForm;
class NetMessage;

// The picture of a card on the table: the code of a card, whether it has a
// picture, and putting it on item `item` of cardImage<row> (an impossible
// code minimizes the table and brings the lobby back).
bool IsDrawableCardCode(int code);
bool ShowCardPicture(Client& client, int row, int item, int code);

// The start of a hand: the server's deal of the own nine cards.
// Closes what the last hand left open, tells the lobby, clears the table and
// lays out the new hand.
void HandleDeal(Client& client, NetMessage& message);
// Stores the own cards and the other seats' full hands, plays the deal sound,
// shows the own cards in hand order and puts the other seats' face-down
// hands on the table.
void ReceiveDeal(Client& client, const msg::Deal& deal);

// The server's report after every play or pass: who acted, what was played,
// whose turn it is now and the state of the trick.
void HandleTurn(Client& client, NetMessage& message);

// Putting the card side of the table back to the start of a hand.
// The table display and the per-hand counters: every card, frame, mark,
// hand picture, the clock and the play buttons hidden, the seats' card rows
// anchored for the screen, the trick tables and counts zeroed. The card
// slots, the counts held and the play to beat are left alone.
void ClearTable(Client& client);
// The seats' card slots lose their pictures and their counts; the card
// values stay, stale.
void ResetHandData(Client& client);

// Playing the raised own cards.
// Checks the raised cards against the play to beat: a refused selection
// shows the invalid-play notice and changes nothing else; an accepted one
// ends the turn's clock and, on the own turn, is sent, laid out in front of
// the own seat and taken out of the hand.
void PlaySelectedCards(Client& client);

// The invalid-play notice `ChuPai`: a small topmost window over the table
// that says a selection was refused. Its first showing centres it over the
// table window; later ones leave it where it is. The corner label closes it.
class ChuPai : public Form {
 public:
  explicit ChuPai(MainForm& table);

  Label Label2{*this};  // the text
  Label Label1{*this};  // the close area in the top right corner

 private:
  MainForm& table_;
};

void ShowInvalidPlayNotice(Client& client);
// Hides the notice when it is shown; never loads it.
void HideInvalidPlayNotice(Client& client);

// The hint on the table: the engine's choice raised 20 pixels above the
// resting row, or, when nothing beats on a first press, a pass for the user.
// The hint button and the turn countdown's auto-play both come here.
// The raise of a hint, above the resting row.
inline constexpr int kHintRaise = 20;

// The lowest group of equal cards, for a free lead. Sends nothing.
void SuggestLeadPlay(Client& client);
// The next own play that beats cards; a first press that finds none passes
// and ends the own turn with its clock.
void SuggestBeatingPlay(Client& client, int type, int count, const std::array<CardValue, kHandSize>& cards);

// Whichever of the two the play to beat asks for. The caller lowers the
// raised cards first.
void SuggestPlay(Client& client);

// The hint button: its sound, every raised card lowered, then the hint.
void PressHint(Client& client);

// The own turn's clock has run out: every raised card is lowered; then with
// auto-play the hint's choice is played, without it the lowest card leads a
// new trick and any other trick is passed.
void PlayExpiredTurn(Client& client, bool autoPlay);

}  // namespace kelmar
