#pragma once
// The lobby's launch line: up to 15 fields, each ended by "$"; a line that
// does not end in "$" is a spectator's, whose fifth field is followed by a
// number.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelmar {

class Client;

inline constexpr int kLaunchLineFields = 15;

struct LaunchLineFields {
  // Each field as it stood, for the fields the line has.
  std::array<std::optional<std::string>, kLaunchLineFields> Fields{};
  bool SpectatorMode = false;
  // A spectator's number after the fifth field, once read.
  std::optional<double> TailNumber;
  // A field or the tail that start-up cannot take; the fields before it are
  // read.
  bool Failed = false;
};

// The line trimmed of blanks, split into its fields. An empty line has no
// fields and is no failure.
LaunchLineFields SplitLaunchLine(std::string_view line);

enum class LaunchLineOutcome { Read, Empty, Failed };

// Splits the client's launch line and stores its values (a failure stores
// the values read before it), with the location label's font and caption.
LaunchLineOutcome ReadLaunchLine(Client& client);

// The text as a classic conversion to a 16-bit integer would take it:
// blanks around a number, halves rounded to even; nullopt for no number or
// one out of range.
std::optional<std::int16_t> ToInteger16(std::string_view text);
// The text as a number: nullopt unless the whole text (blanks aside) is one.
std::optional<double> ToNumber(std::string_view text);

}  // namespace kelmar
