#include "sample_table.h"

#include "platform/form_pictures.h"
#include "platform/resources.h"

namespace kelmar {

namespace {

constexpr Colour kFelt = Rgb(30, 96, 52);
constexpr int kOwnHand[9] = {62, 46, 14, 13, 28, 11, 42, 9, 5};  // large faces, spades ace down to five
constexpr int kRaised = 3;

}  // namespace

SampleTable::SampleTable() {
  Caption = "Vostrel";
  Width = 1024 * kTwipsPerPixel;
  Height = 768 * kTwipsPerPixel;
  Table.ScaleMode = kScalePixels;
  Table.BorderStyle = 0;
  Table.Width = Width;
  Table.Height = Height;
  Table.BackColor = kFelt;  // the plain table when the build has no table picture
  Table.Picture = LoadFormPicture(FormPicture::kTableGreen);

  AddImage(0, 0, static_cast<int>(FormPicture::kTopPanel), true);
  AddImage(0, 651, static_cast<int>(FormPicture::kBottomPanel), true);
  AddImage(0, 300, static_cast<int>(FormPicture::kSeatFrame), true);
  AddImage(938, 300, static_cast<int>(FormPicture::kSeatFrame), true);

  // Avatars in the frames of the panels, with name, coins and level in
  // the fields beside them; the side seats have their names below.
  const struct {
    int X, Y, Width, Height, Face;
    const char* Name;
    const char* Coins;
    const char* Level;
  } seats[] = {
      {10, 668, 85, 90, 240, "我自己", "12000", "进士"}, {8, 313, 70, 62, 251, "小红", "", ""},
      {7, 15, 70, 62, 243, "老王", "8600", "举人"},      {350, 15, 70, 62, 246, "阿明", "30500", "状元"},
      {693, 15, 70, 62, 255, "莉莉", "1200", "秀才"},    {946, 313, 70, 62, 248, "大海", "", ""}};
  for (const auto& seat : seats) {
    Image& face = AddImage(seat.X, seat.Y, seat.Face);
    face.Stretch = true;
    face.Width = seat.Width;
    face.Height = seat.Height;
    face.MousePointer = kPointerCustom;
    const bool side = *seat.Coins == 0;
    const int fieldX = seat.Y > 600 ? 185 : seat.X + 162;
    const int fieldY = seat.Y > 600 ? 651 + 52 : 18;
    const int rowStep = seat.Y > 600 ? 21 : 24;
    Label& name = side ? AddLabel(seat.X - 8, seat.Y + 76, 86, 16, seat.Name)
                       : AddLabel(fieldX, fieldY, 120, 16, seat.Name);
    name.ForeColor = kWhite;
    if (side) {
      name.Alignment = kAlignCenter;
      continue;
    }
    AddLabel(fieldX, fieldY + rowStep, 120, 16, seat.Coins).ForeColor = Rgb(255, 220, 120);
    AddLabel(fieldX, fieldY + 2 * rowStep, 120, 16, seat.Level).ForeColor = Rgb(200, 220, 255);
  }

  // The others' card backs and the trick on the table.
  AddImage(110, 290, 264);
  AddImage(800, 290, 264);
  AddImage(150, 110, 262);
  AddImage(600, 110, 263);
  AddImage(780, 110, 261);
  for (int i = 0; i < 3; ++i) AddImage(430 + 22 * i, 250, 309 + i);  // 9, 10, J of diamonds, small
  for (const int x : {250, 870}) {
    Label& pass = AddLabel(x, 130, 60, 24, "不出");
    pass.FontSize = 14;
    pass.FontBold = true;
    pass.ForeColor = Rgb(255, 236, 120);
  }

  // The own hand, fanned, with one card raised.
  for (int i = 0; i < 9; ++i) {
    Image& card = AddImage(346 + 30 * i, i == kRaised ? 499 : 519, kOwnHand[i]);
    card.MousePointer = kPointerCustom;
  }

  // Play bar, clock and countdown.
  AddImage(360, 430, 178).MousePointer = kPointerCustom;
  AddImage(479, 430, 181).MousePointer = kPointerCustom;
  AddImage(598, 430, 184).MousePointer = kPointerCustom;
  AddImage(472, 380, static_cast<int>(FormPicture::kClock), true);
  Label& seconds = AddLabel(512, 388, 36, 22, "15");
  seconds.FontSize = 14;
  seconds.FontBold = true;
  seconds.ForeColor = kWhite;

  // Toolbar in its tray, ticker and chat line on the bottom panel, the
  // mascot in the web panel's frame.
  for (int k = 1; k < 10; ++k) {
    const int row = (k - 1) / 5;
    const int column = (k - 1) % 5;
    AddImage(648 + 55 * column, 651 + 48 + 33 * row, 150 + 2 * k).MousePointer = kPointerCustom;
  }
  AddImage(936, 651 + 29, static_cast<int>(FormPicture::kMascot), true);
  AddLabel(314, 651 + 45, 280, 16, "系统：欢迎来到Vostrel！").ForeColor = Rgb(255, 255, 160);
  AddLabel(314, 651 + 61, 280, 16, "阿明：快点出牌吧").ForeColor = kWhite;
  Chat.Left = 314;
  Chat.Top = 651 + 86;
  Chat.Width = 248;
  Chat.Height = 22;
  Chat.BackColor = Rgb(14, 17, 24);
  Chat.ForeColor = kWhite;
  Chat.Text = "你好";
}

Image& SampleTable::AddImage(int x, int y, int pictureId, bool formPicture) {
  auto& image = *Images.emplace_back(std::make_unique<Image>(Table));
  image.Left = x;
  image.Top = y;
  image.Picture = LoadResourcePicture(pictureId, formPicture ? kFormPictureType : "GIF");
  return image;
}

Label& SampleTable::AddLabel(int x, int y, int width, int height, const char* caption) {
  auto& label = *Labels.emplace_back(std::make_unique<Label>(Table));
  label.Left = x;
  label.Top = y;
  label.Width = width;
  label.Height = height;
  label.BackStyle = kBackTransparent;
  label.Caption = caption;
  return label;
}

}  // namespace kelmar
