#pragma once
// The pictures that the windows hold in their own design, as opposed to the
// pictures the game loads by id: embedded as resource type "FORM" under these
// ids (assets/form/<id>-<name>.gif).
#include <array>
#include <string_view>

#include "platform/forms/cursor.h"
#include "platform/forms/picture.h"

namespace kelmar {

inline constexpr std::string_view kFormPictureType = "FORM";

enum class FormPicture : int {
  // The table (MainForm): Pic1 and pic3 show the green table, pic4 holds the
  // blue one, Pic2 the table of a scaled screen.
  kTableGreen = 1,      // 1024 x 768
  kTableBlue = 2,       // 1024 x 768
  kTableSmall = 3,      // 800 x 600
  kTopPanel = 10,       // imgDinglan, 1024 x 96: avatar frames and fields of seats 2, 3, 4
  kBottomPanel = 11,    // imgDilan, 1024 x 117: seat 0, ticker, chat line, toolbar tray
  kSeatFrame = 12,      // ImageML, ImageMR, 86 x 85
  kLocationPanel = 13,  // imgLocation, 394 x 39
  kClock = 14,          // Time_Img, 81 x 38
  kWildFrame = 15,      // imgQvkuang0..5, 80 x 107, open in the middle
  kWealthBadge = 16,    // Imgwealth, 80 x 29
  kMascot = 17,         // Bird, 82 x 80
  kShuffleBar = 18,     // ImgShuffle, 185 x 35
  kHandCursor = 19,     // the hand mouse cursor of the clickable images, 32 x 32
  // The painted window frame.
  kSkin = 20,         // 46 x 220
  kWindowIcon = 21,   // ImgIcon, 32 x 32
  kCloseNormal = 22,  // ImgClose(1..3), 16 x 16
  kCloseHover = 23,
  kClosePressed = 24,
  kMinimizeNormal = 25,  // ImgMin(1..3), 16 x 16
  kMinimizeHover = 26,
  kMinimizePressed = 27,
  // Backgrounds of the small windows.
  kExitBackground = 30,         // frmExit and frmOtherExit, 320 x 180
  kTalkBackground = 31,         // Talk, 320 x 180
  kPhraseBackground = 32,       // huifu, 320 x 180
  kSettingsBackground = 33,     // VosSet, 220 x 330
  kInfoBackground = 34,         // Information, 220 x 330
  kScoreBackground = 35,        // Score, 750 x 450
  kHeroBackground = 36,         // Hero, 750 x 500
  kInvalidPlayBackground = 37,  // ChuPai, 178 x 63
  kSettingsMusic = 40,          // VosSet Image1(0..3), 91 x 35
  kSettingsSystemSound = 41,
  kSettingsFunctionSound = 42,
  kSettingsTableColour = 43,
  kBackToLobby = 44,  // frmOtherExit imgOK, 70 x 29
  kViewTable = 45,    // frmOtherExit imgCancel, 70 x 29
  // The speech bubbles (frmSpeakBox imgSpeakBox), transparent outside.
  kSpeakBoxSeat0 = 50,  // 174 x 92, tail down at the lower left
  kSpeakBoxSeat1 = 51,  // 198 x 92, tail to the left
  kSpeakBoxUp = 52,     // 208 x 104, tail up at the upper left: seats 2, 3, 4
  kSpeakBoxSeat5 = 53,  // 208 x 104, tail to the right
};

// imgSpeakBox(k): the bubble picture of relative seat k.
inline constexpr std::array<FormPicture, 6> kSpeakBoxPictures = {
    FormPicture::kSpeakBoxSeat0, FormPicture::kSpeakBoxSeat1, FormPicture::kSpeakBoxUp,
    FormPicture::kSpeakBoxUp,    FormPicture::kSpeakBoxUp,    FormPicture::kSpeakBoxSeat5};

// The fingertip of the hand cursor.
inline constexpr int kHandCursorHotX = 12;
inline constexpr int kHandCursorHotY = 0;

// The decoded picture; nullptr only when the build embedded none.
PicturePtr LoadFormPicture(FormPicture picture);

// The hand cursor with its hot spot.
CursorPtr HandCursor();

}  // namespace kelmar
