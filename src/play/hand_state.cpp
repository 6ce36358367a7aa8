#include "play/hand_state.h"

#include <initializer_list>

#include "client/client.h"
#include "client/main_form.h"
#include "shared/numeric.h"

namespace kelmar {

namespace {

std::int16_t Pixel(double value) { return RoundHalfEvenInt16(value); }

}  // namespace

void ClearTable(Client& client) {
  ConnectionState& c = client.Connection;
  PlayState& play = client.Play;
  MainForm& form = client.Main();
  const double sx = c.ScaleX;
  const double sy = c.ScaleY;

  if (!c.RoundFinishedByStatus) c.RoundFinished = false;

  const double topHandLeft = form.shanImage[3].Left;
  struct Anchor {
    double Left;
    double Top;
  };
  const Anchor anchors[kSeatCount] = {{topHandLeft, 416 * sy}, {180 * sx, 370 * sy},
                                      {180 * sx, 160 * sy},    {topHandLeft + 50 * sx, 130 * sy},
                                      {870 * sx, 160 * sy},    {870 * sx, 360 * sy}};
  for (int seat = 0; seat < kSeatCount; ++seat) {
    play.custom[seat].CardRowLeft = Pixel(anchors[seat].Left);
    play.custom[seat].CardRowTop = Pixel(anchors[seat].Top);
  }
  play.OwnHandTop = Pixel(565 * sy);

  ControlArray<Image>* rows[] = {&form.cardImage1, &form.cardImage2, &form.cardImage3, &form.cardImage4,
                                 &form.cardImage5};
  ControlArray<Image>* frames[] = {&form.imgQvkuang0, &form.imgQvkuang1, &form.imgQvkuang2,
                                   &form.imgQvkuang3, &form.imgQvkuang4, &form.imgQvkuang5};
  for (int i = 0; i < kHandSize; ++i) {
    Image& own = form.cardImage0[i];
    own.Visible = false;
    own.Enabled = true;
    own.Width = 90 * sx;
    own.Height = 120 * sy;
    for (ControlArray<Image>* row : rows) (*row)[i].Visible = false;
    for (ControlArray<Image>* frame : frames) (*frame)[i].Visible = false;
  }
  for (int seat = 1; seat <= 5; ++seat) form.shanImage[seat].Visible = false;
  for (int button = 0; button <= 2; ++button) form.Operation[button].Visible = false;
  form.Time_Img.Visible = false;
  form.Number.Visible = false;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    form.imgGuo[seat].Visible = false;
    form.MC_img[seat].Visible = false;
  }
  form.shou[0].Visible = false;
  form.shou[1].Visible = false;
  for (Image* hand : {&form.duishouImage1, &form.duishouImage3, &form.duishouImage5}) hand->Visible = false;

  play.FinishCount = 0;
  play.TrickCards = {};
  play.PrevTrickCards = {};
  play.PlayedCardCount = {};
  play.Last.LastPlaySeat = 0;

  if (c.WealthMultiple == 0) {
    form.lbwealth.Caption = "1";
    form.lbwealth.Visible = false;
    form.Imgwealth.Visible = false;
  }
  client.Table.CloseAfterPropShow = false;
  client.Table.PropShowPhase = 0;
}

void ResetHandData(Client& client) {
  PlayState& play = client.Play;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    for (CardSlot& slot : play.custom[seat].Slots) slot.PictureItem = kNoPicture;
    play.custom[seat].CardsHeld = 0;
    client.Table.SeatHandScore[seat] = 0;
  }
  play.HandInProgress = false;
}

}  // namespace kelmar
