#pragma once
// The fixed 272-byte message of the game-server protocol, both directions.
// There is no length field, marker or checksum; unused bytes are zero.
//
// Every accessor checks its range: a field that does not lie wholly inside
// bytes 0..271 reads as 0 and is not written, so an offset taken from the
// wire can never reach outside the message.
#include <array>
#include <cstddef>
#include <cstdint>

#include "shared/message_codes.h"

namespace kelmar {

inline constexpr std::size_t kNetMessageSize = 272;

// The token is only ever copied from a received message into sent ones, so
// it is kept as its two bytes rather than as a number.
using TokenBytes = std::array<std::uint8_t, 2>;

class NetMessage {
 public:
  using Buffer = std::array<std::uint8_t, kNetMessageSize>;

  NetMessage() = default;
  explicit NetMessage(const Buffer& bytes) : bytes_(bytes) {}

  const Buffer& Bytes() const { return bytes_; }
  Buffer& Bytes() { return bytes_; }
  void Clear() { bytes_.fill(0); }

  std::uint8_t Code() const { return U8(kCodeOffset); }
  void SetCode(std::uint8_t code) { SetU8(kCodeOffset, code); }
  std::uint8_t SeatBit() const { return U8(kSeatBitOffset); }
  void SetSeatBit(std::uint8_t bit) { SetU8(kSeatBitOffset, bit); }
  std::uint8_t SubCode() const { return U8(kSubCodeOffset); }
  void SetSubCode(std::uint8_t subCode) { SetU8(kSubCodeOffset, subCode); }

  TokenBytes ServerToken() const;
  void SetServerToken(const TokenBytes& token);

  // The whole 32-bit pattern is kept, so a number with byte 271 at 0x80 or
  // more comes back negative and is sent back unchanged.
  std::int32_t GameNumber() const { return S32LE(kGameNumberOffset); }
  void SetGameNumber(std::int32_t number) { SetS32LE(kGameNumberOffset, number); }

  std::uint8_t U8(std::size_t offset) const;
  std::uint16_t U16LE(std::size_t offset) const;
  std::uint32_t U32LE(std::size_t offset) const;
  std::int32_t S32LE(std::size_t offset) const;
  std::uint64_t U64LE(std::size_t offset) const;
  std::uint16_t U16BE(std::size_t offset) const;
  std::uint32_t U32BE(std::size_t offset) const;

  void SetU8(std::size_t offset, std::uint8_t value);
  void SetU16LE(std::size_t offset, std::uint16_t value);
  void SetU32LE(std::size_t offset, std::uint32_t value);
  void SetS32LE(std::size_t offset, std::int32_t value);
  void SetU64LE(std::size_t offset, std::uint64_t value);
  void SetU16BE(std::size_t offset, std::uint16_t value);
  void SetU32BE(std::size_t offset, std::uint32_t value);

  friend bool operator==(const NetMessage&, const NetMessage&) = default;

 private:
  // The fields every message has in the same place; the layout of the rest
  // is its message struct's (shared/messages).
  static constexpr std::size_t kCodeOffset = 3;
  static constexpr std::size_t kSeatBitOffset = 6;
  static constexpr std::size_t kSubCodeOffset = 15;
  static constexpr std::size_t kServerTokenOffset = 260;
  static constexpr std::size_t kGameNumberOffset = 268;

  Buffer bytes_{};
};

}  // namespace kelmar
