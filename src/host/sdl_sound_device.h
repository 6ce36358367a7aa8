#pragma once
// The sound device on SDL2_mixer: one mixer channel per sound channel, each
// WAV file decoded once and kept, so a sound starts at once when asked for.
#include <array>
#include <map>
#include <string>

#include "platform/sound_device.h"

struct Mix_Chunk;

namespace kelmar {

class SdlSoundDevice : public SoundDevice {
 public:
  SdlSoundDevice() = default;
  SdlSoundDevice(const SdlSoundDevice&) = delete;
  SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;
  ~SdlSoundDevice() override;

  bool Create() override;
  // SDL shares its output with every program: nothing to ask for.
  bool SetPriority() override { return open_; }
  SoundBufferId CreateBuffer(const std::string& path, int channel) override;
  bool Play(SoundBufferId buffer, bool looped) override;
  bool Stop(SoundBufferId buffer) override;
  // A mixer channel always starts a sound from its beginning, so a stopped
  // buffer is rewound already.
  bool Rewind(SoundBufferId buffer) override { return buffers_.count(buffer) != 0; }
  bool SetVolume(SoundBufferId buffer, std::int32_t hundredthsOfDecibel) override;
  bool Release(SoundBufferId buffer) override;

 private:
  struct Buffer {
    Mix_Chunk* Chunk = nullptr;
    int Channel = 0;
    int MixVolume = 0;
  };
  Mix_Chunk* Decoded(const std::string& path);
  bool OnItsChannel(SoundBufferId id, const Buffer& b) const;

  bool open_ = false;
  std::map<std::string, Mix_Chunk*> decoded_;
  std::map<SoundBufferId, Buffer> buffers_;
  std::array<SoundBufferId, kSoundChannels> playing_{};
  SoundBufferId next_ = 1;
};

}  // namespace kelmar
