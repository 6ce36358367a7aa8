// lobby: the lobby stand-in for development and tests (see --help).
#include <QCoreApplication>
#include <cstdio>

#include "lobby.h"

// Exit status 2 means a bad command line, 1 a lobby that could not start; otherwise it is the
// event loop's result. Parsing comes before QCoreApplication, so --help and bad options need no Qt
// application.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  std::optional<kelmar::LobbyOptions> options = kelmar::ParseLobbyOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "lobby: %s (see --help)\n", error.c_str());
    return 2;
  }
  if (options->Help) {
    std::fputs(kelmar::kLobbyHelp, stdout);
    return 0;
  }
  QCoreApplication app(argc, argv);
  kelmar::Lobby lobby(*options);
  if (!lobby.Start(error)) {
    std::fprintf(stderr, "lobby: %s\n", error.c_str());
    return 1;
  }
  return app.exec();
}
