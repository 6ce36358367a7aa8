#include "transport/message_text.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <span>

#include "shared/text.h"

namespace kelmar {

namespace {

std::span<const std::uint8_t> Field(const NetMessage& msg, std::size_t first, std::size_t size) {
  const std::size_t start = std::min(first, kNetMessageSize);
  return std::span<const std::uint8_t>(msg.Bytes()).subspan(start, std::min(size, kNetMessageSize - start));
}

}  // namespace

std::string ReadByteText(const NetMessage& msg, std::size_t first, std::size_t size) {
  std::string bytes;
  for (std::uint8_t b : Field(msg, first, size)) {
    if (b == 0) break;
    bytes.push_back(static_cast<char>(b));
  }
  return GbkToUtf8(bytes);
}

std::string ReadCharText(const NetMessage& msg, std::size_t first, std::size_t size) {
  return ReadGbkField(Field(msg, first, size));
}

std::string ReadTextBefore(const NetMessage& msg, std::size_t first, std::size_t end) {
  std::string out;
  std::size_t at = first;
  while (at < end && at < kNetMessageSize) {
    const std::uint8_t b = msg.U8(at);
    if (b == 0) break;
    if (b < 0x80) {
      out.push_back(static_cast<char>(b));
      ++at;
      continue;
    }
    const std::uint8_t second = msg.U8(at + 1);
    if (second == 0) {
      out += GbkToUtf8(std::string(1, static_cast<char>(b)));
    } else {
      out += GbkToUtf8(std::string{static_cast<char>(b), static_cast<char>(second)});
    }
    at += 2;
  }
  return out;
}

double ReadAmount(const NetMessage& msg, std::size_t offset) {
  double amount = msg.U8(offset + 7);
  for (std::size_t k = 7; k-- > 0;) amount = amount * 256 + msg.U8(offset + k);
  return amount;
}

std::int32_t ReadCount(const NetMessage& msg, std::size_t offset) {
  const std::uint32_t value = msg.U32LE(offset);
  constexpr std::uint32_t kMax = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::min(value, kMax));
}

std::string AmountText(double amount) {
  char text[48];
  std::snprintf(text, sizeof text, "%.0f", amount);
  return text;
}

std::int16_t StepCount(std::int16_t count, int step) {
  const int next = static_cast<int>(count) + step;
  return static_cast<std::int16_t>(std::clamp(next, int{std::numeric_limits<std::int16_t>::min()},
                                              int{std::numeric_limits<std::int16_t>::max()}));
}

}  // namespace kelmar
