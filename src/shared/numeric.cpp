/*
 * Turns the start of a text into a double and rounds doubles to integers with halves going to the
 * even neighbour. Val copies the accepted characters into a plain form that std::from_chars can
 * read, or hands "&H" texts to HexVal. TextToInt16 chains the two halves: Val first, then rounding
 * and clamping, so "40000" gives 32767.
 */
#include "shared/numeric.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace kelmar {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

double HexVal(std::string_view digits) {
  constexpr std::uint64_t kSaturated = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t value = 0;
  for (char c : digits) {
    const int digit = HexDigit(c);
    if (digit < 0) break;
    // Past this limit another multiplication by 16 would wrap. The saturated value is itself above
    // the limit, so it stays put for the remaining digits.
    value = value > (kSaturated >> 4) ? kSaturated : value * 16 + static_cast<std::uint64_t>(digit);
  }
  // The size of the value decides its sign, not the number of digits: "&H8000" and "&H08000" are
  // both -32768, while "&H10000" is 65536.
  if (value <= 0xFFFF) return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
  if (value <= 0xFFFFFFFF) return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  return static_cast<double>(value);
}

template <typename Int>
Int RoundClamped(double value) {
  const double rounded = RoundHalfEven(value);
  // NaN compares false with both limits and would reach the cast, so it is caught first.
  if (std::isnan(rounded)) return 0;
  // The limits are compared as doubles, because casting a double outside the integer's range is
  // undefined. Infinities end here or on the next line.
  if (rounded <= std::numeric_limits<Int>::min()) return std::numeric_limits<Int>::min();
  if (rounded >= std::numeric_limits<Int>::max()) return std::numeric_limits<Int>::max();
  return static_cast<Int>(rounded);
}

}  // namespace

double Val(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  if (i + 1 < text.size() && text[i] == '&' && (text[i + 1] == 'H' || text[i + 1] == 'h')) {
    return HexVal(text.substr(i + 2));
  }

  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    // A plus sign is skipped but not copied, as std::from_chars rejects a leading one.
    if (text[i] == '-') number.push_back('-');
    ++i;
  }
  bool anyDigit = false;
  // Decimal magnitude, only needed to tell an overflow from an underflow.
  long magnitude = 0;
  bool significant = false;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    number.push_back(text[i]);
    anyDigit = true;
    significant = significant || text[i] != '0';
    if (significant) ++magnitude;
  }
  if (i < text.size() && text[i] == '.') {
    number.push_back('.');
    for (++i; i < text.size() && IsDigit(text[i]); ++i) {
      number.push_back(text[i]);
      anyDigit = true;
      // Zeros between the point and the first other digit lower the magnitude: "123" has 3,
      // "0.001" has -2.
      if (!significant && text[i] == '0') --magnitude;
      significant = significant || text[i] != '0';
    }
  }
  if (!anyDigit) return 0;

  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::size_t j = i + 1;
    bool negative = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) negative = text[j++] == '-';
    // Without a digit after it the exponent letter is ignored, so "5e+" reads as 5.
    if (j < text.size() && IsDigit(text[j])) {
      number += negative ? "e-" : "e";
      long exponent = 0;
      for (; j < text.size() && IsDigit(text[j]); ++j) {
        number.push_back(text[j]);
        // The cap keeps a long exponent from overflowing; all its digits still go into the
        // number's text.
        if (exponent < 1'000'000) exponent = exponent * 10 + (text[j] - '0');
      }
      magnitude += negative ? -exponent : exponent;
    }
  }

  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  (void)end;
  if (error == std::errc::result_out_of_range) {
    const bool minus = number.front() == '-';
    // std::from_chars reports too large and too small alike, and the magnitude separates them:
    // "1e999" has 1000, "1e-999" has -998.
    if (magnitude <= 0) return minus ? -0.0 : 0.0;
    const double largest = std::numeric_limits<double>::max();
    return minus ? -largest : largest;
  }
  return error == std::errc() ? value : 0;
}

double RoundHalfEven(double value) {
  // Infinity minus its own floor would be NaN, so it leaves early.
  if (!std::isfinite(value)) return value;
  const double below = std::floor(value);
  const double fraction = value - below;
  if (fraction < 0.5) return below;
  if (fraction > 0.5) return below + 1;
  // For -2.5 the floor is -3, which is odd, so the result is -2. fmod tests this without a cast to
  // an integer type that a large double would not fit.
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

std::int16_t RoundHalfEvenInt16(double value) { return RoundClamped<std::int16_t>(value); }

std::int32_t RoundHalfEvenInt32(double value) { return RoundClamped<std::int32_t>(value); }

std::int16_t TextToInt16(std::string_view text) { return RoundHalfEvenInt16(Val(text)); }

}  // namespace kelmar
