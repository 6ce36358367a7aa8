#pragma once
// The canned phrases: two fixed lists, and the seven-digit id that names a
// phrase on the wire (1, the speaker's sex, 1, the list, three digits of the
// index). The id also names the phrase's voice file; opponents hear a second
// recording set whose name has 0 for its third digit.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelmar {

using PhraseId = std::array<std::uint8_t, 7>;

// List 1 (16 phrases) and list 2 (18); any other number names no list.
const std::vector<std::string>& PhraseList(int listNumber);

PhraseId MakePhraseId(bool male, int listNumber, int index);

struct PhraseRef {
  int ListNumber = 0;
  int Index = 0;
};
// The phrase an id names; nothing when its list or index is not one of the
// lists' phrases or a byte of it is no digit.
std::optional<PhraseRef> PhraseOf(const PhraseId& id);

// The voice file's name, "1110005.wav"; with opponentSet the third digit is
// 0. Empty when a byte of the id is no digit.
std::string PhraseVoiceName(const PhraseId& id, bool opponentSet);

}  // namespace kelmar
