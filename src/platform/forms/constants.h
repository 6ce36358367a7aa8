#pragma once
// The numbers the forms use for their enumerated properties and events.

namespace kelmar {

inline constexpr int kTwipsPerPixel = 15;

// The host maps this name to a CJK font it has.
inline constexpr const char* kDefaultFontName = "宋体";
inline constexpr double kDefaultFontSize = 9;

// ScaleMode of a form or picture box: the unit of the controls inside it.
inline constexpr int kScaleTwips = 1;
inline constexpr int kScalePixels = 3;

// WindowState
inline constexpr int kWindowNormal = 0;
inline constexpr int kWindowMinimized = 1;
inline constexpr int kWindowMaximized = 2;

// BorderStyle of a form: none (the program draws whatever frame it has) or
// the window system's fixed frame with a title bar.
inline constexpr int kBorderNone = 0;
inline constexpr int kBorderFixedSingle = 1;

// StartUpPosition of a form: at its Left and Top, or where the window
// system puts a new window.
inline constexpr int kStartUpManual = 0;
inline constexpr int kStartUpWindowsDefault = 3;

// BackStyle
inline constexpr int kBackTransparent = 0;
inline constexpr int kBackOpaque = 1;

// Alignment
inline constexpr int kAlignLeft = 0;
inline constexpr int kAlignRight = 1;
inline constexpr int kAlignCenter = 2;

// MousePointer
inline constexpr int kPointerDefault = 0;
inline constexpr int kPointerArrow = 1;
inline constexpr int kPointerSizeAll = 15;  // the four-way move arrow
inline constexpr int kPointerCustom = 99;   // MouseIcon

// ZOrder positions
inline constexpr int kBringToFront = 0;
inline constexpr int kSendToBack = 1;

// Mouse buttons and the shift state of mouse and key events.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

}  // namespace kelmar
