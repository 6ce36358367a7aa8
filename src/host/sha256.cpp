/*
 * Hashes bytes through Qt and spells bytes as hex; the text form of Sha256 hands its bytes to the
 * span form, so both give the same digest for the same bytes.
 */
#include "host/sha256.h"

#include <QByteArrayView>
#include <QCryptographicHash>

#include <algorithm>

namespace kelmar {

Sha256Digest Sha256(std::span<const std::uint8_t> data) {
  const QByteArray hash = QCryptographicHash::hash(
      QByteArrayView(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size())),
      QCryptographicHash::Sha256);
  Sha256Digest digest{};
  // The smaller of the two sizes bounds the copy, so neither buffer is overrun.
  std::copy_n(reinterpret_cast<const std::uint8_t*>(hash.constData()),
              std::min<std::size_t>(digest.size(), static_cast<std::size_t>(hash.size())), digest.begin());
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
    // High half first: 0x3f gives "3", then "f".
    hex += kDigits[b >> 4];
    hex += kDigits[b & 0xf];
  }
  return hex;
}

}  // namespace kelmar
