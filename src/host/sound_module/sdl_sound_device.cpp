#include "host/sound_module/sdl_sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kelmar {

namespace {

constexpr int kRate = 44100;
constexpr int kOutputChannels = 2;
// About 23 ms a period: short enough that a click lands with its cause.
constexpr int kPeriodFrames = 1024;
// How often an open output looks whether the sounds have ended.
constexpr std::uint32_t kSilenceCheckMs = 1000;

int MixVolumeOf(std::int32_t hundredthsOfDecibel) {
  if (hundredthsOfDecibel > 0) hundredthsOfDecibel = 0;
  const double gain = std::pow(10.0, hundredthsOfDecibel / 2000.0);
  return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
}

// Converting a file to the output's format takes several times the sound's
// size in passing, in the buffer the sound is left at the start of: the
// rest goes back, and the allocator gives what was freed to the system
// instead of keeping it in the decoding thread's arena for the run.
Mix_Chunk* Decoded(Mix_Chunk* chunk) {
  if (chunk && chunk->allocated && chunk->alen > 0) {
    if (void* exact = SDL_realloc(chunk->abuf, chunk->alen)) chunk->abuf = static_cast<Uint8*>(exact);
  }
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
  return chunk;
}

}  // namespace

SdlSoundDevice::SdlSoundDevice(EventLoop& loop) : loop_(loop) {}

SdlSoundDevice::~SdlSoundDevice() {
  CloseOutput();
  if (silenceTimer_ != 0) loop_.DestroyTimer(silenceTimer_);
  for (auto& [id, b] : buffers_) Mix_FreeChunk(b.Chunk);
  DropPrepared();
}

TimerId SdlSoundDevice::SilenceTimer() {
  if (silenceTimer_ == 0) silenceTimer_ = loop_.CreateTimer([this] { CheckSilence(); });
  return silenceTimer_;
}

bool SdlSoundDevice::OpenDevice() {
  if (outputOpen_) return true;
  // SIGINT and SIGTERM are the program's own to handle.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // No change of format allowed: SDL converts, and what was decoded for an
  // earlier opening still fits.
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kOutputChannels, kPeriodFrames, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kSoundChannels);
  outputOpen_ = true;
  return true;
}

bool SdlSoundDevice::OpenOutput() {
  if (outputOpen_ && !openedAhead_) return true;
  if (!OpenDevice()) return false;
  openedAhead_ = false;
  Heard();
  return true;
}

void SdlSoundDevice::Prepare(const std::vector<std::string>& paths) {
  if (!OpenDevice()) return;
  openedAhead_ = true;
  for (const std::string& path : paths) prepared_.push_back({path, Decoded(Mix_LoadWAV(path.c_str()))});
}

void SdlSoundDevice::DropPrepared() {
  for (const Prepared& p : prepared_) {
    if (p.Chunk) Mix_FreeChunk(p.Chunk);
  }
  prepared_.clear();
}

void SdlSoundDevice::CloseOutput() {
  if (silenceTimer_ != 0) loop_.SetTimer(silenceTimer_, 0, false);
  if (!outputOpen_) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  // The audio subsystem goes too, and with it any thread of the driver's.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  outputOpen_ = false;
  openedAhead_ = false;
  playing_.fill(kNoSoundBuffer);
  looped_.fill(false);
}

void SdlSoundDevice::Heard() {
  lastHeard_ = loop_.TickCount();
  if (outputOpen_) loop_.SetTimer(SilenceTimer(), kSilenceCheckMs, true);
}

void SdlSoundDevice::CheckSilence() {
  if (!outputOpen_) {
    loop_.SetTimer(SilenceTimer(), 0, false);
    return;
  }
  bool playing = false;
  bool onlyLooped = true;
  for (int c = 0; c < kSoundChannels; ++c) {
    if (Mix_Playing(c) == 0) continue;
    playing = true;
    if (!looped_[static_cast<std::size_t>(c)]) onlyLooped = false;
  }
  if (playing) {
    lastHeard_ = loop_.TickCount();
    // A loop plays until it is stopped, and a stop starts the count anew.
    if (onlyLooped) loop_.SetTimer(SilenceTimer(), 0, false);
    return;
  }
  if (loop_.TickCount() - lastHeard_ >= kSilenceBeforeCloseMs) CloseOutput();
}

bool SdlSoundDevice::Create() {
  if (created_) return true;
  if (!OpenOutput()) return false;
  created_ = true;
  return true;
}

Mix_Chunk* SdlSoundDevice::Decode(const std::string& path) {
  if (!prepared_.empty()) {
    Prepared front = prepared_.front();
    if (front.Path == path) {
      prepared_.pop_front();
      // A file that was missing then may be there now.
      if (front.Chunk) return front.Chunk;
    } else {
      // The buffers it was decoded for were never made.
      DropPrepared();
    }
  }
  // Decoding converts to the output's format, which needs the output open.
  if (!OpenOutput()) return nullptr;
  Heard();
  return Decoded(Mix_LoadWAV(path.c_str()));
}

SoundBufferId SdlSoundDevice::CreateBuffer(const std::string& path, int channel) {
  if (!created_ || channel < 0 || channel >= kSoundChannels) return kNoSoundBuffer;
  Mix_Chunk* chunk = Decode(path);
  if (!chunk) return kNoSoundBuffer;
  buffers_[next_] = Buffer{chunk, channel, MIX_MAX_VOLUME};
  return next_++;
}

bool SdlSoundDevice::OnItsChannel(SoundBufferId id, const Buffer& b) const {
  return playing_[static_cast<std::size_t>(b.Channel)] == id;
}

bool SdlSoundDevice::Play(SoundBufferId id, bool looped) {
  auto it = buffers_.find(id);
  if (it == buffers_.end() || !OpenOutput()) return false;
  const Buffer& b = it->second;
  Mix_Volume(b.Channel, b.MixVolume);
  if (Mix_PlayChannel(b.Channel, b.Chunk, looped ? -1 : 0) < 0) return false;
  playing_[static_cast<std::size_t>(b.Channel)] = id;
  looped_[static_cast<std::size_t>(b.Channel)] = looped;
  Heard();
  return true;
}

bool SdlSoundDevice::Stop(SoundBufferId id) {
  auto it = buffers_.find(id);
  if (it == buffers_.end()) return false;
  if (OnItsChannel(id, it->second)) {
    const auto channel = static_cast<std::size_t>(it->second.Channel);
    if (outputOpen_) Mix_HaltChannel(it->second.Channel);
    playing_[channel] = kNoSoundBuffer;
    looped_[channel] = false;
    Heard();
  }
  return true;
}

bool SdlSoundDevice::SetVolume(SoundBufferId id, std::int32_t hundredthsOfDecibel) {
  auto it = buffers_.find(id);
  if (it == buffers_.end()) return false;
  it->second.MixVolume = MixVolumeOf(hundredthsOfDecibel);
  if (outputOpen_ && OnItsChannel(id, it->second)) Mix_Volume(it->second.Channel, it->second.MixVolume);
  return true;
}

bool SdlSoundDevice::Release(SoundBufferId id) {
  // Stop halts the channel that plays it: the mixer reads a chunk for as
  // long as its channel plays it.
  if (!Stop(id)) return false;
  auto it = buffers_.find(id);
  Mix_FreeChunk(it->second.Chunk);
  buffers_.erase(it);
  return true;
}

}  // namespace kelmar
