/*
 * Holds two separate resets for the start of a hand. ClearTable works on what is seen and on the
 * trick counters: it places the card rows for the current screen scale, hides the pictures and
 * zeroes the trick tables. ResetHandData works on the seats' records instead, and marks the hand
 * as not in progress.
 */
#include "play/play.h"

#include "state/client.h"
#include "view/main_form.h"
#include "play/card_rows.h"
#include "shared/numeric.h"
#include "table/table.h"

namespace kelmar {

namespace {

// Row positions are kept as 16-bit whole numbers, so scaled positions are rounded here.
std::int16_t Pixel(double value) { return RoundHalfEvenInt16(value); }

struct Anchor {
  double Left;
  double Top;
};

void AnchorCardRows(Client& client) {
  const double sx = client.Connection.ScaleX;
  const double sy = client.Connection.ScaleY;
  // The top seat's hand picture anchors both the own shown play and the top
  // seat's row.
  const double topHandLeft = client.Main().shanImage[3].Left;
  // One entry a seat, in seat order. At a scale of 0.5 both ways, seat 1 gets Left 180 * 0.5 = 90
  // and Top 370 * 0.5 = 185.
  const Anchor anchors[kSeatCount] = {{topHandLeft, 416 * sy}, {180 * sx, 370 * sy},
                                      {180 * sx, 160 * sy},    {topHandLeft + 50 * sx, 130 * sy},
                                      {870 * sx, 160 * sy},    {870 * sx, 360 * sy}};
  for (int seat = 0; seat < kSeatCount; ++seat) {
    client.Play.custom[seat].CardRowLeft = Pixel(anchors[seat].Left);
    client.Play.custom[seat].CardRowTop = Pixel(anchors[seat].Top);
  }
  client.Play.OwnHandTop = Pixel(565 * sy);
}

void HideCards(Client& client) {
  MainForm& form = client.Main();
  const double sx = client.Connection.ScaleX;
  const double sy = client.Connection.ScaleY;
  for (int i = 0; i < kHandSize; ++i) {
    Image& own = form.cardImage0[i];
    own.Visible = false;
    own.Enabled = true;
    // ShowOwnPlay shrinks the picture of a played card, so the full hand size must be put back
    // before the picture serves in a new hand.
    own.Width = 90 * sx;
    own.Height = 120 * sy;
    for (int seat = 1; seat < kSeatCount; ++seat) (*CardRow(form, seat))[i].Visible = false;
  }
}

void HideMarks(Client& client) {
  MainForm& form = client.Main();
  for (int seat = 1; seat < kSeatCount; ++seat) form.shanImage[seat].Visible = false;
  for (int button = kPlayButton; button <= kPassButton; ++button) form.Operation[button].Visible = false;
  form.Time_Img.Visible = false;
  form.Number.Visible = false;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    form.imgGuo[seat].Visible = false;
    form.MC_img[seat].Visible = false;
  }
  form.shou[0].Visible = false;
  form.shou[1].Visible = false;
  for (int seat : {1, 3, 5}) OpponentHand(form, seat)->Visible = false;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    for (int i = 0; i < kHandSize; ++i) (*FrameRow(form, seat))[i].Visible = false;
  }
}

}  // namespace

void ClearTable(Client& client) {
  ConnectionState& c = client.Connection;
  PlayState& play = client.Play;
  MainForm& form = client.Main();

  // A finish that was flagged by status outlives the clearing; any other is dropped here.
  if (!c.RoundFinishedByStatus) c.RoundFinished = false;
  AnchorCardRows(client);
  HideCards(client);
  HideMarks(client);

  play.FinishCount = 0;
  play.TrickCards = {};
  play.PrevTrickCards = {};
  play.PlayedCardCount = {};
  play.Last.LastPlaySeat = 0;
  c.ReconnectAttempts = 0;
  c.ReconnectCountdown = 0;

  // A multiple other than zero keeps its label and picture as they are.
  if (c.WealthMultiple == 0) {
    form.lbwealth.Caption = "1";
    form.lbwealth.Visible = false;
    form.Imgwealth.Visible = false;
  }
  ResetPropShow(client.Table);
}

void ResetHandData(Client& client) {
  PlayState& play = client.Play;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    for (CardSlot& slot : play.custom[seat].Slots) slot.PictureItem = kNoPicture;
    // With a count of zero, loops over the held cards, such as the one in LowerOwnRaisedCards, do
    // not reach the stale values.
    play.custom[seat].CardsHeld = 0;
    client.Table.SeatHandScore[seat] = 0;
  }
  client.Connection.PlayerInfoCount = 0;
  play.HandInProgress = false;
}

}  // namespace kelmar
