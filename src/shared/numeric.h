#pragma once
// The classic conversions between text and numbers that the game's texts and
// settings were written for.
#include <cstdint>
#include <string_view>

namespace kelmar {

// The number at the start of the text: leading blanks (space, tab, line
// break) skipped, an optional sign, digits, an optional fraction and an
// optional exponent ("E" or "D"); reading stops at the first other
// character, and a text with no number gives 0. "&H" starts hexadecimal
// digits, read as a 16-bit value when they fit 16 bits and as a 32-bit value
// when they fit 32 (so "&HFFFF" is -1). A number beyond the double range
// gives the largest double of its sign.
double Val(std::string_view text);

// Rounds to the nearest integer, halves to the even one (0.5 -> 0,
// 1.5 -> 2, -2.5 -> -2). NaN stays NaN.
double RoundHalfEven(double value);
// The same, clamped to the type's range; NaN gives 0.
std::int16_t RoundHalfEvenInt16(double value);
std::int32_t RoundHalfEvenInt32(double value);

// The text's leading number as a 16-bit integer, as picture-id tables and
// similar settings are read.
std::int16_t TextToInt16(std::string_view text);

}  // namespace kelmar
