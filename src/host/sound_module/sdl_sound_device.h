#pragma once
// The sound device on SDL2_mixer: one mixer channel per sound channel. Each
// buffer decodes its WAV file afresh and owns the decoded sound, which goes
// with the buffer: nothing stays in memory but the buffers that exist.
//
// The output runs only while there is something to hear: it opens with the
// first sound and closes after some seconds in which nothing played, so an
// idle client has no audio thread waking it. A looping sound plays for as
// long as it loops. The next sound opens the output again; a buffer made
// before still fits, as the output always opens in one and the same format.
//
// The client has it from the module kelmar-sound.so (host/sound_module.h);
// tests and benchmarks link it directly.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "host/sound_module.h"
#include "platform/event_loop.h"
#include "platform/sound_device.h"

struct Mix_Chunk;

namespace kelmar {

class SdlSoundDevice : public SoundModuleDevice {
 public:
  // How long the output stays open with nothing playing.
  static constexpr std::uint32_t kSilenceBeforeCloseMs = 3000;

  // The loop times the silence; it outlives the device. Its timer is made
  // with the first sound, on the loop.
  explicit SdlSoundDevice(EventLoop& loop);
  SdlSoundDevice(const SdlSoundDevice&) = delete;
  SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;
  ~SdlSoundDevice() override;

  // Opens the output once to know there is one.
  bool Create() override;
  // SDL shares its output with every program: nothing to ask for.
  bool SetPriority() override { return created_; }
  SoundBufferId CreateBuffer(const std::string& path, int channel) override;
  bool Play(SoundBufferId buffer, bool looped) override;
  bool Stop(SoundBufferId buffer) override;
  // A mixer channel always starts a sound from its beginning, so a stopped
  // buffer is rewound already.
  bool Rewind(SoundBufferId buffer) override { return buffers_.count(buffer) != 0; }
  bool SetVolume(SoundBufferId buffer, std::int32_t hundredthsOfDecibel) override;
  bool Release(SoundBufferId buffer) override;
  // The files decoded here are taken, in order, by the next buffers made of
  // them.
  void Prepare(const std::vector<std::string>& paths) override;

 private:
  struct Buffer {
    Mix_Chunk* Chunk = nullptr;
    int Channel = 0;
    int MixVolume = 0;
  };
  struct Prepared {
    std::string Path;
    Mix_Chunk* Chunk = nullptr;
  };
  // The file decoded for a new buffer: the one prepared for it, else read now.
  Mix_Chunk* Decode(const std::string& path);
  void DropPrepared();
  bool OnItsChannel(SoundBufferId id, const Buffer& b) const;
  // The output itself, without the loop's timer.
  bool OpenDevice();
  bool OpenOutput();
  void CloseOutput();
  // Something was started or stopped: the silence counts from now.
  void Heard();
  void CheckSilence();

  EventLoop& loop_;
  TimerId SilenceTimer();

  TimerId silenceTimer_ = 0;
  // Opened by Prepare, so its silence is not timed yet.
  bool openedAhead_ = false;
  std::uint32_t lastHeard_ = 0;
  bool created_ = false;
  bool outputOpen_ = false;
  std::deque<Prepared> prepared_;
  std::map<SoundBufferId, Buffer> buffers_;
  std::array<SoundBufferId, kSoundChannels> playing_{};
  std::array<bool, kSoundChannels> looped_{};
  SoundBufferId next_ = 1;
};

}  // namespace kelmar
