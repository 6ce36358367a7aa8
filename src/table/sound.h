#pragma once
// The sound layer the rest of the client calls: the table of sound paths,
// the device, and the one sound-file buffer.
#include <cstdint>
#include <string>

namespace kelmar {

class Client;
class Form;

inline constexpr int kBackgroundSound = 1;
inline constexpr int kCountdownWarningSound = 6;
inline constexpr std::int32_t kFullVolume = 3000;

void InitSoundPaths(Client& client);
void OpenSoundDevice(Client& client, Form& form);
// Replaces whatever the sound-file buffer played; the third argument is
// not read.
void PlaySoundFile(Client& client, const std::string& path, bool looped, std::int16_t unused = 0);
// 0..3000, 3000 full; other values are ignored.
void SetSoundVolume(Client& client, std::int32_t volume);
void StopSoundFile(Client& client);
void StopMusicSegment(Client& client);

}  // namespace kelmar
