/*
 * Holds the help text and turns the argument list into a ServerOptions. ParseServerOptions walks
 * the arguments once, left to right, and its inner lambda number takes the following argument as
 * the value when an option needs one. ReadNumber does the strict conversion and the range check.
 * The first bad argument stops the walk with a message in error and no options, so the caller
 * never gets a half-filled result.
 */
#include "table-server/server_options.h"

#include <charconv>
#include <type_traits>

namespace kelmar {

// A const array at namespace scope would be visible in this source only; the extern declaration in
// the included header is what lets other sources link to it. The defaults quoted in the text
// repeat the initializers in ServerOptions and TableConfig, and the 70 s repeats kReconnectWaitMs
// in the server, so a change there has to be made here as well.
const char kTableServerHelp[] =
    R"(Usage: table-server [options]

A game server for development and tests. It listens on 127.0.0.1 only, takes
one client at a time, logs it in with any name and ticket, seats it with five
bot seats, deals, runs the turns, checks every play with the game's rules,
lets the bots play, sends the six result rows at the end of each hand and
deals the next hand when the client is ready. All messages are 272 bytes.

Options:
  --port N             port to listen on (default 0: any free port)
  --seed N             seed of the deals, for a repeatable game (default: a
                       random seed, written to the log)
  --turn-seconds N     seconds of a turn (default 15; 1 or less means 20 to
                       the client)
  --timeout-limit N    timed-out turns after which the client plays by itself
                       (default 3)
  --seat N             the client's seat, 0..5 (default 0)
  --refuse-login       answer every login with a refusal ("not verified")
  --ad-url URL         advert page address in the login reply (default none)
  --props              switch the client's props on: the seats' player
                       information allows them, and the result rows of each
                       hand follow a props score (code 46) in which every
                       seat of the winning team wins 500 gold and two
                       flowers
  --bot-delay-ms N     how long a bot thinks before it plays (default 800)
  --hold-deals         answer the client's ready but deal nothing: only the
                       command deal starts a hand, so the table stays between
                       hands until it comes
  --exit-after-client  end when the client closes its link, or when a link
                       the server dropped is not reconnected within 70 s
  --stdin-commands     read commands from stdin (below); the end of stdin
                       ends the server
  --idle-exit S        end after S seconds without a client (default 300;
                       0: never)
  --max-seconds S      end after S seconds in any case (default 7200)
  --help               show this text

Commands on stdin (with --stdin-commands), one a line:
  drop                 close the client's link; the game waits for the
                       client's reconnect request (code 28), which brings it
                       back into the hand; a request while no hand is played,
                       or for another hand, is refused
  accept-reconnect     answer reconnect requests with yes (the default)
  refuse-reconnect     answer reconnect requests with no
  split N              send the next message in pieces of N bytes (1..271),
                       30 ms apart
  burst K              send the next K messages (1..128) in one write; fewer
                       when the server waits for the client first
  garbage N            send N bytes (1..65536) of 0xFF that are no message
  stream N MS          the seat after the client's sends N chat lines
                       (1..65535), one every MS milliseconds (1..1000), each
                       in its own write; line k reads k and carries the
                       server token k (its two bytes, lowest first)
  phrase K DIGITS      the seat K (1..5) after the client's says the canned
                       phrase of the seven DIGITS ("1111001")
  props on|off         switch the client's props on or off from the next
                       seating; between hands the seats are sent again now
  prop-line TEXT       a props message (code 44) that the test plug-in shows
                       as a system line
  prop-notice TEXT     ... as a notice on the table
  close-table REASON   close the table with REASON shown to the user
  deal                 deal the next hand as if the client were ready
  quit                 end

Output: "listening on PORT" on stdout once the port is open. On stderr one
line per message received and sent ("recv code=18 login name=...",
"send code=6 turn ..."), and a line for every other event. Tickets are never
written.

The game: seats 0, 2, 4 and seats 1, 3, 5 are the two teams. The client
leads the first hand, the next seat the next one. A play is one card, or two
to nine cards of one value with any twos and jokers (the wild cards) beside
them; it must have as many cards as the play on the table and a higher
lowest value. A trick is won when everybody else has passed; its winner
leads the next one, or the next seat when the winner has played out. The
hand ends when a whole team has played out: that team wins the base stake
(100) per seat, the other loses it. Three hands make a round.
)";

namespace {

// Accepts the text only when the whole of it is a decimal number within low..high. from_chars
// skips no blanks and takes no plus sign, so " 5" and "+5" fail; "12x" fails because end stops
// before the x, and an empty text or an overflow comes back in ec. out is written on success only.
bool ReadNumber(const std::string& text, long long low, long long high, long long& out) {
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) return false;
  out = value;
  return true;
}

}  // namespace

// Options may come in any order, and a repeated one overwrites the earlier value. --help does not
// end the walk, so an unknown option after it still gives an error. On nullopt, error says why.
std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& args, std::string& error) {
  ServerOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Reads the value after the current option into out, whatever integer type that is. With
    // {"--port", "8080"} i is 0 on entry, args[1] is read and i becomes 1, so the loop goes on at
    // 2. On failure i and out stay as they were and error names the option with its range.
    auto number = [&](long long low, long long high, auto& out) {
      long long value = 0;
      if (i + 1 >= args.size() || !ReadNumber(args[i + 1], low, high, value)) {
        error = arg + " needs a number from " + std::to_string(low) + " to " + std::to_string(high);
        return false;
      }
      // Steps over the value through the captured loop index; without it the value would be taken
      // for the next option. arg stays bound to the option's own text.
      ++i;
      // The cast loses nothing as long as the range given by the caller fits the type of out.
      out = static_cast<std::remove_reference_t<decltype(out)>>(value);
      return true;
    };
    bool ok = true;
    if (arg == "--help" || arg == "-h") {
      options.Help = true;
    } else if (arg == "--port") {
      ok = number(0, 65535, options.Port);
    } else if (arg == "--seed") {
      std::uint32_t seed = 0;
      ok = number(0, UINT32_MAX, seed);
      // Seed is an optional, so a seed of 0 given by the user can be told from no seed at all. It
      // is assigned even when number failed, but then the options are thrown away below.
      options.Seed = seed;
    } else if (arg == "--turn-seconds") {
      // The login reply and the turn message carry the seconds in one byte, hence the limit of
      // 255.
      ok = number(0, 255, options.Table.TurnSeconds);
    } else if (arg == "--timeout-limit") {
      // 254 is also the highest limit that LoginReplyMessage lets through.
      ok = number(0, 254, options.Table.TimeoutLimit);
    } else if (arg == "--seat") {
      ok = number(0, 5, options.Table.ClientSeat);
    } else if (arg == "--refuse-login") {
      options.Table.RefuseLogin = true;
    } else if (arg == "--ad-url") {
      // The value is taken as it stands, even when it begins with dashes. The limit below counts
      // bytes, not characters, and an empty value is accepted.
      if (i + 1 >= args.size()) {
        error = "--ad-url needs a value";
        return std::nullopt;
      }
      options.Table.AdUrl = args[++i];
      if (options.Table.AdUrl.size() > 100) {
        error = "--ad-url holds at most 100 characters";
        return std::nullopt;
      }
    } else if (arg == "--props") {
      options.Table.PropsOn = true;
    } else if (arg == "--bot-delay-ms") {
      ok = number(0, 60000, options.BotDelayMs);
    } else if (arg == "--hold-deals") {
      options.Table.HoldDeals = true;
    } else if (arg == "--exit-after-client") {
      options.ExitAfterClient = true;
    } else if (arg == "--stdin-commands") {
      options.StdinCommands = true;
    } else if (arg == "--idle-exit") {
      // 0 is allowed here because the server tests for a positive number before it applies this
      // limit.
      ok = number(0, 86400, options.IdleExitSeconds);
    } else if (arg == "--max-seconds") {
      // Starts at 1 because the server has no "never" for this limit: with 0 the first pass of its
      // loop would already find the time used up.
      ok = number(1, 86400, options.MaxSeconds);
    } else {
      error = "unknown option " + arg;
      return std::nullopt;
    }
    // One exit for every failed number; error was filled by the lambda.
    if (!ok) return std::nullopt;
  }
  return options;
}

}  // namespace kelmar
