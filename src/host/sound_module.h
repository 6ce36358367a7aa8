#pragma once
// The sound device's implementation on the audio libraries lives in a module
// of its own (kelmar-sound.so beside the program), so that the program links
// none of them and its start does not wait for them to load: the host loads
// the module on a thread while the first window is made
// (host/module_sound_device.h). The module makes one device, used from the
// loop once it is handed over.
#include <string>
#include <vector>

#include "platform/sound_device.h"

namespace kelmar {

class EventLoop;

class SoundModuleDevice : public SoundDevice {
 public:
  // Opens the output and decodes these files ahead of their buffers. Called
  // on the loading thread, before the device is handed to the loop; it
  // touches nothing of the loop's.
  virtual void Prepare(const std::vector<std::string>& paths) = 0;
};

// The module's one entry point: a device timed by loop, which outlives it;
// the caller owns it. Making it touches nothing of the loop's.
using MakeSoundModuleDevice = SoundModuleDevice* (*)(EventLoop& loop);

inline constexpr const char* kSoundModuleFile = "kelmar-sound.so";
inline constexpr const char* kSoundModuleEntry = "kelmar_make_sound_device";

}  // namespace kelmar
