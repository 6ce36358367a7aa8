#include <array>
#include <string>
#include <string_view>

#include "social/chat_internal.h"

namespace kelmar {

namespace {

// Applied in this order, each to what the one before left, so that a word
// which only forms once a later entry is removed stays. The first five
// places are kept for four personal names and the name of a movement; this
// table filters none of them, so they stay empty, and an empty entry
// removes nothing.
// clang-format off
constexpr std::array<std::string_view, 15> kFilteredWords = {
    "", "", "", "", "",
    "他妈的", "她妈的", "它妈的", "婊子养的", "婊子", "淫", "色情", "黄色", "shit", "fuck",
};
// clang-format on

// Every occurrence, scanning on from where the last one was cut out;
// exact and case-sensitive.
void RemoveAll(std::string& text, std::string_view word) {
  if (word.empty()) return;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at)) {
    text.erase(at, word.size());
  }
}

}  // namespace

std::string FilterChat(std::string text) {
  for (std::string_view word : kFilteredWords) RemoveAll(text, word);
  return text;
}

}  // namespace kelmar
