#include "transport/launch_line.h"

#include <locale.h>
#include <stdlib.h>

#include <cctype>
#include <cmath>
#include <limits>

#include "shared/numeric.h"
#include "shared/text.h"

namespace kelmar {

namespace {

constexpr char kFieldEnd = '$';
constexpr int kLocationField = 5;
constexpr std::size_t kMaxProxyCredentialBytes = 255;
// The kinds of connection whose ports are used: the game server's directly,
// or both through a SOCKS5 proxy.
constexpr std::int16_t kDirectConnection = 0;
constexpr std::int16_t kSocks5Connection = 5;

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

bool IsSpace(char ch) { return ch == ' ' || ch == '\t'; }

// The lobby writes numbers with a decimal point, whatever the user's
// locale (which the toolkit sets for the whole process) would write.
locale_t ClassicNumbers() {
  static const locale_t classic = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
  return classic;
}

enum Field : int {
  kLoginName = 0,
  kLoginTicket,
  kServerHost,
  kServerPort,
  kLocationText,
  kProxyType,
  kProxyHost,
  kProxyPort,
  kProxyUser,
  kProxyPassword,
  kAltLobbyMode,
  kLobbyCaption,
  kWindowCaption,
  kPropsAllowed,
  kPluginInitCode,
};

bool IsPortField(int index) { return index == kServerPort || index == kProxyPort; }

bool IsNumericField(int index) {
  return index == kProxyType || index == kPropsAllowed || index == kPluginInitCode;
}

// Whether start-up can take the field's text as the field's value.
bool FieldIsValid(int index, const std::string& text) {
  if (IsPortField(index)) return ToPortField(text).has_value();
  if (IsNumericField(index)) return ToInteger16(text).has_value();
  if (index == kProxyUser || index == kProxyPassword) return AnsiByteLen(text) <= kMaxProxyCredentialBytes;
  return true;
}

}  // namespace

const char* LaunchFieldName(int index) {
  static const char* const kNames[kLaunchLineFields] = {
      "LoginName",    "LoginTicket",  "ServerHost",    "ServerPort",   "LocationText",
      "ProxyType",    "ProxyHost",    "ProxyPort",     "ProxyUser",    "ProxyPassword",
      "AltLobbyMode", "LobbyCaption", "WindowCaption", "PropsAllowed", "PluginInitCode",
  };
  if (index < 0 || index >= kLaunchLineFields) return "the spectator number";
  return kNames[index];
}

std::optional<double> ToNumber(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && IsSpace(text[i])) ++i;
  const std::size_t start = i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    std::size_t expDigits = 0;
    while (j < n && std::isdigit(static_cast<unsigned char>(text[j]))) ++j, ++expDigits;
    if (expDigits == 0) return std::nullopt;
    i = j;
  }
  const std::size_t end = i;
  while (i < n && IsSpace(text[i])) ++i;
  if (i != n) return std::nullopt;
  const double value =
      strtod_l(std::string(text.substr(start, end - start)).c_str(), nullptr, ClassicNumbers());
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::int16_t> ToInteger16(std::string_view text) {
  const std::optional<double> number = ToNumber(text);
  if (!number) return std::nullopt;
  const double rounded = RoundHalfEven(*number);
  if (rounded < std::numeric_limits<std::int16_t>::min() ||
      rounded > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(rounded);
}

std::optional<std::int32_t> ToPortField(std::string_view text) {
  const std::optional<double> number = ToNumber(text);
  if (!number) return std::nullopt;
  const double rounded = RoundHalfEven(*number);
  if (rounded < std::numeric_limits<std::int16_t>::min() || rounded > kHighestPort) return std::nullopt;
  return static_cast<std::int32_t>(rounded);
}

LaunchLineFields SplitLaunchLine(std::string_view line) {
  LaunchLineFields result;
  std::string_view rest = TrimBlanks(line);
  if (rest.empty()) return result;
  result.SpectatorMode = rest.back() != kFieldEnd;
  for (int index = 0; index < kLaunchLineFields; ++index) {
    const std::size_t end = rest.find(kFieldEnd);
    if (end == std::string_view::npos) break;
    std::string text(rest.substr(0, end));
    rest.remove_prefix(end + 1);
    if (!FieldIsValid(index, text)) {
      result.Failed = true;
      result.FailedField = index;
      return result;
    }
    result.Fields[index] = std::move(text);
    if (index + 1 == kLocationField && result.SpectatorMode) {
      result.TailNumber = ToNumber(rest);
      if (!result.TailNumber) {
        result.Failed = true;
        result.FailedField = kLaunchLineFields;
        return result;
      }
    }
  }
  return result;
}

LaunchLineValues ParseLaunchLine(std::string_view line) {
  LaunchLineValues values;
  if (TrimBlanks(line).empty()) return values;
  if (!IsValidUtf8(line)) {
    values.Outcome = LaunchLineOutcome::Failed;
    values.NotUtf8 = true;
    return values;
  }
  const LaunchLineFields split = SplitLaunchLine(line);
  values.Outcome = split.Failed ? LaunchLineOutcome::Failed : LaunchLineOutcome::Read;
  values.FailedField = split.FailedField;
  values.SpectatorMode = split.SpectatorMode;
  const auto& f = split.Fields;
  const auto number = [&](int index) -> std::optional<std::int16_t> {
    if (!f[index]) return std::nullopt;
    return ToInteger16(*f[index]).value_or(0);
  };
  values.LoginName = f[kLoginName];
  values.LoginTicket = f[kLoginTicket];
  values.ServerHost = f[kServerHost];
  const auto port = [&](int index) -> std::optional<std::int32_t> {
    if (!f[index]) return std::nullopt;
    return ToPortField(*f[index]).value_or(0);
  };
  values.ServerPort = port(kServerPort);
  values.LocationText = f[kLocationText];
  values.TailNumber = split.TailNumber;
  values.ProxyType = number(kProxyType);
  values.ProxyHost = f[kProxyHost];
  values.ProxyPort = port(kProxyPort);
  values.ProxyUser = f[kProxyUser];
  values.ProxyPassword = f[kProxyPassword];
  if (f[kAltLobbyMode]) values.AltLobbyMode = Val(*f[kAltLobbyMode]) == 1;
  values.LobbyCaption = f[kLobbyCaption];
  values.WindowCaption = f[kWindowCaption];
  values.PropsAllowed = number(kPropsAllowed);
  values.PluginInitCode = number(kPluginInitCode);
  // A port the connection uses must be one a connection can have; in a field
  // the line's kind of connection never reads, any number stays harmless.
  if (values.Outcome == LaunchLineOutcome::Read) {
    const std::int16_t proxyType = values.ProxyType.value_or(kDirectConnection);
    const bool socks = proxyType == kSocks5Connection;
    const auto unusable = [](const std::optional<std::int32_t>& p) {
      return p && (*p < kLowestPort || *p > kHighestPort);
    };
    if ((proxyType == kDirectConnection || socks) && unusable(values.ServerPort)) {
      values.Outcome = LaunchLineOutcome::Failed;
      values.FailedField = kServerPort;
    } else if (socks && unusable(values.ProxyPort)) {
      values.Outcome = LaunchLineOutcome::Failed;
      values.FailedField = kProxyPort;
    }
  }
  return values;
}

}  // namespace kelmar
