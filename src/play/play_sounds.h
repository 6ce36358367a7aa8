#pragma once
// The effect sounds of the own hand and the play bar, played only while
// the card sounds are on.
namespace kelmar {

class Client;

inline constexpr const char* kCardRaisedSound = "/../common/pk/sys020.wav";
inline constexpr const char* kCardLoweredSound = "/../common/pk/sys030.wav";
inline constexpr const char* kHintSound = "/../common/pk/sys110.wav";
inline constexpr const char* kPassSound = "/../common/pk/sys080.wav";

// file: one of the names above, under the program folder.
void PlayEffectSound(Client& client, const char* file);
// The same, kept as the last effect started in SoundPath, as the card
// clicks are.
void PlayCardClickSound(Client& client, const char* file);

}  // namespace kelmar
