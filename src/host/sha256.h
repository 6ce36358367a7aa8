#pragma once
// SHA-256 from Qt Core, which every program of ours loads anyway: the window
// endpoints name their sockets by it, and a crypto library for the digest of
// a caption would cost megabytes in every client.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kelmar {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest Sha256(std::span<const std::uint8_t> data);
Sha256Digest Sha256(std::string_view text);

// Lower-case hex, two digits per byte.
std::string ToHex(std::span<const std::uint8_t> bytes);

}  // namespace kelmar
