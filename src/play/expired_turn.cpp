/*
 * Acts for a player whose turn ran out by using the same path as a click: cards are chosen by
 * lifting their pictures, and PlaySelectedCards then plays what is raised.
 */
#include "play/play.h"

#include <algorithm>

#include "state/client.h"
#include "view/main_form.h"
#include "connection/connection.h"
#include "play/own_hand_pictures.h"

namespace kelmar {

namespace {

// The hand is kept in descending order, so its last slot holds the lowest
// card.
void PlayLowestCard(Client& client) {
  PlayState& play = client.Play;
  const SeatRecord& own = play.custom[0];
  // The caller has checked that at least one card is held, so this index is not negative.
  const int last = std::min<int>(own.CardsHeld, kHandSize) - 1;
  if (Image* lowest = HandPicture(client.Main(), own.Slots[last].PictureItem)) {
    lowest->Top = play.OwnHandTop - lowest->Height / 5;
    PlaySelectedCards(client);
  }
}

}  // namespace

void PlayExpiredTurn(Client& client, bool autoPlay) {
  LowerOwnRaisedCards(client);
  if (autoPlay) {
    SuggestPlay(client);
    PlaySelectedCards(client);
    return;
  }
  const PlayState& play = client.Play;
  // A lead with no card held matches neither branch and sends nothing.
  if (play.MustLead && play.custom[0].CardsHeld >= 1) {
    PlayLowestCard(client);
  } else if (!play.MustLead) {
    NetMessage pass = BuildPassCommand(play.custom[0].seat);
    SendCommand(client, pass);
  }
}

}  // namespace kelmar
