// The sound module's entry point: the device on SDL2_mixer.
#include "host/sound_module.h"
#include "host/sound_module/sdl_sound_device.h"

extern "C" __attribute__((visibility("default"))) kelmar::SoundModuleDevice* kelmar_make_sound_device(
    kelmar::EventLoop& loop) {
  return new kelmar::SdlSoundDevice(loop);
}
