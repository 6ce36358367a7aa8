#pragma once
// The bytes of the three SOCKS5 requests (RFC 1928, RFC 1929) and the size
// of the proxy's CONNECT reply.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kelmar {

inline constexpr std::uint8_t kSocksVersion = 5;
inline constexpr std::uint8_t kSocksNoAuthentication = 0;
inline constexpr std::uint8_t kSocksUserPassword = 2;
inline constexpr std::uint8_t kSocksAuthVersion = 1;
inline constexpr std::uint8_t kSocksSucceeded = 0;
inline constexpr std::uint8_t kSocksCommandConnect = 1;
inline constexpr std::uint8_t kSocksAddressIpv4 = 1;
inline constexpr std::uint8_t kSocksAddressDomain = 3;
inline constexpr std::uint8_t kSocksAddressIpv6 = 4;

// Offers "no authentication" and "user name and password".
std::vector<std::uint8_t> Socks5Greeting();
// user and password in UTF-8; each goes out in GBK, cut to the 255 bytes
// that its length byte can count.
std::vector<std::uint8_t> Socks5UserPassword(std::string_view user, std::string_view password);
// host: a dotted IPv4 address; a part that is missing or no number from 0 to
// 255 gives a 0 byte.
std::vector<std::uint8_t> Socks5Connect(std::string_view host, std::uint16_t port);

// The size of the whole CONNECT reply for its address type (byte 3), with
// the name's length byte (byte 4) for a domain name; nullopt for a type that
// RFC 1928 does not have.
std::optional<std::size_t> ConnectReplySize(std::uint8_t addressType, std::uint8_t nameLength);

}  // namespace kelmar
