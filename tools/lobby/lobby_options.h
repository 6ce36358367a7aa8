#pragma once
// The lobby stand-in's command line.
#include <optional>
#include <string>
#include <vector>

namespace kelmar {

struct LobbyOptions {
  std::string Caption = "Wendrowe";
  std::string TableCaption = "Vostrel";
  std::string Client;  // empty: start no client
  std::optional<std::string> LaunchLine;
  bool ExitWithClient = false;
  bool Help = false;
};

extern const char kLobbyHelp[];

// nullopt and a reason in error for a line that makes no sense.
std::optional<LobbyOptions> ParseLobbyOptions(const std::vector<std::string>& args, std::string& error);

}  // namespace kelmar
