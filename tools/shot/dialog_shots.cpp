/*
 * Builds small windows filled with fixed sample content, so that a screenshot needs no running
 * game. MakeDialogShot picks a builder by name; each call makes a new form, which the caller then
 * owns. The exit, notice and information windows are the program's own forms with pictures or
 * captions set from here, while the shuffle bar is a form put together in this file.
 */
#include "dialog_shots.h"

#include <string>

#include "platform/form_pictures.h"
#include "platform/forms/colour.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/resources.h"
#include "view/exit_form.h"
#include "view/information_form.h"
#include "view/other_exit_form.h"

namespace kelmar {

namespace {

// The dialogs' OK and cancel pictures.
constexpr int kOkPicture = 170;
constexpr int kCancelPicture = 172;

std::unique_ptr<Form> ExitShot() {
  auto dialog = std::make_unique<frmExit>();
  dialog->pbCloseMe.Picture = LoadResourcePicture(kOkPicture, "GIF");
  dialog->pbCancel.Picture = LoadResourcePicture(kCancelPicture, "GIF");
  return dialog;
}

std::unique_ptr<Form> OtherExitShot() {
  auto notice = std::make_unique<frmOtherExit>();
  notice->Label1.Caption = "您的金币不够，请更换房间或充值后继续游戏！";
  return notice;
}

// A side seat's record, as the popup shows seats 1 and 5.
std::unique_ptr<Form> InformationShot() {
  auto popup = std::make_unique<Information>();
  popup->Label2.Caption = kInfoTitleCaption;
  popup->Label3.Caption = kInfoCoinsCaption;
  popup->Label5.Caption = kInfoLevelCaption;
  // One string per row, in row order. The bound is kInformationRows, so a string too many does not
  // compile, but one too few leaves a null pointer that the loop would use as a caption.
  const char* values[kInformationRows] = {"玩家1", "新手", "30000", "1250", "第三级", "86", "3", "41", "37"};
  for (int k = 0; k < kInformationRows; ++k) {
    popup->Inf[k].AutoSize = true;
    popup->Inf[k].FontSize = 12;
    popup->Inf[k].BackStyle = kBackTransparent;
    popup->Inf[k].Caption = values[k];
  }
  return popup;
}

// The bar with its caption, as the shuffle screen shows it beside the clock.
class ShuffleShot : public Form {
 public:
  ShuffleShot() {
    ScaleMode = kScalePixels;
    // The form's own size is in twips and the label's in pixels: 185 * kTwipsPerPixel here and the
    // plain 185 below are the same width.
    Width = 185 * kTwipsPerPixel;
    Height = 35 * kTwipsPerPixel;
    Bar.Picture = LoadFormPicture(FormPicture::kShuffleBar);
    Caption.Top = 6;
    Caption.Width = 185;
    Caption.Height = 22;
    Caption.BackStyle = kBackTransparent;
    Caption.FontName = kDefaultFontName;
    Caption.FontSize = 14.25;
    Caption.ForeColor = Rgb(192, 0, 0);
    Caption.Caption = "正在随机换座中...";
  }

  Image Bar{*this};
  Label Caption{*this};
};

}  // namespace

// Names must match exactly, including case.
std::unique_ptr<Form> MakeDialogShot(std::string_view name) {
  if (name == "frmExit") return ExitShot();
  if (name == "frmOtherExit") return OtherExitShot();
  if (name == "Information") return InformationShot();
  if (name == "shuffle") return std::make_unique<ShuffleShot>();
  return nullptr;
}

}  // namespace kelmar
