/*
 * Turns fixed design positions into window positions through one LayoutScale, X for left and
 * width, Y for top and height. LayoutTable runs one helper per group of controls and stops at the
 * first that returns false. The helpers that create array elements come before the code that
 * indexes those elements, so their order matters. Most marks and pictures are placed hidden here
 * and wait for play to show them. Offsets written outside X and Y are plain window units and do
 * not scale.
 */
#include "table/table.h"

#include "view/main_form.h"
#include "platform/forms/load_res_picture.h"
#include "shared/numeric.h"
#include "table/layout_scale.h"

namespace kelmar {

namespace {

// A design position, left before top; PlaceHidden scales it, so the tables below stay independent
// of the window size.
struct Spot {
  double Left;
  double Top;
};

// Pass marks of seats 1..5; seat 0 has none placed.
constexpr Spot kPassMarks[] = {{120, 320}, {120, 160}, {480, 90}, {736, 140}, {838, 320}};
// Finishing-place marks of seats 0..5.
constexpr Spot kPlaceMarks[] = {{464, 568}, {120, 320}, {120, 160}, {480, 90}, {820, 140}, {838, 320}};

// Each seat's row is a separate form member, so this table lets the loops pick one by number. The
// index is not checked: seat must be 0 to 5.
ControlArray<Image>* CardRow(MainForm& form, int seat) {
  ControlArray<Image>* rows[] = {&form.cardImage0, &form.cardImage1, &form.cardImage2,
                                 &form.cardImage3, &form.cardImage4, &form.cardImage5};
  return rows[seat];
}

// The same lookup for the frames, with the same limit on seat.
ControlArray<Image>* FrameRow(MainForm& form, int seat) {
  ControlArray<Image>* rows[] = {&form.imgQvkuang0, &form.imgQvkuang1, &form.imgQvkuang2,
                                 &form.imgQvkuang3, &form.imgQvkuang4, &form.imgQvkuang5};
  return rows[seat];
}

// Top, left, width, height, then hidden: the order the marks are set in.
void PlaceHidden(Control& control, const LayoutScale& s, Spot spot, double width, double height) {
  control.Top = s.Y(spot.Top);
  control.Left = s.X(spot.Left);
  control.Width = s.X(width);
  control.Height = s.Y(height);
  control.Visible = false;
}

// The ids are kept as text, so each is converted to a number before the GIF resource is loaded.
void LoadPlayBarPicture(Image& button, const PictureIds& ids, int index) {
  LoadResPicture(TextToInt16(ids.PlayBarPictureIds[index]), "GIF", button);
}

void LayoutClock(MainForm& f, const LayoutScale& s) {
  f.Time_Img.Width = s.X(81);
  f.Time_Img.Height = s.Y(38);
  f.Time_Img.Left = s.X(920);
  // Below the 768-pixel table: out of sight until a turn moves it.
  f.Time_Img.Top = s.Y(668) + s.Y(90) + s.Y(20);
  f.Number.Width = s.X(24);
  f.Number.Height = s.Y(24);
  // The number hangs on the clock's own position, 48 right and 5 down, so the clock must be placed
  // first. At scale 1 that gives 920 + 48 = 968.
  f.Number.Left = f.Time_Img.Left + s.X(48);
  f.Number.Top = f.Time_Img.Top + s.Y(5);
  if (s.SmallScreen()) {
    f.Time_Img.Left = s.X(920);
    f.Number.FontSize = 12;
    f.Number.Left = f.Time_Img.Left + s.X(48) + 2;
  }
}

// Creates the missing buttons, then lines up those from play to pass, disabled and hidden.
bool LayoutPlayBar(MainForm& f, const PictureIds& ids, const LayoutScale& s, TableState& state) {
  auto& bar = f.Operation;
  bar[kPlayButton].Top = s.Y(470);
  bar[kPlayButton].Left = s.X(400);
  LoadPlayBarPicture(bar[kPlayButton], ids, 0);
  for (int i = 1; i < kPlayBarButtons; ++i) {
    if (!bar.Load(i)) return false;
  }
  for (int i = kPlayButton; i <= kPassButton; ++i) {
    state.PlayBarHover[i] = false;
    bar[i].Width = s.X(60);
    bar[i].Height = s.Y(40);
    if (i > kPlayButton) {
      // Each button's pictures start three entries after the previous one's: button 1 loads entry
      // 3, button 2 entry 6.
      LoadPlayBarPicture(bar[i], ids, 3 * i);
      bar[i].Top = bar[kPlayButton].Top;
      // Chained to the left neighbour, so the loop must run upwards, and the play button needs its
      // width first. At scale 1 the step is 1.3 * 60 = 78, which puts the buttons at 400, 478 and
      // so on.
      bar[i].Left = bar[i - 1].Left + 1.3 * bar[kPlayButton].Width;
    }
    bar[i].Enabled = false;
    bar[i].Visible = false;
  }
  return true;
}

// Adds elements 1 to 8 to every seat's frame row, then to every card row. A failure leaves the
// elements created so far in place.
bool CreateCardRows(MainForm& f) {
  for (int i = 1; i <= 8; ++i) {
    for (int seat = 0; seat <= 5; ++seat) {
      if (!FrameRow(f, seat)->Load(i)) return false;
    }
  }
  for (int i = 1; i <= 8; ++i) {
    for (int seat = 0; seat <= 5; ++seat) {
      if (!CardRow(f, seat)->Load(i)) return false;
    }
  }
  return true;
}

bool LayoutPassMarks(MainForm& f, const LayoutScale& s) {
  for (int seat = 1; seat <= 5; ++seat) {
    if (!f.imgGuo.Load(seat)) return false;
  }
  // The table starts at seat 1, hence the shift by one: seat 4 reads entry 3, which is 736, 140.
  for (int seat = 1; seat <= 5; ++seat) PlaceHidden(f.imgGuo[seat], s, kPassMarks[seat - 1], 80, 60);
  return true;
}

// Sets size only, no position. Seat 0's cards are larger, 90 by 120 against 80 by 108. Needs the
// elements made by CreateCardRows.
void SizeCards(MainForm& f, const LayoutScale& s) {
  for (int i = 1; i <= 8; ++i) {
    Image& own = f.cardImage0[i];
    own.Width = s.X(90);
    own.Height = s.Y(120);
    own.Visible = false;
    for (int seat = 1; seat <= 5; ++seat) {
      Image& card = (*CardRow(f, seat))[i];
      card.Width = s.X(80);
      card.Height = s.Y(108);
      card.Visible = false;
    }
  }
}

// Seats 1, 3 and 5 have two pictures on the same spot, so showing both at once would overlap them.
// The struct holds references, so the form's own controls are changed.
void LayoutHands(MainForm& f, const LayoutScale& s) {
  struct Hand {
    Image& picture;
    Spot spot;
  };
  const Hand hands[] = {{f.shanImage[1], {120, 360}}, {f.duishouImage1, {120, 360}},
                        {f.shanImage[2], {120, 160}}, {f.shanImage[3], {475, 90}},
                        {f.duishouImage3, {475, 90}}, {f.shanImage[4], {838, 160}},
                        {f.shanImage[5], {838, 360}}, {f.duishouImage5, {838, 360}}};
  for (const Hand& hand : hands) PlaceHidden(hand.picture, s, hand.spot, 200, 200);
}

bool LayoutPlaceMarks(MainForm& f, const LayoutScale& s) {
  for (int seat = 1; seat <= 5; ++seat) {
    if (!f.MC_img.Load(seat)) return false;
  }
  // Seat 0 is included here, so its table needs no shift; element 0 is not created above and must
  // exist already.
  for (int seat = 0; seat <= 5; ++seat) PlaceHidden(f.MC_img[seat], s, kPlaceMarks[seat], 72, 38);
  return true;
}

// Stacks two equal lists as one block. At scale 1 each is 13 high, at 696 and 709. On the small
// screen the block is 4 units taller and starts 2 higher.
void LayoutTicker(MainForm& f, const LayoutScale& s) {
  ListBox& older = f.Sysmsg[0];
  ListBox& newer = f.Sysmsg[1];
  if (s.SmallScreen()) {
    older.Height = (s.Y(26) + 4) / 2;
    newer.Height = older.Height;
    older.Top = s.Y(696) - 2;
  } else {
    older.Height = s.Y(26) / 2;
    newer.Height = older.Height;
    older.Top = s.Y(696);
  }
  newer.Top = older.Top + older.Height;
  f.Lbchat.Height = s.Y(33);
  f.Lbchat.Width = s.X(25);
  f.Lbchat.Top = s.Y(695);
  // Just right of the lists, which end at 312 + 281 = 593.
  f.Lbchat.Left = s.X(594);

  older.Width = s.X(281);
  older.Left = s.X(312);
  // Copied from the first list, so its width and left must be set before this.
  newer.Width = older.Width;
  newer.Left = older.Left;
  older.Visible = true;
  newer.Visible = true;
}

void LayoutChatLine(MainForm& f, const LayoutScale& s) {
  f.Chat.Visible = true;
  f.Chat.Height = s.Y(33);
  f.Chat.Width = s.X(250);
  // Same left edge as the ticker lists, and below Lbchat, which ends at 695 + 33 = 728.
  f.Chat.Left = s.X(312);
  f.Chat.Top = s.Y(732);
}

void LayoutWebPanel(MainForm& f, const LayoutScale& s) {
  f.Bird.Width = s.X(82);
  f.Bird.Height = s.Y(80);
  f.Bird.Left = s.X(936);
  f.Bird.Top = s.Y(680);
  f.Bird.ZOrder(kBringToFront);
  // Follows the position just given to Bird, with a fixed inset of 2 units at any scale.
  f.WebBrowser1.Top = f.Bird.Top + 2;
  f.WebBrowser1.Left = f.Bird.Left + 2;
  f.WebBrowser1.Width = s.X(82);
  f.WebBrowser1.Height = s.Y(80);
}

void LayoutWealthBadge(MainForm& f, const LayoutScale& s) {
  f.Imgwealth.Left = s.X(4);
  f.Imgwealth.Top = s.Y(617);
  f.Imgwealth.ZOrder(kBringToFront);
  f.Imgwealth.Visible = false;

  // The small screen shifts this label 8 units right and the two lbfont labels 10 left, on top of
  // the scaling.
  f.lbwealth.Left = s.SmallScreen() ? s.X(56) + 8 : s.X(56);
  f.lbwealth.FontSize = 18;
  f.lbwealth.Top = s.Y(617);
  f.lbwealth.ZOrder(kBringToFront);
  f.lbwealth.Visible = false;

  f.lbfont[1].Visible = false;
  f.lbfont[1].Top = s.Y(312);
  f.lbfont[2].Visible = false;
  f.lbfont[2].Top = s.Y(344);
  for (int i = 1; i <= 2; ++i) f.lbfont[i].Left = s.SmallScreen() ? s.X(424) - 10 : s.X(424);
}

}  // namespace

// Nothing is undone on failure: groups already placed stay so, and the wealth multiples are zeroed
// only when every step succeeded.
bool LayoutTable(MainForm& form, const PictureIds& ids, double scaleX, double scaleY, TableState& state) {
  const LayoutScale s{scaleX, scaleY};
  LayoutClock(form, s);
  if (!LayoutPlayBar(form, ids, s, state)) return false;
  if (!CreateCardRows(form)) return false;
  if (!LayoutPassMarks(form, s)) return false;
  SizeCards(form, s);
  LayoutHands(form, s);
  if (!LayoutPlaceMarks(form, s)) return false;
  LayoutTicker(form, s);
  form.FontSize = 10;
  LayoutChatLine(form, s);
  LayoutWebPanel(form, s);
  LayoutWealthBadge(form, s);
  state.SeatWealthMultiple.fill(0);
  return true;
}

}  // namespace kelmar
