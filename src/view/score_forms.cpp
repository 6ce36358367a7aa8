/*
 * Lays out the two result boards as six columns, one per relative seat. Each constructor first has
 * Board set up the window, then walks the seats and takes every column's place from parallel
 * arrays indexed by seat, while the small helpers apply places, fonts and colours. The lists stay
 * empty here and the names are placeholders.
 */
#include "view/score_forms.h"

#include <array>

#include "platform/form_pictures.h"
#include "platform/forms/colour.h"
#include "platform/forms/constants.h"

namespace kelmar {

namespace {

constexpr int kTranslucentAlpha = 200;
const Colour kListBack = Rgb(255, 192, 128);
const Colour kNameColour = Rgb(255, 255, 128);
const Colour kOpponentText = Rgb(255, 0, 0);

void Place(Control& control, double left, double top, double width, double height) {
  control.Left = left;
  control.Top = top;
  control.Width = width;
  control.Height = height;
}

// Width and height arrive in pixels but the window is measured in twips, hence the factor; what is
// placed inside stays in pixels through ScaleMode.
void Board(Form& form, const char* name, const char* caption, FormPicture background, double width,
           double height) {
  form.Name = name;
  form.Caption = caption;
  form.ScaleMode = kScalePixels;
  form.Width = width * kTwipsPerPixel;
  form.Height = height * kTwipsPerPixel;
  form.Picture = LoadFormPicture(background);
  form.Alpha = kTranslucentAlpha;
}

void Font(Control& control, double size, Colour colour) {
  control.FontName = kDefaultFontName;
  control.FontBold = true;
  control.FontSize = size;
  control.ForeColor = colour;
}

void List(ListBox& list, double size, Colour colour) {
  Font(list, size, colour);
  list.BackColor = kListBack;
}

void LabelText(Label& label, const std::string& text, double size, Colour colour) {
  label.Caption = text;
  label.BackStyle = kBackTransparent;
  Font(label, size, colour);
}

// An image without a picture: only its click counts.
void ClickArea(Image& area, double left, double top, double width, double height) {
  Place(area, left, top, width, height);
}

// Seats count from 0 and the shown names from 1, so seat 0 becomes 玩家1 and seat 5 becomes 玩家6.
std::string DesignName(int seat) { return "玩家" + std::to_string(seat + 1); }

}  // namespace

Score::Score() {
  Board(*this, "Score", kScoreCaption, FormPicture::kScoreBackground, 750, 448);
  // Position and width of a column belong together: 8 + 113 = 121 ends the first list, 7 pixels
  // before the second at 128. Changing one width means moving the columns to its right.
  constexpr std::array<double, 6> kListLeft{8, 128, 248, 376, 504, 632};
  constexpr std::array<double, 6> kListWidth{113, 113, 121, 121, 121, 113};
  constexpr std::array<double, 6> kAvatarLeft{8, 130, 250, 378, 507, 630};
  constexpr std::array<double, 6> kNameLeft{56, 176, 296, 424, 552, 675};
  for (int i = 0; i < 6; ++i) {
    // Relative seats 1, 3 and 5 are the opponents and get red text; 0, 2 and 4 get black.
    const Colour text = i % 2 == 1 ? kOpponentText : kBlack;
    Place(State[i], kListLeft[i], 80, kListWidth[i], 302);
    List(State[i], 9, text);
    // The tallies of a seat lie six elements after its lines: seat 2 uses State[2] and State[8].
    // The upper list ends at 80 + 302 = 382, so 10 pixels stay free above this one.
    Place(State[i + 6], kListLeft[i], 392, kListWidth[i], 50);
    List(State[i + 6], 9, text);
    Tou[i].Stretch = true;
    Place(Tou[i], kAvatarLeft[i], 16, 45, 41);
    Place(ID[i], kNameLeft[i], 32, 62, 38);
    LabelText(ID[i], DesignName(i), 10.5, kNameColour);
  }
  ClickArea(Image1[0], 712, 0, 17, 25);
  ClickArea(Image1[1], 736, 0, 17, 25);
}

Hero::Hero() {
  Board(*this, "Hero", kHeroCaption, FormPicture::kHeroBackground, 750, 499);
  constexpr std::array<double, 6> kGradeLeft{112, 216, 322, 431, 544, 648};
  constexpr std::array<double, 6> kGradeWidth{97, 100, 102, 105, 97, 97};
  constexpr std::array<double, 6> kAvatarLeft{112, 216, 321, 428, 544, 648};
  constexpr std::array<double, 6> kNameLeft{153, 258, 362, 472, 584, 688};
  constexpr std::array<double, 6> kTotalLeft{112, 216, 328, 432, 544, 656};
  constexpr std::array<double, 6> kTotalWidth{97, 105, 97, 105, 97, 89};
  // The hand numbers share top, height and font size with the Grade lists below, so that a line
  // here stands level with the same line in the seats' columns. Change these values only together.
  Place(Num, 7, 80, 99, 352);
  List(Num, 10.5, kBlack);
  for (int i = 0; i < 6; ++i) {
    Place(Grade[i], kGradeLeft[i], 80, kGradeWidth[i], 352);
    List(Grade[i], 10.5, kBlack);
    Tou[i].Stretch = true;
    Place(Tou[i], kAvatarLeft[i], 16, 41, 41);
    Place(ID[i], kNameLeft[i], 32, 62, 38);
    LabelText(ID[i], DesignName(i), 10.5, kNameColour);
    Place(sunScore[i], kTotalLeft[i], 440, kTotalWidth[i], 49);
    // The totals start blank and are red for all six seats, so on this board the colour does not
    // tell the sides apart.
    LabelText(sunScore[i], "", 12, kOpponentText);
  }
  Place(Label1, 32, 32, 46, 14);
  LabelText(Label1, "盘  数", 10.5, kNameColour);
  Place(Label2, 8, 440, 97, 49);
  LabelText(Label2, "输赢总分：", 12, kOpponentText);
  ClickArea(Image1[0], 704, 8, 25, 17);
  ClickArea(Image1[1], 728, 8, 25, 17);
}

}  // namespace kelmar
