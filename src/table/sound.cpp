#include "platform/sound_device.h"
#include "state/client.h"
#include "table/table.h"

namespace kelmar {

// No sound operation shows anything or stops the game: a refusal of the
// device at most clears SoundReady, as the table of failures says, and a
// missing file is silence.

namespace {

// The seats' voices play a little below the sound files.
constexpr std::int32_t kEffectVolume = -800;

// Stops and drops the buffer, if any; false when the device refused.
bool Drop(SoundDevice& device, SoundBufferId& buffer) {
  if (buffer == kNoSoundBuffer) return true;
  const bool stopped = device.Stop(buffer);
  const bool released = stopped && device.Release(buffer);
  if (released) buffer = kNoSoundBuffer;
  return released;
}

// A refusal of the device silences the function sounds; only the user's
// switch in the settings is the plug-in's business.
void SoundFailed(Client& client) { client.Table.SoundReady = false; }

}  // namespace

void InitSoundPaths(Client& client) {
  static const char* const kFiles[] = {
      nullptr,
      "/../common/music/majiang.wav",
      "/../common/music/dapai.wav",
      "/../common/music/qupai.wav",
      "/../common/music/xipai.wav",
      "/../common/music/zhise.wav",
      "/../common/music/tishi.wav",
      "/../common/kelmar/",
  };
  auto& files = client.Table.SoundFiles;
  files.fill({});
  for (int i = 1; i <= 7; ++i) files[i] = client.Connection.ProgramFolder + kFiles[i];
}

void OpenSoundDevice(Client& client, Form& /*form*/) {
  TableState& t = client.Table;
  // Opened once: a device that failed keeps the client silent for the run.
  if (t.SoundDeviceOpen) return;
  if (!client.Sound.Create()) {
    SoundFailed(client);
    return;
  }
  t.SoundDeviceOpen = true;
  client.Sound.OpenFailedLater = [&client] {
    client.Table.SoundDeviceOpen = false;
    SoundFailed(client);
  };
  if (!client.Sound.SetPriority()) SoundFailed(client);
}

void PlaySoundFile(Client& client, const std::string& path, bool looped, std::int16_t /*unused*/) {
  TableState& t = client.Table;
  // One sound file at a time: an effect ends the background loop for good,
  // and only the settings start it again.
  SoundBufferId& buffer = t.SoundBuffer;
  if (!Drop(client.Sound, buffer)) {
    SoundFailed(client);
    return;
  }
  if (!t.SoundDeviceOpen) return;
  buffer = client.Sound.CreateBuffer(path, kSoundFileChannel);
  if (buffer == kNoSoundBuffer) return;
  client.Sound.Play(buffer, looped);
}

void SetSoundVolume(Client& client, std::int32_t volume) {
  const SoundBufferId buffer = client.Table.SoundBuffer;
  if (buffer == kNoSoundBuffer || volume < 0 || volume > kFullVolume) return;
  if (!client.Sound.SetVolume(buffer, volume - kFullVolume)) SoundFailed(client);
}

// The buffer stays for the next stop or volume.
void StopSoundFile(Client& client) {
  const SoundBufferId buffer = client.Table.SoundBuffer;
  if (buffer == kNoSoundBuffer) return;
  if (!client.Sound.Stop(buffer) || !client.Sound.Rewind(buffer)) SoundFailed(client);
}

void PlayEffect(Client& client, const std::string& path, int channel) {
  if (channel < 0 || channel >= kSeatChannels) return;
  TableState& t = client.Table;
  SoundBufferId& buffer = t.EffectBuffers[static_cast<std::size_t>(channel)];
  // Every step's failure is passed over: at worst the channel stays silent.
  if (buffer != kNoSoundBuffer) {
    client.Sound.Stop(buffer);
    client.Sound.Release(buffer);
    buffer = kNoSoundBuffer;
  }
  if (!t.SoundDeviceOpen) return;
  buffer = client.Sound.CreateBuffer(path, channel);
  if (buffer == kNoSoundBuffer) return;
  client.Sound.Play(buffer, false);
  client.Sound.SetVolume(buffer, kEffectVolume);
}

void StopMusicSegment(Client& /*client*/) {}

}  // namespace kelmar
