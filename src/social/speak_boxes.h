#pragma once
// The speech-bubble windows (caption "speakbox") as the table window's
// minimizing and restoring treat them.
namespace kelmar {

class Client;

inline constexpr const char* kSpeakBoxCaption = "speakbox";

void HideSpeakBoxes(Client& client);
// Each bubble back in view: transparent, shown, on top.
void ShowSpeakBoxes(Client& client);

}  // namespace kelmar
