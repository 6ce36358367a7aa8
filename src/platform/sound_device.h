#pragma once
// The sound device: buffers made from WAV files, each bound to one output
// channel, played once or looped, stopped, rewound and set to a volume in
// hundredths of a decibel (0 full, negative quieter). Each channel plays one
// buffer at a time; the channels mix.
//
// A call answers false when the device refuses it; the sound layer above
// decides what a refusal means. A buffer is a number the device gives, 0
// for none. Without a device every creation gives 0 and nothing is heard.
#include <cstdint>
#include <functional>
#include <string>

namespace kelmar {

using SoundBufferId = int;
inline constexpr SoundBufferId kNoSoundBuffer = 0;

// Channels 0..5 are the seats' effect channels by relative seat.
inline constexpr int kSeatChannels = 6;
// The one buffer for sound files: the looping background sound, the
// effects, the countdown warning, the own phrase voice. Each file started
// there ends the one before it.
inline constexpr int kSoundFileChannel = 6;
inline constexpr int kSoundChannels = 7;

class SoundDevice {
 public:
  virtual ~SoundDevice() = default;

  // Opens the system's default output; false when there is none.
  virtual bool Create() = 0;
  // Asks for priority use of the device by the table window.
  virtual bool SetPriority() = 0;

  // A buffer for the channel holding the file's sound; kNoSoundBuffer when
  // there is no device, the file is missing or is no WAV the device reads.
  virtual SoundBufferId CreateBuffer(const std::string& path, int channel) = 0;
  // From the buffer's play position.
  virtual bool Play(SoundBufferId buffer, bool looped) = 0;
  virtual bool Stop(SoundBufferId buffer) = 0;
  virtual bool Rewind(SoundBufferId buffer) = 0;
  virtual bool SetVolume(SoundBufferId buffer, std::int32_t hundredthsOfDecibel) = 0;
  // Stops the buffer if it plays; the number is not valid afterwards.
  virtual bool Release(SoundBufferId buffer) = 0;

  // A device that opens its output after Create has answered (the host's
  // loads its implementation first) raises this from the loop when the
  // output turned out not to open: it means what a false Create would have.
  // Its buffers stay valid numbers that play nothing.
  std::function<void()> OpenFailedLater;
};

// No audio output at all: opening fails and nothing plays.
class NullSoundDevice : public SoundDevice {
 public:
  bool Create() override { return false; }
  bool SetPriority() override { return false; }
  SoundBufferId CreateBuffer(const std::string&, int) override { return kNoSoundBuffer; }
  bool Play(SoundBufferId, bool) override { return false; }
  bool Stop(SoundBufferId) override { return false; }
  bool Rewind(SoundBufferId) override { return false; }
  bool SetVolume(SoundBufferId, std::int32_t) override { return false; }
  bool Release(SoundBufferId) override { return false; }
};

}  // namespace kelmar
