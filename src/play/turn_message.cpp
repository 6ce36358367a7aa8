/*
 * Applies the server's turn message to the play state and the table. HandleTurn first works out
 * the seats relative to the own one, sets the turn flags and restarts the countdown; then it
 * clears pass marks and finished tricks, offers the play bar on the own turn and hands any played
 * cards to ShowPlayedCards. The picture steps depend on their order, because later ones hide or
 * cover what earlier ones show. PlaySelectedCards reads the flags and the last play left here.
 */
#include "play/play.h"

#include <string>

#include "state/client.h"
#include "view/main_form.h"
#include "platform/forms/colour.h"
#include "platform/forms/constants.h"
#include "platform/forms/load_res_picture.h"
#include "play/card_rows.h"
#include "play/show_played_cards.h"
#include "shared/messages/hand.h"
#include "shared/numeric.h"
#include "shared/seats.h"

namespace kelmar {

namespace {

constexpr int kFullDeck = 54;
constexpr int kDefaultCountdown = 20;

// Trick states: the trick goes on; a new trick led by its winner; a new
// trick led by the next seat; the hand's last play. Any other state opens no
// trick; below the last play's it still shows the own play bar.
constexpr int kTrickFollow = 0;
constexpr int kTrickLead = 1;
constexpr int kTrickLeadOn = 9;
constexpr int kTrickClosed = 10;

bool OpensTrick(int state) { return state == kTrickLead || state == kTrickLeadOn || state == kTrickClosed; }
// kTrickClosed is left out: it clears the table like the two leads, yet sets no MustLead and
// brings up no play bar.
bool OwnSeatLeads(int state) { return state == kTrickLead || state == kTrickLeadOn; }

// Hides the cards a trick table lists for the seat, with their frames.
void HideListedPlay(MainForm& form, const TrickTable& table, int seat) {
  const int count = table[seat][kTrickCountEntry];
  for (int k = 0; k < count && k < kTrickCountEntry; ++k) HideShownCard(form, seat, table[seat][k], k);
}

// The own shown play becomes the previous one when the turn comes back.
void KeepOwnPlayAsPrevious(MainForm& form, PlayState& play) {
  auto& previous = play.PrevTrickCards[0];
  const auto& current = play.TrickCards[0];
  // The older play is hidden before its entries are overwritten; afterwards nothing would list
  // those pictures and they would stay on the table.
  if (previous[kTrickCountEntry] > 0) HideListedPlay(form, play.PrevTrickCards, 0);
  previous[kTrickCountEntry] = current[kTrickCountEntry];
  for (int k = 0; k < current[kTrickCountEntry] && k < kTrickCountEntry; ++k) {
    if (!IsCardItem(current[k])) continue;
    HideShownCard(form, 0, current[k], k);
    previous[k] = current[k];
  }
}

// With the own seat leading, the opponents show their remaining hands.
void ShowOpponentHands(MainForm& form, const PlayState& play) {
  for (int seat : {1, 3, 5}) {
    form.shanImage[seat].Visible = play.custom[seat].CardsHeld > 0;
    OpponentHand(form, seat)->Visible = false;
  }
}

void ShowOwnPlayBar(MainForm& form, const PlayState& play, int trickState) {
  for (int button = kPlayButton; button <= kPassButton; ++button) {
    Image& control = form.Operation[button];
    control.Enabled = true;
    control.ZOrder(kBringToFront);
    control.Visible = true;
  }
  if (OwnSeatLeads(trickState)) {
    form.Operation[kPassButton].Enabled = false;
    form.Operation[kPassButton].Visible = false;
    ShowOpponentHands(form, play);
  }
}

void MoveClock(MainForm& form, double sx, double sy, int seat) {
  Image& clock = form.Time_Img;
  const double w = clock.Width;
  const double h = clock.Height;
  switch (seat) {
    case 1:
      clock.Left = 0.5 * w;
      clock.Top = form.ImageML.Top - h;
      break;
    case 2:
      clock.Left = 0.2 * w;
      clock.Top = 130 * sy;
      break;
    case 3:
      clock.Left = 390 * sx;
      clock.Top = 95 * sy;
      break;
    case 4:
      clock.Left = 1024 * sx - 2.5 * w;
      clock.Top = 130 * sy;
      break;
    case 5:
      // Mirrors seat 1: with a clock 60 wide and sx 1, Left is 1024 - 90 = 934, which leaves 30 to
      // the right, as 0.5 * 60 leaves on the left.
      clock.Left = 1024 * sx - 1.5 * w;
      clock.Top = form.ImageMR.Top - h;
      break;
    default:
      clock.Left = 752 * sx;
      clock.Top = 528 * sy;
      break;
  }
  form.Number.Left = clock.Left + 48 * sx;
  form.Number.Top = clock.Top + 5 * sy;
}

void StartCountdown(ConnectionState& c, int seconds) {
  c.Timers[kTurnTimerTask] = SoftTimer{true, 0};
  if (c.AutoPlayMinimized) {
    c.CountdownSeconds = 1;
  } else {
    // A reported time of 0 or 1 becomes 20 seconds, while 2 or more is used as sent.
    c.CountdownSeconds = static_cast<std::int16_t>(seconds >= 2 ? seconds : kDefaultCountdown);
  }
}

void ShowCountdown(MainForm& form, const ConnectionState& c) {
  form.Number.Caption = std::to_string(c.CountdownSeconds);
  form.Number.ForeColor = Rgb(0, 255, 0);
  form.Number.Visible = true;
  form.Time_Img.Visible = true;
  form.Time_Img.ZOrder(kBringToFront);
  form.Number.ZOrder(kBringToFront);
}

}  // namespace

void HandleTurn(Client& client, NetMessage& message) {
  const msg::Turn turn = msg::Turn::Parse(message);
  ConnectionState& c = client.Connection;
  PlayState& play = client.Play;
  MainForm& form = client.Main();
  const int trickState = turn.TrickState;
  const std::uint8_t ownBit = play.custom[0].seat;
  // Only the own seat bit itself gives the own turn: a byte that names no
  // seat still maps to some relative seat, possibly 0.
  const bool ownTurn = ownBit != 0 && turn.NextSeatBit == ownBit;
  const int actor = RelativeSeatOfBit(turn.ActorSeatBit & kSeatBitMask, ownBit);
  const int next = RelativeSeatOfBit(turn.NextSeatBit, ownBit);
  int total = 0;
  for (const SeatRecord& seat : play.custom) total += seat.CardsHeld;

  play.OwnPlaySent = false;
  if (!c.AutoPlay) {
    // States 9 and 10 match neither test and keep the TurnSeconds of an earlier message.
    // StopOwnTurnClock copies the value into CountdownSeconds when a play is accepted.
    if (trickState == kTrickLead) c.TurnSeconds = 25;
    if (trickState == kTrickFollow) c.TurnSeconds = 15;
  } else {
    c.TurnSeconds = 1;
  }
  play.CanPlay = ownTurn;
  play.MustAct = ownTurn;
  play.MustLead = ownTurn && OwnSeatLeads(trickState);
  if (ownTurn) {
    play.MyTurn = true;
    // The hint search starts over with the own turn; a cursor left by an earlier turn would skip
    // the low cards.
    if (trickState < kTrickClosed) play.HintCursor = 0;
  }
  StartCountdown(c, turn.Seconds);

  for (int seat = 0; seat < kSeatCount; ++seat) form.imgGuo[seat].Visible = false;
  if (OpensTrick(trickState)) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
      if (play.TrickCards[seat][kTrickCountEntry] > 0) HideListedPlay(form, play.TrickCards, seat);
    }
  }

  if (turn.PlayedCount == 0) {
    // The own seat gets no pass mark, nor does any other while the hands still total 54, six times
    // nine, since no card has been played by then.
    if (actor >= 1 && total < kFullDeck) {
      Image& mark = form.imgGuo[actor];
      LoadResPicture(TextToInt16(play.Ids.PassPictureIds[actor]), "GIF", mark);
      mark.Visible = true;
      mark.ZOrder(kBringToFront);
    }
    const int shown = play.TrickCards[actor][kTrickCountEntry];
    if (shown >= 1 && shown <= 8) HideListedPlay(form, play.TrickCards, actor);
  }

  if (ownTurn) {
    KeepOwnPlayAsPrevious(form, play);
    if (trickState == kTrickClosed) {
      for (int seat : {1, 3, 5}) OpponentHand(form, seat)->Visible = false;
    }
    if (trickState < kTrickClosed) ShowOwnPlayBar(form, play, trickState);
  }

  MoveClock(form, c.ScaleX, c.ScaleY, next);
  // Comes before ShowCountdown: the played cards are brought to the front, and the clock and then
  // its number have to be raised above them.
  if (turn.PlayedCount != 0) ShowPlayedCards(client, turn);
  ShowCountdown(form, c);

  // Runs after ShowPlayedCards, which lowers the actor's count and can make the face-down hands
  // visible again. An opponent with six cards keeps that picture; one with five shows shanImage
  // instead.
  if ((next == 2 || next == 4) && trickState == kTrickLead) {
    for (int seat : {1, 3, 5}) {
      const int held = play.custom[seat].CardsHeld;
      if (held < 1 || held > 5) continue;
      form.shanImage[seat].Visible = true;
      OpponentHand(form, seat)->Visible = false;
    }
  }
  if (trickState == kTrickClosed) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
      ControlArray<Image>& frames = *FrameRow(form, seat);
      for (int k = 0; k < kHandSize; ++k) frames[k].Visible = false;
    }
  }
  // ShowPlayedCards stores the type of the play it lays out, so this reset has to follow it. With
  // 0 here, PlaySelectedCards accepts any valid combination as a lead.
  if (OpensTrick(trickState)) play.Last.LastPlayType = 0;
}

}  // namespace kelmar
