#pragma once
// One line of the lobby stand-in's stdin.
#include <cstdint>
#include <optional>
#include <string>

namespace kelmar {

struct LobbyCommand {
  enum class Verb { Send, Post, Quit } What = Verb::Quit;
  std::uint32_t Msg = 0;
  std::uint32_t WParam = 0;
  std::uint32_t LParam = 0;
};

// nullopt for a blank line or one that is no command (error says which).
std::optional<LobbyCommand> ParseLobbyCommand(const std::string& line, std::string& error);

}  // namespace kelmar
