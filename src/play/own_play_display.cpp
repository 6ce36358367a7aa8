/*
 * Moves a sent play from the hand to the table. The same cardImage0 pictures serve both places, so
 * ShowOwnPlay resizes and moves them, and TakeOutOfHand drops their slots and respaces what is
 * left. Both need the same build, since its picture items tell which cards were played.
 */
#include "play/own_play_display.h"

#include <algorithm>

#include "state/client.h"
#include "view/main_form.h"
#include "platform/forms/constants.h"
#include "play/card_pictures.h"
#include "play/own_hand_pictures.h"
#include "play/play_command.h"

namespace kelmar {

namespace {

// Shown plays use the other seats' card size; the hand keeps its own.
constexpr double kShownWidth = 80;
constexpr double kShownHeight = 108;
constexpr double kStep = 0.22;

// Matching by picture item, not by card value, tells two equal cards apart.
bool IsPlayed(const PlayCommandBuild& play, int pictureItem) {
  for (int k = 0; k < play.Count; ++k) {
    if (play.Entries[k].PictureItem == pictureItem) return true;
  }
  return false;
}

}  // namespace

// A shorter hand starts further right: 7 cards start at 370, 6 at 400, a single one at 450.
double HandRowStart(int cardsLeft) {
  if (cardsLeft >= 7) return 370;
  if (cardsLeft >= 4) return 400;
  if (cardsLeft >= 2) return 430;
  return 450;
}

void ShowOwnPlay(Client& client, const PlayCommandBuild& play) {
  MainForm& form = client.Main();
  PlayState& state = client.Play;
  const SeatRecord& own = state.custom[0];
  const double sx = client.Connection.ScaleX;
  const double sy = client.Connection.ScaleY;
  const int c = play.Count;
  int nextFrame = 0;
  for (int k = 0; k < c; ++k) {
    const PlayEntry& entry = play.Entries[k];
    // The trick row lists picture items, with their number in a separate entry; the last-trick
    // view uses both to hide and show the cards.
    state.TrickCards[0][k] = entry.PictureItem;
    // The value sits in the low part and the suit nibble is counted in steps of 65536: value 5
    // with nibble 2 gives 5 + 131072 = 131077.
    state.Last.LastPlayCards[k] = ValueOf(entry.Card) + (SuitBitOf(entry.Card) & 0x0F) * 65536;
    Image* card = HandPicture(form, entry.PictureItem);
    if (!card) continue;
    card->Visible = false;
    card->Width = kShownWidth * sx;
    card->Height = kShownHeight * sy;
    card->Top = own.CardRowTop;
    // The spacing follows item 0's width as it stands now, which this very
    // card may just have changed.
    card->Left = own.CardRowLeft - (0.11 * c + 0.39) * 90 * sx + k * kStep * form.cardImage0[0].Width * sx;
    card->Visible = true;
    ShowCardPicture(client, 0, entry.PictureItem, CardPictureCode(entry.Card));
    card->ZOrder(kBringToFront);

    const std::uint8_t standsFor = SentStandsFor(play.Command, k);
    // A card that stands for its own value gets no frame. Frames are taken from item 0 upwards,
    // whatever the card's place in the play.
    if (standsFor != 0 && standsFor != ValueOf(entry.Card)) {
      if (Image* frame = form.imgQvkuang0.At(nextFrame++)) {
        frame->Top = card->Top;
        frame->Left = card->Left;
        frame->Visible = true;
        frame->ZOrder(kBringToFront);
      }
    }
  }
  state.TrickCards[0][kTrickCountEntry] = static_cast<std::int16_t>(c);
}

void TakeOutOfHand(Client& client, const PlayCommandBuild& play) {
  MainForm& form = client.Main();
  SeatRecord& own = client.Play.custom[0];
  own.CardsHeld = static_cast<std::int16_t>(std::clamp<int>(own.CardsHeld, 0, kHandSize));
  // k stays put after a removal, because the next card has just moved into slot k and must be
  // checked too.
  for (int k = 0; k < own.CardsHeld;) {
    if (IsPlayed(play, own.Slots[k].PictureItem)) {
      std::copy(own.Slots.begin() + k + 1, own.Slots.begin() + own.CardsHeld, own.Slots.begin() + k);
      --own.CardsHeld;
    } else {
      ++k;
    }
  }

  const double sx = client.Connection.ScaleX;
  const double start = HandRowStart(own.CardsHeld);
  for (int k = 0; k < own.CardsHeld; ++k) {
    Image* card = HandPicture(form, own.Slots[k].PictureItem);
    if (!card) continue;
    card->Visible = false;
    card->Left = (start + k * kStep * form.cardImage0[0].Width) * sx;
    card->Visible = true;
  }
}

}  // namespace kelmar
