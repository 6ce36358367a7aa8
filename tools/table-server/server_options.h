/*
 * Carries the parsed settings from the command line to TableServer, which hands the Table part on
 * to its TableCore.
 */
#pragma once
// The command line of table-server.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "table-server/table_core.h"

namespace kelmar {

extern const char kTableServerHelp[];

struct ServerOptions {
  bool Help = false;
  int Port = 0;  // 0: any free port
  // Empty unless --seed was given.
  std::optional<std::uint32_t> Seed;
  TableConfig Table;
  int BotDelayMs = 800;
  bool ExitAfterClient = false;
  bool StdinCommands = false;
  int IdleExitSeconds = 300;  // 0: never
  int MaxSeconds = 7200;
};

// On nullopt, error holds the reason; otherwise it is left untouched.
std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& args, std::string& error);

}  // namespace kelmar
