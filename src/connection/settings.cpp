/*
 * Picks the operator's web host from the environment or the default, and builds the game info
 * page's address from it once the host passes a strict character check.
 */
#include "connection/settings.h"

#include <optional>

#include "platform/environment.h"
#include "shared/text.h"

namespace kelmar {

namespace {

// The welcome line is one line of the ticker.
constexpr std::size_t kMaxHostChars = 40;

}  // namespace

namespace {

// Accepts letters, digits, dots and hyphens, then optionally a colon and one to five digits.
// "host:8080" passes; "host:", "-host" and "host/path" do not.
bool IsPlainHostName(const std::string& host) {
  const std::size_t colon = host.find(':');
  const std::string name = host.substr(0, colon);
  if (name.empty() || name.front() == '.' || name.front() == '-') return false;
  for (const char ch : name) {
    const bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
    const bool digit = ch >= '0' && ch <= '9';
    if (!letter && !digit && ch != '.' && ch != '-') return false;
  }
  if (colon == std::string::npos) return true;
  const std::string port = host.substr(colon + 1);
  if (port.empty() || port.size() > 5) return false;
  for (const char ch : port) {
    if (ch < '0' || ch > '9') return false;
  }
  return true;
}

}  // namespace

// An empty result means the host was refused and there is no page to open.
std::string GameInfoPageUrl(const Environment& environment) {
  const std::string host = OperatorWebHost(environment);
  if (!IsPlainHostName(host)) return "";
  return "http://" + host + kGameInfoPagePath;
}

std::string OperatorWebHost(const Environment& environment) {
  const std::optional<std::string> value = environment.Get(kOperatorWebHostVariable);
  if (!value || value->empty()) return kDefaultOperatorWebHost;
  // The cut comes before GameInfoPageUrl's check, so the text checked is the text used.
  return LeftChars(*value, kMaxHostChars);
}

}  // namespace kelmar
