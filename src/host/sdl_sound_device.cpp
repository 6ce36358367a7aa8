/*
 * Plays sound files through SDL_mixer. Create must succeed before CreateBuffer gives out ids; each
 * buffer ties a decoded file to a mixer channel and a volume, and buffers of the same path share
 * one decoded chunk. Several buffers may use one channel, so playing_ notes which of them started
 * there last, and Stop and SetVolume touch the channel only for that one.
 */
#include "host/sdl_sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace kelmar {

namespace {

constexpr int kRate = 44100;
constexpr int kOutputChannels = 2;
// About 23 ms a period: short enough that a click lands with its cause.
constexpr int kPeriodFrames = 1024;

// Converts attenuation to the mixer's linear scale of 0 to 128: 0 gives 128, -600 gives a gain of
// about 0.501 and so 64. Positive values count as 0.
int MixVolumeOf(std::int32_t hundredthsOfDecibel) {
  if (hundredthsOfDecibel > 0) hundredthsOfDecibel = 0;
  const double gain = std::pow(10.0, hundredthsOfDecibel / 2000.0);
  return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
}

}  // namespace

SdlSoundDevice::~SdlSoundDevice() {
  if (!open_) return;
  // Channels are halted before the chunks they read are freed, and the chunks go before the mixer
  // closes.
  Mix_HaltChannel(-1);
  for (auto& [path, chunk] : decoded_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSoundDevice::Create() {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kOutputChannels, kPeriodFrames) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kSoundChannels);
  open_ = true;
  return true;
}

Mix_Chunk* SdlSoundDevice::Decoded(const std::string& path) {
  auto it = decoded_.find(path);
  if (it != decoded_.end()) return it->second;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  // A file that is missing now may be there later: only what decoded is kept.
  if (chunk) decoded_[path] = chunk;
  return chunk;
}

SoundBufferId SdlSoundDevice::CreateBuffer(const std::string& path, int channel) {
  if (!open_ || channel < 0 || channel >= kSoundChannels) return kNoSoundBuffer;
  Mix_Chunk* chunk = Decoded(path);
  if (!chunk) return kNoSoundBuffer;
  buffers_[next_] = Buffer{chunk, channel, MIX_MAX_VOLUME};
  return next_++;
}

// Tells who started last on the channel, not whether the sound is still running.
bool SdlSoundDevice::OnItsChannel(SoundBufferId id, const Buffer& b) const {
  return playing_[static_cast<std::size_t>(b.Channel)] == id;
}

bool SdlSoundDevice::Play(SoundBufferId id, bool looped) {
  auto it = buffers_.find(id);
  if (it == buffers_.end()) return false;
  const Buffer& b = it->second;
  // Volume belongs to the channel, which may still have that of another buffer.
  Mix_Volume(b.Channel, b.MixVolume);
  if (Mix_PlayChannel(b.Channel, b.Chunk, looped ? -1 : 0) < 0) return false;
  playing_[static_cast<std::size_t>(b.Channel)] = id;
  return true;
}

// True for a known buffer even when it is not playing; another buffer's sound on the channel goes
// on.
bool SdlSoundDevice::Stop(SoundBufferId id) {
  auto it = buffers_.find(id);
  if (it == buffers_.end()) return false;
  if (OnItsChannel(id, it->second)) {
    Mix_HaltChannel(it->second.Channel);
    playing_[static_cast<std::size_t>(it->second.Channel)] = kNoSoundBuffer;
  }
  return true;
}

bool SdlSoundDevice::SetVolume(SoundBufferId id, std::int32_t hundredthsOfDecibel) {
  auto it = buffers_.find(id);
  if (it == buffers_.end()) return false;
  it->second.MixVolume = MixVolumeOf(hundredthsOfDecibel);
  if (OnItsChannel(id, it->second)) Mix_Volume(it->second.Channel, it->second.MixVolume);
  return true;
}

bool SdlSoundDevice::Release(SoundBufferId id) {
  if (!Stop(id)) return false;
  // The decoded chunk stays in decoded_ for later buffers, until the destructor frees it.
  buffers_.erase(id);
  return true;
}

}  // namespace kelmar
