#include "transport/proxy_requests.h"

#include <string>

#include "shared/text.h"

namespace kelmar {

namespace {

constexpr std::size_t kMaxCountedBytes = 255;
constexpr std::size_t kIpv4Parts = 4;

void AppendCounted(std::vector<std::uint8_t>& out, std::string_view utf8) {
  std::string gbk = Utf8ToGbk(utf8);
  if (gbk.size() > kMaxCountedBytes) gbk.resize(kMaxCountedBytes);
  out.push_back(static_cast<std::uint8_t>(gbk.size()));
  out.insert(out.end(), gbk.begin(), gbk.end());
}

// Plain decimal digits only: anything else is no address byte.
std::uint8_t AddressByte(std::string_view part) {
  if (part.empty() || part.size() > 3) return 0;
  int value = 0;
  for (char ch : part) {
    if (ch < '0' || ch > '9') return 0;
    value = value * 10 + (ch - '0');
  }
  return value <= 255 ? static_cast<std::uint8_t>(value) : 0;
}

}  // namespace

std::vector<std::uint8_t> Socks5Greeting() {
  return {kSocksVersion, 2, kSocksNoAuthentication, kSocksUserPassword};
}

std::vector<std::uint8_t> Socks5UserPassword(std::string_view user, std::string_view password) {
  std::vector<std::uint8_t> request{kSocksAuthVersion};
  AppendCounted(request, user);
  AppendCounted(request, password);
  return request;
}

std::vector<std::uint8_t> Socks5Connect(std::string_view host, std::uint16_t port) {
  std::vector<std::uint8_t> request{kSocksVersion, kSocksCommandConnect, 0, kSocksAddressIpv4};
  std::size_t start = 0;
  for (std::size_t k = 0; k < kIpv4Parts; ++k) {
    if (start > host.size()) {
      request.push_back(0);
      continue;
    }
    const std::size_t dot = host.find('.', start);
    const std::size_t end = dot == std::string_view::npos ? host.size() : dot;
    request.push_back(AddressByte(host.substr(start, end - start)));
    start = end + 1;
  }
  request.push_back(static_cast<std::uint8_t>(port / 256));
  request.push_back(static_cast<std::uint8_t>(port % 256));
  return request;
}

std::optional<std::size_t> ConnectReplySize(std::uint8_t addressType, std::uint8_t nameLength) {
  // Version, reply, reserved, type; the address; the port.
  constexpr std::size_t kFrame = 4 + 2;
  switch (addressType) {
    case kSocksAddressIpv4:
      return kFrame + 4;
    case kSocksAddressDomain:
      return kFrame + 1 + nameLength;
    case kSocksAddressIpv6:
      return kFrame + 16;
    default:
      return std::nullopt;
  }
}

}  // namespace kelmar
