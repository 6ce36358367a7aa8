// table-server: the game server for development and tests (see --help).
#include <csignal>
#include <cstdio>
#include <random>

#include "table-server/server_options.h"
#include "table-server/table_server.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  std::optional<kelmar::ServerOptions> options = kelmar::ParseServerOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "table-server: %s (see --help)\n", error.c_str());
    return 2;
  }
  if (options->Help) {
    std::fputs(kelmar::kTableServerHelp, stdout);
    return 0;
  }
  // A reader of stdout that has gone must not end the server.
  std::signal(SIGPIPE, SIG_IGN);
  options->Table.Seed = options->Seed ? *options->Seed : std::random_device{}();
  std::fprintf(stderr, "seed %u\n", options->Table.Seed);
  kelmar::TableServer server(*options);
  return server.Run();
}
