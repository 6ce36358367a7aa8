#pragma once
// The picture-id tables: which embedded "GIF" picture each card code, button,
// avatar and table mark shows. Filled once at start-up by LoadPictureIds and
// only read afterwards. Each id is held as its decimal text, as the callers
// turn it into a number where they load the picture; an entry the rules
// leave unfilled is empty and has no picture.
#include <array>
#include <string>

namespace kelmar {

struct PictureIds {
  // By card picture code 0..63: faces, the jokers (16, 17) and the back (18).
  std::array<std::string, 64> CardPictureIds;
  // By finishing place - 1.
  std::array<std::string, 6> PlacePictureIds;
  // The fan of the last cards, by cards left - 1: relative seats 1 and 2
  // (left), 3 (top), 4 and 5 (right).
  std::array<std::string, 5> LeftCountPictureIds;
  std::array<std::string, 5> TopCountPictureIds;
  std::array<std::string, 5> RightCountPictureIds;
  std::string HandMarkPictureId;
  // Toolbar pairs: normal picture at an even index, hover picture after it.
  std::array<std::string, 20> ToolbarPictureIds;
  // OK normal, hover; cancel normal, hover; off; on; blue; green.
  std::array<std::string, 8> DialogPictureIds;
  // Play, hint, pass as normal, hover, disabled; sort, last trick, restore as
  // normal, disabled.
  std::array<std::string, 15> PlayBarPictureIds;
  // By relative seat 1..5; element 0 stays empty.
  std::array<std::string, 6> PassPictureIds;
  // By avatar index: 0..9 male faces, 10..19 female faces.
  std::array<std::string, 20> FacePictureIds;
  // The ready mark by coin tier.
  std::array<std::string, 4> ReadyPictureIds;
  std::array<std::string, 2> PhrasePictureIds;
  std::array<std::string, 2> PhraseHoverPictureIds;
};

// The entries of ToolbarPictureIds that are loaded outside the toolbar's
// layout: the chat-log button's pair and the ready button's normal pictures.
inline constexpr int kChatLogPicture = 2;
inline constexpr int kChatLogHoverPicture = 3;
inline constexpr int kReadyStartPicture = 4;
inline constexpr int kReadyContinuePicture = 6;

// Fills every table for the screen scale: the large card faces and toolbar
// when scaleX is exactly 1.0, the small sets otherwise.
void LoadPictureIds(PictureIds& ids, double scaleX);

}  // namespace kelmar
