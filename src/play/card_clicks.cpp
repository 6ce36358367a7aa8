#include "play/card_clicks.h"

#include "state/client.h"
#include "view/main_form.h"
#include "platform/forms/constants.h"
#include "play/play.h"
#include "play/own_hand_pictures.h"
#include "play/play_sounds.h"
#include "rules/rules.h"
#include "view/talk_form.h"
#include "view/score_forms.h"

namespace kelmar {

namespace {

bool MayPlayByRightClick(const Client& client) { return client.Play.CanPlay && client.Play.MyTurn; }

template <class T>
void HideIfLoaded(Client& client) {
  if (T* form = client.AppForms.Find<T>()) form->Visible = false;
}

}  // namespace

void cardImage0_MouseDown(Client& client, int index, int button, int /*shift*/, double /*x*/, double /*y*/) {
  if (button == kRightButton) {
    if (MayPlayByRightClick(client) && client.Connection.LoggedIn) PlaySelectedCards(client);
    return;
  }
  // Only cards still in the hand answer; the own play on the table does not.
  if (button != kLeftButton || !IsHandCardImage(client.Play.custom[0], index)) return;
  Image* card = HandPicture(client.Main(), index);
  if (!card) return;
  const std::int16_t handTop = client.Play.OwnHandTop;
  if (card->Top >= handTop) {
    card->Top = handTop - card->Height / 5;
    PlayCardClickSound(client, kCardRaisedSound);
  } else {
    card->Top = handTop;
    PlayCardClickSound(client, kCardLoweredSound);
  }
}

void Pic1_MouseDown(Client& client, int button, int /*shift*/, double /*x*/, double /*y*/) {
  if (button == kRightButton && MayPlayByRightClick(client)) {
    if (!client.Connection.LoggedIn) return;
    PlaySelectedCards(client);
  }
  HideIfLoaded<Score>(client);
  HideIfLoaded<Hero>(client);
  HideIfLoaded<Talk>(client);
  HideInvalidPlayNotice(client);
  client.Main().Chat.SetFocus();
}

// Pic2 only holds the small table's picture and is never shown; it plays
// under the same condition as the table itself, the login included, so that
// no play is queued while the link is down.
void Pic2_MouseDown(Client& client, int button, int /*shift*/, double /*x*/, double /*y*/) {
  if (button == kRightButton && MayPlayByRightClick(client) && client.Connection.LoggedIn) {
    PlaySelectedCards(client);
  }
  HideInvalidPlayNotice(client);
}

}  // namespace kelmar
