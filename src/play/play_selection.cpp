/*
 * Turns the raised own cards into a play: they are collected, classified, compared with the play
 * to beat and, once accepted, sent and moved from the hand to the table. Both refusals come before
 * any turn flag or button changes, so the player can select again. The turn flags and the last
 * play in client.Play are shared with HandleTurn, which gives the turn that this code uses up.
 */
#include "play/play.h"

#include <algorithm>

#include "state/client.h"
#include "view/main_form.h"
#include "connection/connection.h"
#include "play/own_hand_pictures.h"
#include "play/own_play_display.h"
#include "play/play_command.h"
#include "rules/rules.h"
#include "play/show_played_cards.h"

namespace kelmar {

namespace {

struct Selection {
  PlayEntries Entries{};
  PlayCards Cards{};
  int Count = 0;
};

// The raised cards in slot order.
Selection CollectRaised(Client& client) {
  Selection selection;
  // Entries past Count keep kNoPicture, so that unused ones name no picture.
  for (PlayEntry& entry : selection.Entries) entry.PictureItem = kNoPicture;
  const SeatRecord& own = client.Play.custom[0];
  // Limits the slot reads, and with them Count, to kHandSize.
  const int held = std::clamp<int>(own.CardsHeld, 0, kHandSize);
  for (int k = 0; k < held; ++k) {
    if (!IsRaisedSlot(client, own.Slots[k])) continue;
    selection.Entries[selection.Count] = {own.Slots[k].Value, own.Slots[k].PictureItem};
    selection.Cards[selection.Count] = own.Slots[k].Value;
    ++selection.Count;
  }
  return selection;
}

void ShowOpponentHands(Client& client) {
  MainForm& form = client.Main();
  const auto& seats = client.Play.custom;
  form.duishouImage1.Visible = seats[1].CardsHeld >= 1;
  form.duishouImage3.Visible = seats[3].CardsHeld >= 1;
  form.duishouImage5.Visible = seats[5].CardsHeld >= 1;
  for (int seat : {1, 3, 5}) form.shanImage[seat].Visible = false;
}

// An accepted play ends the turn's clock and puts the play, hint and pass
// buttons away, whether or not it is sent.
void StopOwnTurnClock(Client& client) {
  ConnectionState& c = client.Connection;
  MainForm& form = client.Main();
  c.CountdownSeconds = c.TurnSeconds;
  client.Play.CanPlay = false;
  c.Timers[kTurnTimerTask].On = false;
  form.Number.Visible = false;
  form.Time_Img.Visible = false;
  for (int button = kPlayButton; button <= kPassButton; ++button) {
    form.Operation[button].Visible = false;
    form.Operation[button].Enabled = false;
  }
}

}  // namespace

void PlaySelectedCards(Client& client) {
  PlayState& play = client.Play;
  const Selection selection = CollectRaised(client);
  if (selection.Count == 0) return;

  const int type = ClassifyPlay(selection.Count, selection.Cards, play.Rules);
  if (type == 0) {
    ShowInvalidPlayNotice(client);
    return;
  }
  // The count of the play to beat comes from the wire: only its first nine
  // cards exist, and the comparison refuses a larger count outright.
  LastPlay& last = play.Last;
  const int toBeatCount = std::clamp<int>(last.LastPlayCount, 0, kHandSize);
  // Entries past the count may still hold cards of a longer earlier play; with a count of 3,
  // entries 3 to 8 become 0 before the comparison.
  std::fill(last.LastPlayCards.begin() + toBeatCount, last.LastPlayCards.end(), 0);
  const bool beats = BeatsPlay(selection.Cards, selection.Count, type, last.LastPlayCards, last.LastPlayCount,
                               last.LastPlayType, play.Rules);
  // Type 0 marks a free lead, where nothing has to be beaten: beats may be false and a valid
  // combination still goes through.
  if (!beats && last.LastPlayType != 0) {
    ShowInvalidPlayNotice(client);
    return;
  }

  StopOwnTurnClock(client);
  PlayCommandBuild build =
      BuildPlayCommand(play.custom[0].seat, selection.Entries, selection.Count, type, beats, play.Rules);
  if (!play.MyTurn) return;

  // Cleared before sending, so a second call before HandleTurn gives the turn back stops at the
  // test above and sends nothing.
  play.MyTurn = false;
  play.OwnPlaySent = true;
  SendCommand(client, build.Command);
  last.LastPlayType = static_cast<std::int16_t>(type);
  last.LastPlayCount = static_cast<std::int16_t>(selection.Count);
  ShowOwnPlay(client, build);
  TakeOutOfHand(client, build);
  // ShowPlayedCards returns early for seat 0, so the own finishing place is recorded here, once
  // the played cards have left the hand.
  if (play.custom[0].CardsHeld == 0) ShowFinishPlace(client, 0);
  HideInvalidPlayNotice(client);
  ShowOpponentHands(client);
}

}  // namespace kelmar
