/*
 * Reads and writes integers of one to eight bytes inside the message's buffer, in either byte
 * order. The public accessors are thin casts over four byte loops, and each loop asks Fits before
 * it touches the buffer, so the range rule lives in one place. Signed values take the path of the
 * unsigned ones and differ only in the final cast.
 */
#include "shared/net_message.h"

namespace kelmar {
namespace {

// Written so that a huge offset (a negative number converted) cannot wrap.
bool Fits(std::size_t offset, std::size_t width) {
  // The width is tested first so that the subtraction cannot go below zero. For width 4 the last
  // offset accepted is 268.
  return width <= kNetMessageSize && offset <= kNetMessageSize - width;
}

std::uint64_t ReadLE(const NetMessage::Buffer& bytes, std::size_t offset, std::size_t width) {
  if (!Fits(offset, width)) return 0;
  std::uint64_t value = 0;
  // Runs from the highest byte down: bytes 34 12 give 0x12, then 0x1234. The index is unsigned, so
  // it is tested before it is decremented and the loop ends after byte 0.
  for (std::size_t i = width; i-- > 0;) value = (value << 8) | bytes[offset + i];
  return value;
}

std::uint64_t ReadBE(const NetMessage::Buffer& bytes, std::size_t offset, std::size_t width) {
  if (!Fits(offset, width)) return 0;
  std::uint64_t value = 0;
  // The first byte is the most significant here: 12 34 gives 0x1234.
  for (std::size_t i = 0; i < width; ++i) value = (value << 8) | bytes[offset + i];
  return value;
}

void WriteLE(NetMessage::Buffer& bytes, std::size_t offset, std::size_t width, std::uint64_t value) {
  // A value that does not fit is dropped whole: four bytes at offset 270 leave 270 and 271
  // unchanged too.
  if (!Fits(offset, width)) return;
  for (std::size_t i = 0; i < width; ++i) {
    bytes[offset + i] = static_cast<std::uint8_t>(value);
    value >>= 8;
  }
}

void WriteBE(NetMessage::Buffer& bytes, std::size_t offset, std::size_t width, std::uint64_t value) {
  if (!Fits(offset, width)) return;
  // The low byte comes off first, so the field is filled from its last byte back to its first.
  for (std::size_t i = width; i-- > 0;) {
    bytes[offset + i] = static_cast<std::uint8_t>(value);
    value >>= 8;
  }
}

}  // namespace

TokenBytes NetMessage::ServerToken() const { return {U8(kServerTokenOffset), U8(kServerTokenOffset + 1)}; }

void NetMessage::SetServerToken(const TokenBytes& token) {
  SetU8(kServerTokenOffset, token[0]);
  SetU8(kServerTokenOffset + 1, token[1]);
}

std::uint8_t NetMessage::U8(std::size_t offset) const {
  return static_cast<std::uint8_t>(ReadLE(bytes_, offset, 1));
}
std::uint16_t NetMessage::U16LE(std::size_t offset) const {
  return static_cast<std::uint16_t>(ReadLE(bytes_, offset, 2));
}
std::uint32_t NetMessage::U32LE(std::size_t offset) const {
  return static_cast<std::uint32_t>(ReadLE(bytes_, offset, 4));
}
// The cast keeps the bit pattern: FF FF FF FF reads as -1.
std::int32_t NetMessage::S32LE(std::size_t offset) const { return static_cast<std::int32_t>(U32LE(offset)); }
std::uint64_t NetMessage::U64LE(std::size_t offset) const { return ReadLE(bytes_, offset, 8); }
std::uint16_t NetMessage::U16BE(std::size_t offset) const {
  return static_cast<std::uint16_t>(ReadBE(bytes_, offset, 2));
}
std::uint32_t NetMessage::U32BE(std::size_t offset) const {
  return static_cast<std::uint32_t>(ReadBE(bytes_, offset, 4));
}

void NetMessage::SetU8(std::size_t offset, std::uint8_t value) { WriteLE(bytes_, offset, 1, value); }
void NetMessage::SetU16LE(std::size_t offset, std::uint16_t value) { WriteLE(bytes_, offset, 2, value); }
void NetMessage::SetU32LE(std::size_t offset, std::uint32_t value) { WriteLE(bytes_, offset, 4, value); }
void NetMessage::SetS32LE(std::size_t offset, std::int32_t value) {
  SetU32LE(offset, static_cast<std::uint32_t>(value));
}
void NetMessage::SetU64LE(std::size_t offset, std::uint64_t value) { WriteLE(bytes_, offset, 8, value); }
void NetMessage::SetU16BE(std::size_t offset, std::uint16_t value) { WriteBE(bytes_, offset, 2, value); }
void NetMessage::SetU32BE(std::size_t offset, std::uint32_t value) { WriteBE(bytes_, offset, 4, value); }

}  // namespace kelmar
