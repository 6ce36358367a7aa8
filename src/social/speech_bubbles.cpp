// The speech bubbles: one small window per relative seat, cut to the outline
// of its bubble picture, placed beside the seat for each of its phrases, and
// faded in, held and faded out on its own timer.
#include "social/speech_bubbles.h"

#include <string>

#include "platform/forms/constants.h"
#include "shared/text.h"
#include "social/social.h"
#include "state/client.h"
#include "view/main_form.h"
#include "view/speak_box_form.h"

namespace kelmar {

namespace {

constexpr int kSeats = 6;
// With these numbers the alpha climbs 8, 16 and so on to 208 in 26 ticks, then rests until the
// counter passes 210 + 2000, which it does at 2216 on tick 277. From there it falls by 4 a tick,
// from 206 down to 2, and tick 329 puts the bubble away. The hold is in counter units, not
// milliseconds, so a larger in-step also shortens it.
constexpr std::int16_t kPhrasePeak = 210;
constexpr std::int16_t kPhraseInStep = 8;
constexpr std::int16_t kPhraseOutStep = 4;
constexpr std::int16_t kPhraseHold = 2000;
constexpr int kOnTop = -1;

// The tag, 3speak for seat 3, links a seat to its window: MakeBubbleShape writes it and BubbleOf
// searches for it.
std::string SeatTag(int seat) { return std::to_string(seat) + "speak"; }

// Null while the seat has no bubble. Forms of another type that carry the tag are passed over.
frmSpeakBox* BubbleOf(const Client& client, int seat) {
  for (Form* form : client.AppForms.WithTag(SeatTag(seat))) {
    if (auto* bubble = dynamic_cast<frmSpeakBox*>(form)) return bubble;
  }
  return nullptr;
}

// The host lays any window translucent, so the alpha is applied wherever it
// is a valid one.
bool SetAlpha(Form& form, int alpha) {
  if (alpha < 0 || alpha > 255) return false;
  form.Alpha = alpha;
  return true;
}

void SetTopMost(Form& form, int onTop) { form.TopMost = onTop == kOnTop; }

struct Scale {
  double L, T, sx, sy;
  bool Small;
};

Scale ScaleOf(Client& client) {
  const MainForm& main = client.Main();
  const double sx = client.Connection.ScaleX;
  return {main.Left.Get(), main.Top.Get(), sx, client.Connection.ScaleY, sx < 1.0};
}

double SideTop(const Scale& s) { return s.T + 3000 * s.sy + 1100 * s.sx; }

// The small scale has its own offset: 10200 * 0.78125 = 7968.75 from the table's left edge, where
// the plain factor would give 11400 * 0.78125 = 8906.25.
double SeatFiveLeft(const Scale& s) { return s.L + (s.Small ? 10200 : 11400) * s.sx; }

// Where a new bubble first stands (off the screen, but for seat 5) and
// where its label goes.
void FirstPlacement(frmSpeakBox& box, int seat, const Scale& s) {
  // The size must be final by now, so MakeBubbleShape has to run first: a Left of -w puts the
  // right edge at the screen's left border. The label is placed only here; later phrases move just
  // the window.
  const double w = box.Width.Get();
  const double h = box.Height.Get();
  const double smallDrop = s.Small ? 50 * s.sx : 0;
  Label& label = box.labPhrase;
  switch (seat) {
    case 0:
      box.Left = -w;
      box.Top = s.T + 8550 * s.sy;
      label.Left = 260 * s.sx;
      label.Top = 180 * s.sy;
      break;
    case 1:
      box.Left = -w;
      box.Top = SideTop(s);
      label.Left = (s.Small ? 620 : 570) * s.sx;
      label.Top = 350 * s.sy + smallDrop;
      break;
    case 2:
      box.Left = -w - 500 * s.sx;
      box.Top = -h;
      label.Left = 570 * s.sx;
      label.Top = 620 * s.sy + smallDrop;
      break;
    case 3:
      box.Left = s.L + 6150 * s.sx;
      box.Top = -h;
      label.Left = 450 * s.sx;
      label.Top = 620 * s.sy + smallDrop;
      break;
    case 4:
      box.Left = s.L + 10800 * s.sx;
      box.Top = -h;
      label.Left = (s.Small ? 470 : 370) * s.sx;
      label.Top = 620 * s.sy + smallDrop;
      break;
    default:
      box.Left = SeatFiveLeft(s);
      box.Top = SideTop(s);
      label.Left = 270 * s.sx;
      label.Top = 470 * s.sy + smallDrop;
      break;
  }
}

// Beside its seat.
void PlaceBeside(frmSpeakBox& box, int seat, const Scale& s) {
  static constexpr double kLefts[kSeats] = {1500, 1050, 550, 6150, 10800, 11400};
  if (seat == 5) {
    box.Left = SeatFiveLeft(s);
  } else {
    box.Left = s.L + kLefts[seat] * s.sx;
  }
  if (seat == 0) {
    box.Top = s.T + 8550 * s.sy;
  } else if (seat == 1 || seat == 5) {
    box.Top = SideTop(s);
  } else {
    box.Top = s.T + 1050 * s.sy;
  }
}

// False when the seat already has its bubble.
bool MakeBubbleShape(Client& client, frmSpeakBox& box, int seat, Colour& colour) {
  // Checked before the tag is written; afterwards the search could find this very form and refuse
  // a seat its first bubble.
  if (BubbleOf(client, seat) != nullptr) return false;
  box.Tag = SeatTag(seat);
  box.picSplash.AutoSize = true;
  box.picSplash.Picture = box.imgSpeakBox[seat].Picture.Get();
  box.Picture = box.picSplash.Picture.Get();
  box.picSplash.BorderStyle = 0;
  box.Visible = false;
  const PicturePtr picture = box.picSplash.Picture.Get();
  // Without a usable picture the form still becomes the seat's bubble: it keeps its tag, but gets
  // no new size or region.
  if (!picture || picture->Width <= 0 || picture->Height <= 0) return true;
  box.Width = picture->Width * kTwipsPerPixel;
  box.Height = picture->Height * kTwipsPerPixel;
  // A colour below 1 means the picture's own background, read from its top left pixel.
  // ShowSpeechBubble passes 0 and so relies on this.
  if (colour < 1) colour = PixelColour(*picture, 0, 0, box.BackColor.Get());
  box.Region = std::make_shared<const WindowRegion>(BubbleRegion(*picture, colour, box.BackColor.Get()));
  box.picSplash.Picture = PicturePtr{};
  return true;
}

// Counter decides the phase: below Peak it is itself the alpha, up to Peak + Hold nothing changes,
// and beyond that Peak is worn down and becomes the alpha. Lowering Peak lowers the limit too, so
// a fade-out cannot slip back into the hold. Peak is used up on the way, which is why showMe sets
// it anew for each phrase.
void FadeTick(frmSpeakBox& box) {
  BubbleFade& f = box.Fade;
  f.Counter = static_cast<std::int16_t>(f.Counter + f.InStep);
  if (f.Counter < f.Peak) SetAlpha(box, f.Counter);
  if (f.Counter > f.Peak + f.Hold) {
    f.Peak = static_cast<std::int16_t>(f.Peak - f.OutStep);
    SetAlpha(box, f.Peak);
    // From 210 in steps of 4 Peak reaches 2 and then -2, which SetAlpha refuses, so the window
    // keeps alpha 2. It is moved off the screen, not hidden, and showMe only has to move it back.
    if (f.Peak <= 1) {
      box.tmrFadeIn.Enabled = false;
      box.labPhrase.Caption = "";
      box.Left = -2 * box.Width.Get();
    }
  }
}

void ShowSpeechBubble(Client& client, int seat) {
  frmSpeakBox& box = client.AppForms.New<frmSpeakBox>();
  Colour colour = 0;
  if (!MakeBubbleShape(client, box, seat, colour)) {
    client.AppForms.Unload(box);
    return;
  }
  box.tmrFadeIn.Timer = [&box] { FadeTick(box); };
  box.labPhrase.Caption = "  ";
  FirstPlacement(box, seat, ScaleOf(client));
  SetTopMost(box, kOnTop);
  box.Show();
  box.tmrFadeIn.Enabled = true;
}

void showMe(Client& client, frmSpeakBox& box, int seat, const std::string& text, std::int16_t peak,
            std::int16_t in, std::int16_t out, std::int16_t hold) {
  PlaceBeside(box, seat, ScaleOf(client));
  box.Fade.Peak = peak;
  box.Fade.InStep = in;
  box.Fade.OutStep = out;
  box.Fade.Hold = hold;
  // A bubble holds one row.
  box.labPhrase.Caption = BlankControls(text);
  // FadeTick stops the timer at the end of a phrase and ShowSpeakBoxes stops it too, so each
  // phrase starts it again. One that arrives in mid-fade starts over, its first tick setting the
  // alpha to 8.
  box.tmrFadeIn.Enabled = true;
  box.Fade.Counter = 0;
}

}  // namespace

WindowRegion BubbleRegion(const Picture& picture, Colour transparent, Colour backColour) {
  WindowRegion region;
  const int h = picture.Height - 1;
  const int w = picture.Width - 1;
  for (int y = 0; y <= h; ++y) {
    int start = -1;
    for (int x = 0; x <= w; ++x) {
      const bool same = PixelColour(picture, x, y, backColour) == transparent;
      if (!same && start == -1) start = x;
      // The right edge is exclusive: opaque pixels 2 to 4 followed by a transparent one give a
      // rectangle from 2 to 5.
      if (start != -1 && (same || x == w)) {
        region.AddRect(start, y, x, y + 1);
        start = -1;
      }
    }
  }
  return region;
}

void ShowPhraseBubble(Client& client, int seat, const std::string& text) {
  // The seat is used as an index into the bubble pictures and kLefts, so a number outside 0..5 is
  // dropped here.
  if (seat < 0 || seat >= kSeats) return;
  ShowSpeechBubble(client, seat);
  if (frmSpeakBox* box = BubbleOf(client, seat)) {
    showMe(client, *box, seat, text, kPhrasePeak, kPhraseInStep, kPhraseOutStep, kPhraseHold);
  }
}

}  // namespace kelmar
