/*
 * Parses one command line into a ScriptCommand or an error text; nothing is carried out here. The
 * trimmed line is split at its first blank into a word and the rest. The word is sought among the
 * commands with one number, then those without an argument, then those with rules of their own. An
 * empty result with an empty error means a line to skip, so a caller has to look at error to tell
 * it from a bad one.
 */
#include "table-server/script_command.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "test-plugin/props_wire.h"

namespace kelmar {
namespace {

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Accepts a whole decimal number from 1 to limit and leaves out untouched on failure. from_chars
// takes no sign for an unsigned value and reports overflow through ec; the check on end refuses
// trailing text such as "12x".
bool ReadCount(std::string_view text, std::size_t limit, std::size_t& out) {
  text = Trim(text);
  std::size_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value == 0 || value > limit) return false;
  out = value;
  return true;
}

}  // namespace

std::optional<ScriptCommand> ParseScriptCommand(std::string_view line, std::string& error) {
  // Cleared first, so that text left from an earlier line can't make a skipped line look like an
  // error.
  error.clear();
  line = Trim(line);
  if (line.empty() || line.front() == '#') return std::nullopt;
  const std::size_t space = line.find_first_of(" \t");
  // With no blank in the line, space is npos and substr gives the whole line as the word.
  const std::string_view word = line.substr(0, space);
  const std::string_view rest =
      space == std::string_view::npos ? std::string_view() : Trim(line.substr(space));

  ScriptCommand command;
  struct Counted {
    std::string_view Word;
    ScriptAction Action;
    std::size_t Limit;
  };
  // The limits are inclusive: "burst 128" is taken, "burst 129" and "burst 0" are errors.
  static constexpr Counted kCounted[] = {
      {"split", ScriptAction::Split, 271},
      {"burst", ScriptAction::Burst, 128},
      {"garbage", ScriptAction::Garbage, 65536},
  };
  for (const Counted& counted : kCounted) {
    if (word != counted.Word) continue;
    command.Action = counted.Action;
    if (!ReadCount(rest, counted.Limit, command.Number)) {
      error = std::string(word) + " needs a number from 1 to " + std::to_string(counted.Limit);
      return std::nullopt;
    }
    return command;
  }

  struct Plain {
    std::string_view Word;
    ScriptAction Action;
  };
  static constexpr Plain kPlain[] = {
      {"drop", ScriptAction::Drop},
      {"accept-reconnect", ScriptAction::AcceptReconnect},
      {"refuse-reconnect", ScriptAction::RefuseReconnect},
      {"quit", ScriptAction::Quit},
      {"deal", ScriptAction::Deal},
  };
  for (const Plain& plain : kPlain) {
    if (word != plain.Word) continue;
    // Extra text is an error rather than ignored, so "drop 5" does nothing.
    if (!rest.empty()) {
      error = std::string(word) + " takes no argument";
      return std::nullopt;
    }
    command.Action = plain.Action;
    return command;
  }

  if (word == "stream") {
    // Tokens 1..65535 number the lines.
    constexpr std::size_t kMostLines = 65535;
    constexpr std::size_t kLongestIntervalMs = 1000;
    const std::size_t space2 = rest.find_first_of(" \t");
    command.Action = ScriptAction::Stream;
    // For "stream 200 50" the rest splits into "200" and " 50"; ReadCount trims the blank. The
    // npos test must come first, as substr would throw on npos.
    if (space2 == std::string_view::npos || !ReadCount(rest.substr(0, space2), kMostLines, command.Number) ||
        !ReadCount(rest.substr(space2), kLongestIntervalMs, command.IntervalMs)) {
      error = "stream needs a count from 1 to 65535 and milliseconds from 1 to 1000";
      return std::nullopt;
    }
    return command;
  }

  if (word == "phrase") {
    constexpr std::size_t kOtherSeats = 5;
    const std::size_t space2 = rest.find_first_of(" \t");
    command.Action = ScriptAction::Phrase;
    command.Text = space2 == std::string_view::npos ? std::string() : std::string(Trim(rest.substr(space2)));
    // The id is checked character by character and kept as text, so leading zeros survive: "phrase
    // 2 0012345" gives Number 2 and Text "0012345".
    const bool digits = command.Text.size() == 7 && std::all_of(command.Text.begin(), command.Text.end(),
                                                                [](char c) { return c >= '0' && c <= '9'; });
    if (space2 == std::string_view::npos || !ReadCount(rest.substr(0, space2), kOtherSeats, command.Number) ||
        !digits) {
      error = "phrase needs a seat from 1 to 5 after the client's and the seven digits of a phrase id";
      return std::nullopt;
    }
    return command;
  }

  if (word == "props") {
    command.Action = ScriptAction::Props;
    if (rest != "on" && rest != "off") {
      error = "props needs on or off";
      return std::nullopt;
    }
    command.Number = rest == "on" ? 1 : 0;
    return command;
  }

  if (word == "prop-line" || word == "prop-notice") {
    command.Action = ScriptAction::PropMessage;
    command.Number = word == "prop-line" ? props_wire::kSystemLine : props_wire::kNotice;
    command.Text = std::string(rest);
    // The rest is already trimmed, so a word followed only by blanks counts as having no text.
    if (command.Text.empty()) {
      error = std::string(word) + " needs a text";
      return std::nullopt;
    }
    return command;
  }

  if (word == "close-table") {
    command.Action = ScriptAction::CloseTable;
    // The reason is optional, so this command has no error case.
    command.Text = rest.empty() ? std::string("牌桌已关闭") : std::string(rest);
    return command;
  }
  // Words are compared exactly, so "Drop" ends up here too.
  error = "unknown command " + std::string(word);
  return std::nullopt;
}

}  // namespace kelmar
