#include "table/table.h"

#include "state/client.h"

namespace kelmar {

// The buffer is kept as state only: the device that plays it comes with the
// sound service.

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

void OpenSoundDevice(Client& /*client*/, Form& /*form*/) {}

void PlaySoundFile(Client& client, const std::string& path, bool looped, std::int16_t /*unused*/) {
  TableState& t = client.Table;
  t.SoundFileLoaded = path;
  t.SoundFileLooped = looped;
  t.SoundFilePlaying = true;
  t.SoundFileVolume = 0;
}

void SetSoundVolume(Client& client, std::int32_t volume) {
  TableState& t = client.Table;
  if (t.SoundFileLoaded.empty() || volume < 0 || volume > kFullVolume) return;
  t.SoundFileVolume = volume - kFullVolume;
}

void StopSoundFile(Client& client) { client.Table.SoundFilePlaying = false; }

void StopMusicSegment(Client& /*client*/) {}

}  // namespace kelmar
