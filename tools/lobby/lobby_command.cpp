/*
 * Splits a line from stdin into words and turns them into one command for the lobby. Blank and bad
 * lines both give nullopt, so the caller tells them apart by error, which is empty only for the
 * blank one.
 */
#include "lobby_command.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace kelmar {
namespace {

// Base 0 lets strtoull pick the base from the prefix: 0x10 is 16, but 010 is octal 8. It would
// also accept a minus sign and wrap the value round, hence the test of the first character.
bool ParseNumber(const std::string& word, std::uint32_t& out) {
  errno = 0;
  char* end = nullptr;
  unsigned long long value = std::strtoull(word.c_str(), &end, 0);
  if (word.empty() || word[0] == '-' || *end != '\0' || errno != 0 || value > UINT32_MAX) return false;
  out = static_cast<std::uint32_t>(value);
  return true;
}

}  // namespace

std::optional<LobbyCommand> ParseLobbyCommand(const std::string& line, std::string& error) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  error.clear();
  if (words.empty()) return std::nullopt;

  LobbyCommand command;
  if (words[0] == "quit" && words.size() == 1) return command;
  if (words[0] == "send") {
    command.What = LobbyCommand::Verb::Send;
  } else if (words[0] == "post") {
    command.What = LobbyCommand::Verb::Post;
  } else {
    error = "unknown command: " + line;
    return std::nullopt;
  }
  // Words fill these in order: "send 5 7" gives Msg 5, WParam 7, LParam 0.
  std::uint32_t* fields[] = {&command.Msg, &command.WParam, &command.LParam};
  if (words.size() < 2 || words.size() > 4) {
    error = words[0] + " takes a message number and up to two parameters";
    return std::nullopt;
  }
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (!ParseNumber(words[i], *fields[i - 1])) {
      error = "not a number: " + words[i];
      return std::nullopt;
    }
  }
  return command;
}

}  // namespace kelmar
