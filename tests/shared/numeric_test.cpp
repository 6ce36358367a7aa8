/*
 * Pins down how text becomes a number and how doubles are rounded to whole numbers and to 16 and
 * 32 bits. The tables concentrate on the edges: malformed text, exact halves, overflow, infinities
 * and NaN. The last test covers both steps together, text read as a number and then rounded and
 * clamped.
 */
#include "shared/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace kelmar {
namespace {

constexpr double kMaxDouble = std::numeric_limits<double>::max();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(Val, ReadsTheLeadingNumber) {
  struct Case {
    std::string text;
    double expected;
  };
  // An unfinished exponent is dropped, so "1e+" gives 1, and D works like E. Hex of up to four
  // digits is taken as signed 16-bit, so &HFFFF is -1 while &H10000 is 65536; eight digits wrap
  // the same way at 32 bits.
  const Case cases[] = {
      {"123", 123},
      {"  -12.5xyz", -12.5},
      {"\t\n 42", 42},
      {"+7", 7},
      {"12abc", 12},
      {"1 2", 1},
      {"3.7.2", 3.7},
      {".5", 0.5},
      {"5.", 5},
      {"1e3", 1000},
      {"2D2", 200},
      {"1.5E-1x", 0.15},
      {"1e", 1},
      {"1e+", 1},
      {"abc", 0},
      {"", 0},
      {"-", 0},
      {".", 0},
      {"--5", 0},
      {"&H10", 16},
      {"&hff", 255},
      {"&H7FFF", 32767},
      {"&HFFFF", -1},
      {"&H10000", 65536},
      {"&HFFFFFFFF", -1},
      {"&H1FFFFFFFF", 8589934591.0},
      {"&Hxyz", 0},
      {"1e999", kMaxDouble},
      {"-1e999", -kMaxDouble},
      {"1e-999", 0},
      {std::string(400, '9'), kMaxDouble},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(Val(c.text), c.expected);
  }
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    double expected;
  };
  const Case cases[] = {
      {0.5, 0},     {1.5, 2},       {2.5, 2},   {3.5, 4}, {-0.5, 0},  {-1.5, -2},     {-2.5, -2},
      {0.49999, 0}, {2.5000001, 3}, {-2.6, -3}, {7, 7},   {-7.2, -7}, {1e300, 1e300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(RoundHalfEven(c.value), c.expected);
  }
  // NaN compares unequal even to itself, so it cannot be a row of the table.
  EXPECT_TRUE(std::isnan(RoundHalfEven(kNaN)));
}

TEST(RoundHalfEven, IntegerVariantsClampInsteadOfOverflowing) {
  struct Case {
    double value;
    std::int16_t int16;
    std::int32_t int32;
  };
  // Rounding comes before clamping: 32767.5 goes to the even 32768, which fits 32 bits but is cut
  // to 32767 in 16. The lowest int32 is written as -2147483647 - 1 because 2147483648 does not fit
  // an int literal.
  const Case cases[] = {
      {2.5, 2, 2},
      {32767.4, 32767, 32767},
      {32767.5, 32767, 32768},
      {-32768.5, -32768, -32768},
      {40000, 32767, 40000},
      {-40000, -32768, -40000},
      {2147483646.5, 32767, 2147483646},
      {3e9, 32767, 2147483647},
      {-3e9, -32768, -2147483647 - 1},
      {kInf, 32767, 2147483647},
      {-kInf, -32768, -2147483647 - 1},
      {kNaN, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(RoundHalfEvenInt16(c.value), c.int16);
    EXPECT_EQ(RoundHalfEvenInt32(c.value), c.int32);
  }
}

TEST(TextToInt16, ReadsPictureIds) {
  struct Case {
    std::string text;
    std::int16_t expected;
  };
  // Halves go to the even neighbour here too: 12.5 gives 12 and 13.5 gives 14.
  const Case cases[] = {
      {"170", 170}, {" 12.5", 12}, {"13.5", 14}, {"99999", 32767}, {"-99999", -32768}, {"x", 0}, {"", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextToInt16(c.text), c.expected);
  }
}

}  // namespace
}  // namespace kelmar
