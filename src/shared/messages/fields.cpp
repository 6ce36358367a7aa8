/*
 * Moves texts, amounts, counters and cards between a message's bytes and C++ values. The two Bytes
 * helpers cut a field to what lies inside the message, and ReadByteText, ReadCharText and
 * WriteText work on that span. ReadCharTextPastEnd walks the message itself, because it may need
 * the byte after the field.
 */
#include "shared/messages/fields.h"

#include <algorithm>
#include <limits>
#include <span>

#include "shared/text.h"

namespace kelmar::msg {

namespace {

std::span<const std::uint8_t> Bytes(const NetMessage& message, Field field) {
  // Clamping the start first keeps the subtraction below from wrapping; an offset past the end
  // gives an empty span.
  const std::size_t start = std::min(field.Offset, kNetMessageSize);
  return std::span<const std::uint8_t>(message.Bytes())
      .subspan(start, std::min(field.Size, kNetMessageSize - start));
}

std::span<std::uint8_t> Bytes(NetMessage& message, Field field) {
  const std::size_t start = std::min(field.Offset, kNetMessageSize);
  return std::span<std::uint8_t>(message.Bytes())
      .subspan(start, std::min(field.Size, kNetMessageSize - start));
}

}  // namespace

std::string ReadByteText(const NetMessage& message, Field field) {
  std::string gbk;
  for (std::uint8_t b : Bytes(message, field)) {
    if (b == 0) break;
    gbk.push_back(static_cast<char>(b));
  }
  return GbkToUtf8(gbk);
}

std::string ReadCharText(const NetMessage& message, Field field) {
  return ReadGbkField(Bytes(message, field));
}

std::string ReadCharTextPastEnd(const NetMessage& message, Field field) {
  // A zero right after a lead byte is that character's second half, so it
  // does not end the text.
  std::string out;
  const std::size_t end = field.Offset + field.Size;
  std::size_t at = field.Offset;
  while (at < end && at < kNetMessageSize) {
    const std::uint8_t b = message.U8(at);
    if (b == 0) break;
    if (b < 0x80) {
      out.push_back(static_cast<char>(b));
      ++at;
      continue;
    }
    const std::uint8_t second = message.U8(at + 1);
    // The lead byte is converted alone, which keeps the zero out of the text, but both bytes are
    // consumed and reading goes on.
    if (second == 0) {
      out += GbkToUtf8(std::string(1, static_cast<char>(b)));
    } else {
      out += GbkToUtf8(std::string{static_cast<char>(b), static_cast<char>(second)});
    }
    at += 2;
  }
  return out;
}

void WriteText(NetMessage& message, Field field, std::string_view utf8) {
  WriteGbkField(Bytes(message, field), utf8);
}

double AmountAsDouble(std::uint64_t amount) {
  // The bytes 1, 2 at the low end give 1 * 256 + 2 = 258. Above 2^53 the last two steps can each
  // round, so one cast of the whole number may differ in the lowest bit.
  double value = static_cast<double>(amount >> 56);
  for (int k = 6; k >= 0; --k) value = value * 256 + static_cast<double>((amount >> (8 * k)) & 0xFF);
  return value;
}

std::int32_t ReadCount(const NetMessage& message, std::size_t offset) {
  constexpr std::uint32_t kMax = std::numeric_limits<std::int32_t>::max();
  // The minimum is taken while still unsigned: 0x80000000 becomes 2147483647, where a bare cast
  // would give a negative count.
  return static_cast<std::int32_t>(std::min(message.U32LE(offset), kMax));
}

WireCards ReadWireCards(const NetMessage& message, std::size_t offset) {
  WireCards cards{};
  for (std::size_t k = 0; k < cards.size(); ++k) cards[k] = ReadWireCard(message, offset + kWireCardSize * k);
  return cards;
}

void WriteWireCards(NetMessage& message, std::size_t offset, const WireCards& cards) {
  for (std::size_t k = 0; k < cards.size(); ++k) WriteWireCard(message, offset + kWireCardSize * k, cards[k]);
}

}  // namespace kelmar::msg
