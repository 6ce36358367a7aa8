/*
 * Starts effect sounds from the program folder at full volume, and does nothing while SoundOn is
 * off.
 */
#include "play/play_sounds.h"

#include <string>

#include "state/client.h"
#include "table/table.h"

namespace kelmar {

namespace {

void Play(Client& client, const std::string& path) {
  PlaySoundFile(client, path, false);
  SetSoundVolume(client, kFullVolume);
}

}  // namespace

void PlayEffectSound(Client& client, const char* file) {
  if (!client.Table.SoundOn) return;
  Play(client, client.Connection.ProgramFolder + file);
}

void PlayCardClickSound(Client& client, const char* file) {
  if (!client.Table.SoundOn) return;
  TableState& table = client.Table;
  // Written after the sound check, so with sounds off SoundPath keeps the earlier path.
  table.SoundPath = client.Connection.ProgramFolder + file;
  Play(client, table.SoundPath);
}

}  // namespace kelmar
