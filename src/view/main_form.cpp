#include "view/main_form.h"

#include <string>
#include <utility>

#include "platform/form_pictures.h"
#include "platform/forms/colour.h"
#include "platform/forms/constants.h"
#include "platform/resources.h"

namespace kelmar {

namespace {

// Twips of the window per design pixel.
constexpr double kTwips = kTwipsPerPixel;

constexpr Colour kGreen = Rgb(0, 255, 0);
constexpr Colour kYellow = Rgb(255, 255, 0);
constexpr Colour kNameColour = Rgb(128, 255, 255);

// The design's warehouse button and ready mark are the embedded pictures
// that the game loads later by the same ids.
constexpr int kWarehousePictureId = 400;
constexpr int kReadyMarkPictureId = 280;

void HandCursorOn(Control& control) {
  control.MousePointer = kPointerCustom;
  control.MouseIcon = HandCursor();
}

void Place(Control& control, double left, double top, double width, double height) {
  control.Left = left;
  control.Top = top;
  control.Width = width;
  control.Height = height;
}

void Font(Control& control, double size, bool bold = false) {
  control.FontName = kDefaultFontName;
  control.FontSize = size;
  control.FontBold = bold;
}

// A stretching image of its own size; the stretch is set before the picture
// so the picture does not resize it.
void Stretched(Image& image, PicturePtr picture, double width, double height) {
  image.Stretch = true;
  image.Picture = std::move(picture);
  image.Width = width;
  image.Height = height;
}

void TransparentLabel(Label& label, Colour foreColour) {
  label.BackStyle = kBackTransparent;
  label.ForeColor = foreColour;
}

void TimerOff(TimerControl& timer, const char* name, int interval) {
  timer.Name = name;
  timer.Enabled = false;
  timer.Interval = interval;
}

}  // namespace

MainForm::MainForm() {
  Name = "MainForm";
  Caption = "Vostrel";
  Width = 1024 * kTwips;
  Height = 768 * kTwips;

  // Names of the single controls, as the arrays carry theirs.
  struct Named {
    Control& control;
    const char* name;
  };
  for (const Named& n : {Named{Skin, "Skin"},
                         Named{pic3, "pic3"},
                         Named{pic4, "pic4"},
                         Named{ImgIcon, "ImgIcon"},
                         Named{lcaption, "lcaption"},
                         Named{LbMove, "LbMove"},
                         Named{Pic1, "Pic1"},
                         Named{imgDinglan, "imgDinglan"},
                         Named{imgDilan, "imgDilan"},
                         Named{ImageML, "ImageML"},
                         Named{ImageMR, "ImageMR"},
                         Named{name1, "name1"},
                         Named{name2, "name2"},
                         Named{imgLocation, "imgLocation"},
                         Named{duishouImage1, "duishouImage1"},
                         Named{duishouImage3, "duishouImage3"},
                         Named{duishouImage5, "duishouImage5"},
                         Named{Location, "Location"},
                         Named{word1, "word1"},
                         Named{word2, "word2"},
                         Named{Bank, "Bank"},
                         Named{Time_Img, "Time_Img"},
                         Named{Number, "Number"},
                         Named{Imgwealth, "Imgwealth"},
                         Named{lbwealth, "lbwealth"},
                         Named{Lbchat, "Lbchat"},
                         Named{Bird, "Bird"},
                         Named{ImgShuffle, "ImgShuffle"},
                         Named{LblShuffle, "LblShuffle"},
                         Named{LbProp, "LbProp"},
                         Named{Chat, "Chat"},
                         Named{WebBrowser1, "WebBrowser1"},
                         Named{WebBrowser2, "WebBrowser2"},
                         Named{Pic2, "Pic2"}}) {
    n.control.Name = n.name;
  }

  // --- The window's own pictures -------------------------------------------
  for (PictureBox* box : {&Skin, &pic3, &pic4}) {
    box->Visible = false;
    box->AutoSize = true;
    box->BorderStyle = 0;
  }
  Skin.Picture = LoadFormPicture(FormPicture::kSkin);
  pic3.Picture = LoadFormPicture(FormPicture::kTableGreen);
  pic4.Picture = LoadFormPicture(FormPicture::kTableBlue);

  ImgIcon.Picture = LoadFormPicture(FormPicture::kWindowIcon);
  // The window's own icon, which the painted title bar shows small.
  Icon = ImgIcon.Picture.Get();
  lcaption.Caption = "Vostrel";
  TransparentLabel(lcaption, kBlack);
  Font(lcaption, 10.5, true);
  lcaption.AutoSize = true;
  LbMove.BackStyle = kBackTransparent;

  const FormPicture closePictures[] = {FormPicture::kCloseNormal, FormPicture::kCloseNormal,
                                       FormPicture::kCloseHover, FormPicture::kClosePressed};
  const FormPicture minimizePictures[] = {FormPicture::kMinimizeNormal, FormPicture::kMinimizeNormal,
                                          FormPicture::kMinimizeHover, FormPicture::kMinimizePressed};
  for (int i = 0; i <= 3; ++i) {
    ImgClose[i].Picture = LoadFormPicture(closePictures[i]);
    ImgClose[i].ToolTipText = "关闭";
    ImgClose[i].Visible = i == 0;
    ImgMin[i].Picture = LoadFormPicture(minimizePictures[i]);
    ImgMin[i].ToolTipText = "最小化";
    ImgMin[i].Visible = i == 0;
  }
  HandCursorOn(ImgClose[0]);
  HandCursorOn(ImgMin[0]);

  // --- The table ------------------------------------------------------------
  // Pixels inside, before any picture is put on a control in it.
  Pic1.ScaleMode = kScalePixels;
  Pic1.BorderStyle = 0;
  Place(Pic1, 0, 0, 1024 * kTwips, 768 * kTwips);
  Pic1.Picture = LoadFormPicture(FormPicture::kTableGreen);

  Pic2.Visible = false;
  Pic2.BorderStyle = 0;
  Pic2.AutoSize = true;
  Pic2.Picture = LoadFormPicture(FormPicture::kTableSmall);

  imgDinglan.Picture = LoadFormPicture(FormPicture::kTopPanel);
  imgDilan.Picture = LoadFormPicture(FormPicture::kBottomPanel);
  imgDilan.Top = 768 - imgDilan.Height;

  for (Image* frame : {&ImageML, &ImageMR})
    Stretched(*frame, LoadFormPicture(FormPicture::kSeatFrame), 85, 86);
  ImageMR.Left = 938;
  ImageML.Top = ImageMR.Top = 300;
  for (Label* name : {&name1, &name2}) {
    TransparentLabel(*name, kYellow);
    Font(*name, 14.25, true);
    Place(*name, 0, 386, 150, 60);
  }
  name2.Left = 824;
  name2.Alignment = kAlignRight;

  imgLocation.Picture = LoadFormPicture(FormPicture::kLocationPanel);
  Place(imgLocation, 632, 654, imgLocation.Width, imgLocation.Height);

  // Card rows, frames and marks: element 0 of each array as the copies start.
  HandCursorOn(cardImage0[0]);
  cardImage0[0].Visible = false;
  struct CardRow {
    ControlArray<Image>& row;
    double left;
    double width;
    bool stretch;
  };
  for (const CardRow& r : {CardRow{cardImage0, 352, 81, true}, CardRow{cardImage1, 368, 81, true},
                           CardRow{cardImage2, 392, 81, true}, CardRow{cardImage3, 408, 81, true},
                           CardRow{cardImage4, 440, 65, false}, CardRow{cardImage5, 440, 65, false}}) {
    r.row[0].Stretch = r.stretch;
    Place(r.row[0], r.left, 280, r.width, 97);
  }

  struct FramePlace {
    ControlArray<Image>& frame;
    double left;
    double top;
  };
  for (const FramePlace& f : {FramePlace{imgQvkuang0, 152, 224}, FramePlace{imgQvkuang1, 184, 216},
                              FramePlace{imgQvkuang2, 208, 216}, FramePlace{imgQvkuang3, 232, 208},
                              FramePlace{imgQvkuang4, 248, 192}, FramePlace{imgQvkuang5, 272, 176}}) {
    Stretched(f.frame[0], LoadFormPicture(FormPicture::kWildFrame), 72, 103);
    f.frame[0].Left = f.left;
    f.frame[0].Top = f.top;
    f.frame[0].Visible = false;
  }

  imgGuo[0].Stretch = true;
  Place(imgGuo[0], 128, 376, 30, 15);
  imgGuo[0].Visible = false;

  MC_img[0].Visible = false;
  for (int seat = 1; seat <= 5; ++seat) shanImage[seat].Visible = false;
  for (Image* hand : {&duishouImage1, &duishouImage3, &duishouImage5}) hand->Visible = false;

  OK[0].Picture = LoadResourcePicture(kReadyMarkPictureId, "GIF");
  OK[0].Visible = false;

  // Seats.
  Tou[0].Stretch = true;
  // The own seat's fields; the side seats' hidden copies keep this place.
  TransparentLabel(Nid[0], kNameColour);
  Place(Nid[0], 181, 700, 161, 25);
  TransparentLabel(Cash[0], kNameColour);
  Place(Cash[0], 181, 724, 161, 17);
  TransparentLabel(Level[0], kNameColour);
  Place(Level[0], 181, 744, 161, 17);
  Font(Level[0], 10.5);

  TransparentLabel(Location, kGreen);
  Font(Location, 12);
  Location.Width = 161;
  Location.Height = 25;

  HandCursorOn(word1);
  HandCursorOn(word2);

  Bank.Stretch = true;
  Bank.Picture = LoadResourcePicture(kWarehousePictureId, "GIF");
  Place(Bank, 698, 660, 56, 28);
  HandCursorOn(Bank);
  Bank.ToolTipText = "单击打开您的道具仓库";

  AnNiu[0].Stretch = true;
  HandCursorOn(AnNiu[0]);

  Operation[0].Stretch = true;
  Operation[0].Width = 65;
  Operation[0].Height = 41;
  Operation[0].Visible = false;
  HandCursorOn(Operation[0]);

  // Clock and wealth badge.
  Time_Img.Stretch = true;
  Time_Img.Picture = LoadFormPicture(FormPicture::kClock);
  Time_Img.Width = 81;
  Time_Img.Height = 38;
  Time_Img.Visible = false;
  Number.Caption = "9";
  TransparentLabel(Number, kGreen);
  Font(Number, 18);

  Imgwealth.Picture = LoadFormPicture(FormPicture::kWealthBadge);
  Imgwealth.Visible = false;
  lbwealth.Caption = "10";
  TransparentLabel(lbwealth, kGreen);
  Font(lbwealth, 18);
  lbfont[1].Caption = "最少金币定倍数";
  lbfont[2].Caption = "个人金币数封顶";
  for (int i = 1; i <= 2; ++i) {
    TransparentLabel(lbfont[i], kYellow);
    Font(lbfont[i], 14.25, true);
    lbfont[i].Width = 179;
    lbfont[i].Height = 27;
  }

  // Ticker, chat line and advert panel.
  for (int i = 0; i <= 1; ++i) {
    Sysmsg[i].BackColor = kBlack;
    Sysmsg[i].ForeColor = Rgb(128, 255, 128);
  }
  Lbchat.BackStyle = kBackTransparent;
  HandCursorOn(Lbchat);
  Chat.BackColor = kBlack;
  Chat.ForeColor = Rgb(128, 255, 255);
  Chat.MaxLength = 100;
  Font(Chat, 15.75);
  Stretched(Bird, LoadFormPicture(FormPicture::kMascot), 82, 80);
  // Shown once the server gives it a page; the mascot stands in until then.
  WebBrowser1.Visible = false;

  // The seat-shuffle screen.
  ImgShuffle.Picture = LoadFormPicture(FormPicture::kShuffleBar);
  ImgShuffle.Visible = false;
  LblShuffle.Caption = "正在进入游戏.......";
  TransparentLabel(LblShuffle, Rgb(192, 0, 0));
  Font(LblShuffle, 14.25);
  LblShuffle.AutoSize = true;
  LblShuffle.Visible = false;
  WebBrowser2.Visible = false;

  // Props.
  ImgProp[0].Visible = false;
  ImgProp[0].Stretch = true;
  TransparentLabel(LbProp, kBlack);
  Font(LbProp, 15, true);
  LbProp.Visible = false;

  // --- Timers, all off at design ----------------------------------------------
  TimerOff(TimerBong, "TimerBong", 50);
  TimerOff(TimerKeepAlive, "TimerKeepAlive", 5000);
  TimerOff(TimerChat, "TimerChat", 800);
  TimerOff(TimerShuffle, "TimerShuffle", 1000);
  TimerOff(Timerformer, "Timerformer", 3000);
  TimerOff(TimerProp, "TimerProp", 50);
  TimerOff(TimerSlide, "TimerSlide", 37);
}

}  // namespace kelmar
