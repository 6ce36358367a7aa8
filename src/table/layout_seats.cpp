/*
 * Lays out the seat controls, toolbar and side panels of the table from positions in design
 * pixels, scaled to the screen in use. LayoutSeats runs the parts in a fixed order and stops with
 * false as soon as an element of a control array cannot be loaded, leaving in place what is
 * already done. Element 0 of an array is used without loading, while the higher ones are loaded
 * before they are touched. The toolbar part also resets the button states.
 */
#include "table/table.h"

#include "view/main_form.h"
#include "platform/forms/load_res_picture.h"
#include "shared/numeric.h"
#include "table/layout_scale.h"

namespace kelmar {

namespace {

// Unscaled design pixels; MoveTo applies the scale.
struct Spot {
  double Left;
  double Top;
};

// The top seats 2, 3, 4: their avatars and the left of their text fields.
constexpr Spot kTopAvatars[] = {{7, 15}, {350, 15}, {693, 15}};
// Indexed by seat - 2, like kTopAvatars.
constexpr double kTopFieldLefts[] = {165, 509, 852};

// Ready marks of seats 0..5.
constexpr Spot kReadyMarks[] = {{464, 568}, {120, 320}, {240, 140}, {480, 90}, {736, 140}, {838, 320}};

void MoveTo(Control& control, const LayoutScale& s, Spot spot) {
  control.Left = s.X(spot.Left);
  control.Top = s.Y(spot.Top);
}

void Size(Control& control, const LayoutScale& s, double width, double height) {
  control.Width = s.X(width);
  control.Height = s.Y(height);
}

bool LayoutAvatars(MainForm& f, const LayoutScale& s) {
  auto& tou = f.Tou;
  MoveTo(tou[0], s, {10, 668});
  Size(tou[0], s, 85, 90);
  tou[0].ZOrder(kBringToFront);
  for (int k = 1; k <= 5; ++k) {
    if (!tou.Load(k)) return false;
    Size(tou[k], s, 70, 62);
    tou[k].Visible = true;
    tou[k].ZOrder(kBringToFront);
  }
  for (int k = 2; k <= 4; ++k) MoveTo(tou[k], s, kTopAvatars[k - 2]);
  // The side seats sit in their frames, wherever start-up put those.
  tou[1].Left = f.ImageML.Left + s.X(8);
  tou[1].Top = f.ImageML.Top + s.Y(13);
  tou[5].Left = f.ImageMR.Left + s.X(8);
  tou[5].Top = f.ImageMR.Top + s.Y(13);
  return true;
}

bool LayoutToolbar(MainForm& f, const PictureIds& ids, const LayoutScale& s, TableState& state) {
  auto& bar = f.AnNiu;
  for (int k = 1; k < kToolbarButtons; ++k) {
    if (!bar.Load(k)) return false;
    bar[k].Visible = true;
    bar[k].ZOrder(kBringToFront);
  }
  // Sets the state of all buttons to false, so the ready button's lock has to be set after this
  // loop.
  for (int i = 0; i < kToolbarButtons; ++i) {
    state.ToolbarState[i] = false;
    state.ToolbarHover[i] = false;
    Size(bar[i], s, i == kChatSendButton ? 50 : 60, 30);
    // Normal pictures only; 6 and 7 are the ready button's Continue pair.
    const int n = i <= kReadyButton ? 2 * i : 2 * i + 2;
    // Buttons after the ready button skip the Continue pair: button 2 reads entry 4, button 3
    // entry 8.
    LoadResPicture(TextToInt16(ids.ToolbarPictureIds[n]), "GIF", bar[i]);
  }
  // The ready button stays locked until the own seat is known.
  state.ToolbarState[kReadyButton] = true;

  MoveTo(bar[kChatSendButton], s, {573, 730});
  MoveTo(bar[kChatLogButton], s, {648, 699});
  // A button takes its place from the one before it, 70 design pixels further right, so the chat
  // buttons must be placed first and the loop must run upwards. The score button leaves the row
  // and goes 32 below the chat log button.
  for (int i = kReadyButton; i < kToolbarButtons; ++i) {
    if (i == kScoreButton) {
      bar[kScoreButton].Left = bar[kChatLogButton].Left;
      bar[kScoreButton].Top = bar[kChatLogButton].Top + s.Y(32);
      continue;
    }
    bar[i].Top = bar[i - 1].Top;
    bar[i].Left = bar[i - 1].Left + s.X(70);
  }
  return true;
}

bool LayoutSeatLines(MainForm& f, const LayoutScale& s) {
  for (int k = 1; k <= 5; ++k) {
    if (!f.Nid.Load(k) || !f.Cash.Load(k) || !f.Level.Load(k)) return false;
    f.Nid[k].Visible = true;
    f.Cash[k].Visible = true;
    f.Level[k].Visible = true;
    if (s.SmallScreen()) {
      f.Cash[k].FontSize = 8;
      f.Level[k].FontSize = 8;
      f.Level[0].FontSize = 8;
    }
  }
  // Seats 1 and 5 show their names under their frames instead.
  for (int k : {1, 5}) {
    // Has to follow the loop above, which makes the lines of seats 1 to 5 visible.
    f.Nid[k].Visible = false;
    f.Cash[k].Visible = false;
    f.Level[k].Visible = false;
  }

  MoveTo(f.Nid[0], s, {181, 700});
  MoveTo(f.Cash[0], s, {181, 724});
  MoveTo(f.Level[0], s, {181, 744});
  // The small top panel's fields sit a little lower.
  const double cashTop = s.SmallScreen() ? 42 : 40;
  // Still a design value that MoveTo scales: at a ScaleY of 0.75 a top of 66 lands at 49.5.
  const double levelTop = s.SmallScreen() ? 66 : 64;
  for (int k = 2; k <= 4; ++k) {
    const double left = kTopFieldLefts[k - 2];
    MoveTo(f.Nid[k], s, {left, 15});
    MoveTo(f.Cash[k], s, {left, cashTop});
    MoveTo(f.Level[k], s, {left, levelTop});
  }
  return true;
}

// In the design imgLocation covers 632 to 1026 across and 654 to 693 down, and the other three
// controls start inside that area, so they have to be moved together.
void LayoutLocationPanel(MainForm& f, const LayoutScale& s) {
  MoveTo(f.Location, s, {760, 668});
  f.Location.ZOrder(kBringToFront);
  MoveTo(f.word1, s, {640, 659});
  Size(f.word1, s, 57, 13);
  MoveTo(f.word2, s, {640, 675});
  Size(f.word2, s, 57, 13);
  f.imgLocation.Stretch = true;
  MoveTo(f.imgLocation, s, {632, 654});
  Size(f.imgLocation, s, 394, 39);
}

// Marks 1 to 5 start hidden; the visibility of mark 0 is left as it is.
bool LayoutReadyMarks(MainForm& f, const LayoutScale& s) {
  for (int k = 1; k <= 5; ++k) {
    if (!f.OK.Load(k)) return false;
    f.OK[k].Visible = false;
  }
  for (int k = 0; k <= 5; ++k) MoveTo(f.OK[k], s, kReadyMarks[k]);
  return true;
}

void LayoutBank(MainForm& f, const LayoutScale& s) {
  MoveTo(f.Bank, s, {698, 660});
  if (s.SmallScreen()) {
    // Scaled from the present size, not from a design constant, so a second run would shrink it
    // again: at 0.8 a width of 100 becomes 80 and then 64.
    f.Bank.Width = s.X(f.Bank.Width);
    f.Bank.Height = s.Y(f.Bank.Height);
  }
  f.Bank.Visible = true;
  f.Bank.ZOrder(kBringToFront);
}

bool LayoutPartnerMarks(MainForm& f, const LayoutScale& s) {
  MoveTo(f.shou[0], s, {5, 104});
  if (!f.shou.Load(1)) return false;
  MoveTo(f.shou[1], s, {740, 104});
  return true;
}

}  // namespace

bool LayoutSeats(MainForm& form, const PictureIds& ids, double scaleX, double scaleY, TableState& state) {
  const LayoutScale s{scaleX, scaleY};
  if (!LayoutAvatars(form, s)) return false;
  if (!LayoutToolbar(form, ids, s, state)) return false;
  if (!LayoutSeatLines(form, s)) return false;
  LayoutLocationPanel(form, s);
  if (!LayoutReadyMarks(form, s)) return false;
  // Reached once avatars, toolbar, seat lines and ready marks have loaded; a failure in one of
  // those leaves the prop show state untouched.
  ResetPropShow(state);
  LayoutBank(form, s);
  return LayoutPartnerMarks(form, s);
}

}  // namespace kelmar
