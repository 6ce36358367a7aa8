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
  // Which one: the field's index (0 for the first), or kLaunchLineFields for
  // a spectator's tail.
  int FailedField = -1;
};

// The name of field index (0 for the first) as the lobby's line knows it.
const char* LaunchFieldName(int index);

// The line trimmed of blanks, split into its fields. An empty line has no
// fields and is no failure.
LaunchLineFields SplitLaunchLine(std::string_view line);

enum class LaunchLineOutcome { Read, Empty, Failed };

// The values of the fields the line has; a failure keeps those read before
// it.
struct LaunchLineValues {
  LaunchLineOutcome Outcome = LaunchLineOutcome::Empty;
  // Why a line failed: it is no UTF-8 text (nothing of it is read), or the
  // field FailedField (as in LaunchLineFields) cannot be taken.
  bool NotUtf8 = false;
  int FailedField = -1;
  bool SpectatorMode = false;
  std::optional<std::string> LoginName;
  std::optional<std::string> LoginTicket;
  std::optional<std::string> ServerHost;
  std::optional<std::int32_t> ServerPort;
  std::optional<std::string> LocationText;
  std::optional<double> TailNumber;
  std::optional<std::int16_t> ProxyType;
  std::optional<std::string> ProxyHost;
  std::optional<std::int32_t> ProxyPort;
  std::optional<std::string> ProxyUser;
  std::optional<std::string> ProxyPassword;
  std::optional<bool> AltLobbyMode;
  std::optional<std::string> LobbyCaption;
  std::optional<std::string> WindowCaption;
  std::optional<std::int16_t> PropsAllowed;
  std::optional<std::int16_t> PluginInitCode;
};

// Splits the line and reads each field as its value. A line that is not
// valid UTF-8 (text in another code page) fails whole: its names would
// only come out as "?".
LaunchLineValues ParseLaunchLine(std::string_view line);

// The text as a classic conversion to a 16-bit integer would take it:
// blanks around a number, halves rounded to even; nullopt for no number or
// one out of range.
std::optional<std::int16_t> ToInteger16(std::string_view text);
// A port field: the text as a number (halves rounded to even) from -32768
// to 65535; nullopt for anything else. A port that the line's connection
// uses must be a TCP port, 1 to 65535 (the whole range its two bytes
// carry), or the line fails.
inline constexpr int kLowestPort = 1;
inline constexpr int kHighestPort = 65535;
std::optional<std::int32_t> ToPortField(std::string_view text);
// The text as a number: nullopt unless the whole text (blanks aside) is one.
std::optional<double> ToNumber(std::string_view text);

}  // namespace kelmar
