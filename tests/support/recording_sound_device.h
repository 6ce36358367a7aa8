#pragma once
// A SoundDevice for tests: keeps every buffer it made with its file, channel,
// play state and volume, and refuses the calls a test tells it to refuse.
// Files count as present unless named in Missing.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/sound_device.h"

namespace kelmar {

class RecordingSoundDevice : public SoundDevice {
 public:
  struct Buffer {
    std::string Path;
    int Channel = 0;
    bool Playing = false;
    bool Looped = false;
    // Starts of play from the beginning: a rewound or new buffer's play.
    int StartsFromBeginning = 0;
    bool AtBeginning = true;
    std::int32_t Volume = 0;  // hundredths of a decibel
    bool Released = false;
  };

  // What to refuse.
  bool NoDevice = false;
  bool RefusePriority = false;
  bool RefuseStop = false;
  bool RefuseRewind = false;
  bool RefuseVolume = false;
  bool RefuseRelease = false;
  std::set<std::string> Missing;
  // The volume of a buffer no one has set yet; a test sets it off full to
  // see that a volume is set.
  std::int32_t NewBufferVolume = 0;

  int Creates = 0;
  std::map<SoundBufferId, Buffer> Buffers;
  // The file of every buffer started, in order; a test may clear it.
  std::vector<std::string> Started;

  bool Create() override {
    ++Creates;
    opened_ = !NoDevice;
    return opened_;
  }
  bool SetPriority() override { return !RefusePriority; }
  SoundBufferId CreateBuffer(const std::string& path, int channel) override {
    if (!opened_ || Missing.count(path) != 0 || channel < 0 || channel >= kSoundChannels) {
      return kNoSoundBuffer;
    }
    Buffer b;
    b.Path = path;
    b.Channel = channel;
    b.Volume = NewBufferVolume;
    Buffers[next_] = b;
    return next_++;
  }
  bool Play(SoundBufferId id, bool looped) override {
    Buffer* b = Live(id);
    if (!b) return false;
    // A channel plays one buffer at a time, as the real device's do.
    for (auto& [other, buffer] : Buffers) {
      if (other != id && buffer.Channel == b->Channel) buffer.Playing = false;
    }
    if (b->AtBeginning) ++b->StartsFromBeginning;
    b->AtBeginning = false;
    b->Playing = true;
    b->Looped = looped;
    Started.push_back(b->Path);
    return true;
  }
  bool Stop(SoundBufferId id) override {
    Buffer* b = Live(id);
    if (!b || RefuseStop) return false;
    b->Playing = false;
    return true;
  }
  bool Rewind(SoundBufferId id) override {
    Buffer* b = Live(id);
    if (!b || RefuseRewind) return false;
    b->AtBeginning = true;
    return true;
  }
  bool SetVolume(SoundBufferId id, std::int32_t hundredths) override {
    Buffer* b = Live(id);
    if (!b || RefuseVolume) return false;
    b->Volume = hundredths;
    return true;
  }
  bool Release(SoundBufferId id) override {
    Buffer* b = Live(id);
    if (!b || RefuseRelease) return false;
    b->Playing = false;
    b->Released = true;
    return true;
  }

  // The files playing now, by channel.
  std::map<int, std::string> PlayingByChannel() const {
    std::map<int, std::string> out;
    for (const auto& [id, b] : Buffers) {
      if (b.Playing) out[b.Channel] = b.Path;
    }
    return out;
  }
  // The files played, in the order their buffers were made.
  std::vector<std::string> Made() const {
    std::vector<std::string> out;
    for (const auto& [id, b] : Buffers) out.push_back(b.Path);
    return out;
  }
  std::string LastStarted() const { return Started.empty() ? std::string() : Started.back(); }
  // The newest buffer of the channel; a blank one when none was made.
  const Buffer& Latest(int channel) const {
    for (auto it = Buffers.rbegin(); it != Buffers.rend(); ++it) {
      if (it->second.Channel == channel) return it->second;
    }
    return none_;
  }

 private:
  Buffer* Live(SoundBufferId id) {
    auto it = Buffers.find(id);
    return it == Buffers.end() || it->second.Released ? nullptr : &it->second;
  }

  bool opened_ = false;
  SoundBufferId next_ = 1;
  Buffer none_;
};

}  // namespace kelmar
