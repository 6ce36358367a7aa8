/*
 * Treats the height of a card's picture as the selection itself, so there is no separate flag to
 * keep in step.
 */
#include "play/own_hand_pictures.h"

#include <algorithm>

#include "state/client.h"
#include "view/main_form.h"

namespace kelmar {

Image* HandPicture(MainForm& form, int item) {
  if (item < 0 || item >= kHandSize) return nullptr;
  return form.cardImage0.At(item);
}

// A slot without a picture counts as not raised, and so does a picture exactly at OwnHandTop.
bool IsRaisedSlot(Client& client, const CardSlot& slot) {
  const Image* picture = HandPicture(client.Main(), slot.PictureItem);
  return picture && picture->Top < client.Play.OwnHandTop;
}

void LowerOwnRaisedCards(Client& client) {
  PlayState& play = client.Play;
  const SeatRecord& own = play.custom[0];
  // The clamp keeps the loop inside the slots whatever count is stored.
  const int held = std::clamp<int>(own.CardsHeld, 0, kHandSize);
  for (int k = 0; k < held; ++k) {
    Image* picture = HandPicture(client.Main(), own.Slots[k].PictureItem);
    if (picture && picture->Top < play.OwnHandTop) picture->Top = play.OwnHandTop;
  }
}

}  // namespace kelmar
