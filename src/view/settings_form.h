#pragma once
// The settings dialog `VosSet`: four switches for the run (background sound,
// system sounds, function sounds, table colour), each named by a picture with
// its toggle beside it, and OK and Cancel below. The toggles 1..3 and the
// buttons' pictures come with its load.
#include <functional>

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"

namespace kelmar {

inline constexpr const char* kSettingsCaption = "音效设置";

inline constexpr int kSettingsItems = 4;
inline constexpr int kMusicItem = 0;
inline constexpr int kSystemSoundItem = 1;
inline constexpr int kFunctionSoundItem = 2;
inline constexpr int kTableColourItem = 3;

inline constexpr int kSettingsOk = 0;
inline constexpr int kSettingsCancel = 1;

class VosSet : public Form {
 public:
  // wire connects the events before the form loads.
  explicit VosSet(const std::function<void(VosSet&)>& wire = {});

  ControlArray<Image> Image1{*this, "Image1", 0, kSettingsItems - 1};  // the items' names
  ControlArray<Image> Command2{*this, "Command2"};                     // the toggles
  ControlArray<Image> Command1{*this, "Command1", 0, 1};                // OK, Cancel
};

}  // namespace kelmar
