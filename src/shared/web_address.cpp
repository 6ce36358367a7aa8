#include "shared/web_address.h"

#include <cctype>

namespace kelmar {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

bool IsSchemeCharacter(char ch) {
  return std::isalnum(static_cast<unsigned char>(ch)) || ch == '+' || ch == '-' || ch == '.';
}

// A scheme is a letter and scheme characters up to a colon. "host:8080/..."
// is a host with a port, not a scheme: the colon is followed by digits up to
// the end of the host part.
bool HasScheme(std::string_view url) {
  const std::size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  if (!std::isalpha(static_cast<unsigned char>(url[0]))) return false;
  for (std::size_t i = 0; i < colon; ++i) {
    if (!IsSchemeCharacter(url[i])) return false;
  }
  std::size_t end = colon + 1;
  while (end < url.size() && std::isdigit(static_cast<unsigned char>(url[end]))) ++end;
  const bool port = end > colon + 1 && (end == url.size() || url[end] == '/' || url[end] == '?' || url[end] == '#');
  return !port;
}

}  // namespace

std::string WebPageAddress(std::string_view url) {
  if (url.empty()) return {};
  std::string address;
  if (HasScheme(url)) {
    if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://")) return {};
    address = url;
  } else {
    address = "http://";
    address += url;
  }
  const std::size_t rest = address.find("//") + 2;
  if (address.size() == rest || address[rest] == '/') return {};  // no host
  for (char ch : address) {
    const auto b = static_cast<unsigned char>(ch);
    if (b <= 0x20 || b == 0x7F || ch == '\\') return {};
  }
  return address;
}

}  // namespace kelmar
