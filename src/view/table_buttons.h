#pragma once
// The button rows of the table window by index: the toolbar `AnNiu` and the
// play bar `Operation`. The flags kept per button (in use, hover) take the
// same indices.
namespace kelmar {

inline constexpr int kChatSendButton = 0;
inline constexpr int kChatLogButton = 1;
// Start until the first press of a run, Continue afterwards.
inline constexpr int kReadyButton = 2;
inline constexpr int kSettingsButton = 3;
inline constexpr int kHideButton = 4;  // the boss key
inline constexpr int kScoreButton = 5;
inline constexpr int kHandHistoryButton = 6;
inline constexpr int kGameInfoButton = 7;
inline constexpr int kExitButton = 8;
inline constexpr int kToolbarButtons = 9;

// Play, hint and pass show on the own turn only.
inline constexpr int kPlayButton = 0;
inline constexpr int kHintButton = 1;
inline constexpr int kPassButton = 2;
inline constexpr int kSortButton = 3;
inline constexpr int kLastTrickButton = 4;
inline constexpr int kRestoreButton = 5;
inline constexpr int kPlayBarButtons = 6;

}  // namespace kelmar
