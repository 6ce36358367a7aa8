/*
 * Holds the help text and turns the argument list into options. One pass from left to right
 * overwrites the defaults, so a repeated option keeps its last value, and the first bad argument
 * ends the pass with a reason in error. Rules that tie options together are tested only after the
 * pass, which lets the options come in any order.
 */
#include "lobby_options.h"

namespace kelmar {

const char kLobbyHelp[] =
    R"(Usage: lobby [options]

A stand-in for the game lobby, for development and tests. It owns the lobby
window (its endpoint), optionally starts the client with a launch line, and
lets you send the lobby's messages to the table window from stdin.

Options:
  --caption C          caption of the lobby window (default "Wendrowe")
  --table-caption T    caption of the table window to talk to (default "Vostrel")
  --client PATH        start this client program
  --launch-line LINE   give the client LINE as its one argument
  --exit-with-client   end when the client process ends
  --help               show this text

Commands on stdin, one a line; numbers in decimal or with 0x:
  send N [W [L]]       send message N (wParam W, lParam L, default 0) to the
                       table window and wait for its answer
  post N [W [L]]       post message N to the table window
  quit                 end (as does the end of stdin); the lobby window goes
                       with it, which tells the client the lobby is gone

Output on stdout, one line per event:
  ready pid P                          the lobby window is up
  got posted|sent MSG W L from pid P   a message reached the lobby window
                                       (sent ones are answered with 0)
  sent MSG answer A | sent MSG no window
  posted MSG | posted MSG no window
  client started pid P | client ended CODE | client ended signal S
)";

std::optional<LobbyOptions> ParseLobbyOptions(const std::vector<std::string>& args, std::string& error) {
  LobbyOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the argument after the option and moves i past it, so that the loop does not read the
    // value as an option. Whatever follows is taken, dashes or not: "--caption --help" makes the
    // caption "--help" and shows no help.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    if (arg == "--help" || arg == "-h") {
      // The pass goes on after this, so a bad argument behind --help still gives an error.
      options.Help = true;
    } else if (arg == "--caption") {
      if (!value(options.Caption)) return std::nullopt;
    } else if (arg == "--table-caption") {
      if (!value(options.TableCaption)) return std::nullopt;
    } else if (arg == "--client") {
      if (!value(options.Client)) return std::nullopt;
    } else if (arg == "--launch-line") {
      std::string line;
      if (!value(line)) return std::nullopt;
      options.LaunchLine = line;
    } else if (arg == "--exit-with-client") {
      options.ExitWithClient = true;
    } else {
      error = "unknown option " + arg;
      return std::nullopt;
    }
  }
  // An empty client path counts as no client here, even if --client was given.
  if (options.Client.empty() && (options.LaunchLine || options.ExitWithClient)) {
    error = "--launch-line and --exit-with-client need --client";
    return std::nullopt;
  }
  return options;
}

}  // namespace kelmar
