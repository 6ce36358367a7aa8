#include "view/score_forms.h"

#include "platform/form_pictures.h"
#include "platform/forms/constants.h"

namespace kelmar {

namespace {

constexpr double kColumn = 120;  // pixels per seat

void Place(Control& control, double left, double top, double width, double height) {
  control.Left = left;
  control.Top = top;
  control.Width = width;
  control.Height = height;
}

void Board(Form& form, const char* name, FormPicture background, double width, double height) {
  form.Name = name;
  form.ScaleMode = kScalePixels;
  form.Width = width * kTwipsPerPixel;
  form.Height = height * kTwipsPerPixel;
  form.Picture = LoadFormPicture(background);
}

void Avatar(Image& avatar, double left, double top) {
  avatar.Stretch = true;
  Place(avatar, left, top, 48, 48);
}

void SeatName(Label& label, double left, double top) {
  Place(label, left, top, kColumn - 10, 20);
  label.BackStyle = kBackTransparent;
  label.Alignment = kAlignCenter;
}

}  // namespace

Score::Score() {
  Board(*this, "Score", FormPicture::kScoreBackground, 750, 450);
  for (int i = 0; i < 6; ++i) {
    const double left = 15 + i * kColumn;
    SeatName(ID[i], left, 20);
    Avatar(Tou[i], left + (kColumn - 10 - 48) / 2, 45);
    Place(State[i], left, 100, kColumn - 10, 150);
    Place(State[i + 6], left, 260, kColumn - 10, 150);
  }
}

Hero::Hero() {
  Board(*this, "Hero", FormPicture::kHeroBackground, 750, 500);
  Place(Num, 10, 110, 40, 350);
  for (int i = 0; i < 6; ++i) {
    const double left = 60 + i * (kColumn - 8);
    Avatar(Tou[i], left + 30, 10);
    SeatName(ID[i], left, 62);
    SeatName(sunScore[i], left, 84);
    Place(Grade[i], left, 110, kColumn - 15, 350);
  }
}

}  // namespace kelmar
