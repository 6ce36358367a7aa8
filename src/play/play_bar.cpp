/*
 * Handles clicks on the play bar and the timer that ends the last-trick view. Operation_Click
 * first filters by login and, for the turn buttons, by whose turn it is, then hands over to the
 * play, hint, pass, sort or restore code. The last-trick view swaps two trick tables on screen
 * without changing either, and LastTrickAllowed together with the timer brings the current trick
 * back.
 */
#include "play/play_bar.h"

#include <algorithm>

#include "state/client.h"
#include "view/main_form.h"
#include "connection/connection.h"
#include "platform/forms/constants.h"
#include "platform/forms/load_res_picture.h"
#include "play/card_rows.h"
#include "play/hand_order.h"
#include "play/play.h"
#include "play/own_hand_pictures.h"
#include "play/play_sounds.h"
#include "shared/numeric.h"

namespace kelmar {

namespace {

// The play and pass buttons reach this, so a player who acts in person starts again from zero
// timeouts.
void ForgiveTimeouts(Client& client) {
  if (client.Connection.TimeoutCount > 0) client.Connection.TimeoutCount = 0;
}

// Hides the pictures one trick table lists for every seat, then shows and
// raises those of the other.
void SwapShownTricks(Client& client, const TrickTable& hide, const TrickTable& show) {
  MainForm& form = client.Main();
  for (int seat = 0; seat < kSeatCount; ++seat) {
    ControlArray<Image>* row = CardRow(form, seat);
    // Table entries are checked before use: the count is held to the hand size, and entries that
    // are no card item are skipped.
    const int hideCount = std::clamp<int>(hide[seat][kTrickCountEntry], 0, kHandSize);
    for (int k = 0; k < hideCount; ++k) {
      if (!IsCardItem(hide[seat][k])) continue;
      if (Image* card = row->At(hide[seat][k])) card->Visible = false;
    }
    // Showing comes after hiding, so a picture listed in both tables ends up visible.
    const int showCount = std::clamp<int>(show[seat][kTrickCountEntry], 0, kHandSize);
    for (int k = 0; k < showCount; ++k) {
      if (!IsCardItem(show[seat][k])) continue;
      if (Image* card = row->At(show[seat][k])) {
        card->Visible = true;
        card->ZOrder(kBringToFront);
      }
    }
  }
}

void SortAgain(Client& client) {
  PlayState& play = client.Play;
  if (!play.HandInProgress) return;
  // A press sorts only when the flag is already set, and clears it; otherwise the press just sets
  // it.
  if (play.SortArmed) {
    play.SortArmed = false;
    RedrawHand(client);
  } else {
    play.SortArmed = true;
  }
}

void ShowLastTrick(Client& client) {
  PlayState& play = client.Play;
  if (!play.HandInProgress || !play.LastTrickAllowed) return;
  // Further presses are ignored until the timer sets this again, so the view cannot be started
  // twice.
  play.LastTrickAllowed = false;
  SwapShownTricks(client, play.TrickCards, play.PrevTrickCards);
  client.Main().Timerformer.Enabled = true;
}

}  // namespace

void PassOwnTurn(Client& client) {
  ForgiveTimeouts(client);
  PlayEffectSound(client, kPassSound);
  PlayState& play = client.Play;
  NetMessage pass = BuildPassCommand(play.custom[0].seat);
  SendCommand(client, pass);
  MainForm& form = client.Main();
  // The turn is closed here without waiting for the server: with the clock stopped, the countdown
  // cannot act on a turn already passed.
  client.Connection.Timers[kTurnTimerTask].On = false;
  form.Number.Visible = false;
  form.Time_Img.Visible = false;
  play.CanPlay = false;
  play.MyTurn = false;
  for (int button = kPlayButton; button <= kPassButton; ++button) form.Operation[button].Visible = false;
  LowerOwnRaisedCards(client);
  for (int button = kPlayButton; button <= kPassButton; ++button) {
    form.Operation[button].Enabled = false;
    // The picture ids lie three entries apart for each button, so button 2 would use entry 6.
    LoadResPicture(TextToInt16(play.Ids.PlayBarPictureIds[3 * button]), "GIF", form.Operation[button]);
  }
}

void Operation_Click(Client& client, int index) {
  // Any click on the bar dismisses the notice, even one that the checks below reject.
  HideInvalidPlayNotice(client);
  if (!client.Connection.LoggedIn) return;
  const bool turnButton = index >= kPlayButton && index <= kPassButton;
  // Sort, last trick and restore are not turn buttons and work while others play.
  if (turnButton && !client.Play.MyTurn) return;
  switch (index) {
    case kPlayButton:
      ForgiveTimeouts(client);
      PlaySelectedCards(client);
      break;
    case kHintButton:
      PressHint(client);
      break;
    case kPassButton:
      PassOwnTurn(client);
      break;
    case kSortButton:
      SortAgain(client);
      break;
    case kLastTrickButton:
      ShowLastTrick(client);
      break;
    case kRestoreButton:
      LowerOwnRaisedCards(client);
      break;
    default:
      // An unknown index leaves the keyboard focus where it is; handled buttons give it to the
      // chat box.
      return;
  }
  client.Main().Chat.SetFocus();
}

void Timerformer_Timer(Client& client) {
  PlayState& play = client.Play;
  // Switching the timer off first makes it fire once for each view.
  client.Main().Timerformer.Enabled = false;
  // The tables change places compared with ShowLastTrick. TrickCards is read now, so cards
  // recorded there during the view are shown as well.
  SwapShownTricks(client, play.PrevTrickCards, play.TrickCards);
  play.LastTrickAllowed = true;
}

}  // namespace kelmar
