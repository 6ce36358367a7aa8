/*
 * Turns the hint engine's answer into something on the table. ReadHintInput gathers the own hand,
 * the cursor and the sent flag, the engine picks an outcome, and the result is either raised
 * pictures or a pass. Nothing is played here: raised cards wait for PlaySelectedCards.
 */
#include "play/play.h"

#include "state/client.h"
#include "view/main_form.h"
#include "connection/connection.h"
#include "rules/hint.h"
#include "play/own_hand_pictures.h"
#include "play/play_sounds.h"

namespace kelmar {

namespace {

void RaiseHinted(Client& client, const HintInput& hand, const HintResult& result) {
  const SeatRecord& own = client.Play.custom[0];
  for (int k = 0; k < result.RaisedCount && k < kHandSize; ++k) {
    // The engine names cards by its own numbering, so each is translated to a slot; one that falls
    // outside the held cards is skipped and the rest are still raised.
    const int slot = HandOrderSlot(hand.CardsHeld, result.Raised[k]);
    if (slot < 0 || slot >= hand.CardsHeld) continue;
    if (Image* picture = HandPicture(client.Main(), own.Slots[slot].PictureItem)) {
      picture->Top = client.Play.OwnHandTop - kHintRaise;
    }
  }
}

// The hint's pass ends the turn as the pass button does, clock included, so
// that the countdown cannot pass a second time and count a timeout for it.
void PassForUser(Client& client) {
  PlayState& play = client.Play;
  NetMessage pass = BuildPassCommand(play.custom[0].seat);
  SendCommand(client, pass);
  MainForm& form = client.Main();
  for (int button = kPlayButton; button <= kPassButton; ++button) form.Operation[button].Visible = false;
  play.CanPlay = false;
  play.MyTurn = false;
  client.Connection.Timers[kTurnTimerTask].On = false;
  form.Number.Visible = false;
  form.Time_Img.Visible = false;
}

}  // namespace

void SuggestLeadPlay(Client& client) {
  PlayState& play = client.Play;
  const HintInput hand = ReadHintInput(play.custom[0], play.HintCursor, play.OwnPlaySent);
  const HintResult result = SuggestLeadPlay(hand);
  if (result.Outcome == HintOutcome::Raise) RaiseHinted(client, hand, result);
}

void SuggestBeatingPlay(Client& client, int type, int count, const std::array<CardValue, kHandSize>& cards) {
  PlayState& play = client.Play;
  const HintInput hand = ReadHintInput(play.custom[0], play.HintCursor, play.OwnPlaySent);
  const HintResult result = SuggestBeatingPlay(hand, type, count, cards);
  // The cursor is stored whatever the outcome, so the next press continues from where this search
  // ended. The lead hint reads the cursor but does not store it.
  play.HintCursor = result.HintCursor;
  if (result.Outcome == HintOutcome::Raise) {
    RaiseHinted(client, hand, result);
  } else if (result.Outcome == HintOutcome::Pass) {
    PassForUser(client);
  }
}

void SuggestPlay(Client& client) {
  const LastPlay& last = client.Play.Last;
  // A last play type of 0 means there is nothing to beat.
  if (last.LastPlayType == 0) {
    SuggestLeadPlay(client);
  } else {
    SuggestBeatingPlay(client, last.LastPlayType, last.LastPlayCount, last.LastPlayCards);
  }
}

void PressHint(Client& client) {
  PlayEffectSound(client, kHintSound);
  // Cards left raised would join the hinted ones in a single selection, so they go down first.
  LowerOwnRaisedCards(client);
  SuggestPlay(client);
}

}  // namespace kelmar
