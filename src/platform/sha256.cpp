/*
 * Computes SHA-256 digests with a single libcrypto call and writes bytes as lowercase hexadecimal;
 * the text overload hashes the characters' bytes as they stand, with no terminator added.
 */
#include "platform/sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace kelmar {

Sha256Digest Sha256(std::span<const std::uint8_t> data) {
  Sha256Digest digest{};
  unsigned int size = 0;
  if (EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1 ||
      size != digest.size()) {
    throw std::runtime_error("libcrypto gave no SHA-256 digest");
  }
  return digest;
}

Sha256Digest Sha256(std::string_view text) {
  return Sha256(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    // High nibble first: 0x3a gives "3a", and 0x05 keeps its leading zero as "05".
    hex += kDigits[b >> 4];
    hex += kDigits[b & 0xf];
  }
  return hex;
}

}  // namespace kelmar
