/*
 * Checks the conversion between UTF-8 and GBK and the text helpers built around it. Lengths and
 * cuts are tested in two units, characters and GBK bytes, which differ for Chinese text. The field
 * tests read and write GBK in byte spans of fixed size, where a character must not be split at the
 * end. The last tests cover blanking of control characters, padding and line wrapping.
 */
#include "shared/text.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace kelmar {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies by iterator range, so zero bytes are kept and do not end the string.
std::string Str(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// U+FFFD in UTF-8: one character of three bytes.
const std::string kReplacement = "\xEF\xBF\xBD";

TEST(GbkConversion, RoundTripsAndKnownBytes) {
  struct Case {
    std::string utf8;
    Bytes gbk;
  };
  const Case cases[] = {
      {"", {}},
      {"abc 123", {'a', 'b', 'c', ' ', '1', '2', '3'}},
      {"中文", {0xD6, 0xD0, 0xCE, 0xC4}},
      {"A中B", {'A', 0xD6, 0xD0, 'B'}},
      {"请选择一个宝箱打开", {}},
      {"总分：-", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    const std::string gbk = Utf8ToGbk(c.utf8);
    // An empty byte list means the GBK form is not checked, only that the text survives the way
    // there and back.
    if (!c.gbk.empty()) {
      EXPECT_EQ(gbk, Str(c.gbk));
    }
    EXPECT_EQ(GbkToUtf8(gbk), c.utf8);
  }
}

TEST(GbkConversion, UnmappableAndBrokenInputNeverFails) {
  struct Case {
    std::string from;
    std::string expected;
  };
  // The first literal is split before "b" because a hex escape would otherwise take the b as
  // another digit. A whole character outside GBK gives one "?", and so does a character cut short,
  // but the overlong C0 80 gives one for each byte.
  const Case toGbk[] = {
      {"a\xF0\x9F\x98\x80"
       "b",
       "a?b"},                      // outside GBK
      {"\xE2\x82\xAC", "?"},        // would be a lone 0x80
      {"x\xFFy", "x?y"},            // not UTF-8
      {"\xC0\x80", "??"},           // overlong form of zero
      {"中\xE4\xB8", "\xD6\xD0?"},  // cut in the middle of a character
  };
  for (const Case& c : toGbk) {
    SCOPED_TRACE(c.from);
    EXPECT_EQ(Utf8ToGbk(c.from), c.expected);
  }
  // A lead byte with a wrong follower is replaced alone and the follower is read again, so 81 30
  // keeps its "0".
  const Case toUtf8[] = {
      {"\xFF", kReplacement},
      {"a\xD6", "a" + kReplacement},       // lone lead byte at the end
      {"\x81\x30z", kReplacement + "0z"},  // a lead before a byte that cannot follow it
      {"\xD6\xD0\xFF\xD6\xD0", "中" + kReplacement + "中"},
  };
  for (const Case& c : toUtf8) {
    SCOPED_TRACE(c.from);
    EXPECT_EQ(GbkToUtf8(c.from), c.expected);
  }
}

TEST(TextLength, CharactersAndGbkBytes) {
  struct Case {
    std::string text;
    std::size_t chars;
    std::size_t ansiBytes;
  };
  // The byte length is that of the converted text: the emoji takes four bytes in UTF-8 but counts
  // as 1, for its "?".
  const Case cases[] = {
      {"", 0, 0},
      {"abc", 3, 3},
      {"中文", 2, 4},
      {"A中", 2, 3},
      {"\xF0\x9F\x98\x80", 1, 1},  // sent as "?"
      {"a\xFF", 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CharCount(c.text), c.chars);
    EXPECT_EQ(AnsiByteLen(c.text), c.ansiBytes);
  }
}

TEST(GbkField, ReadStopsAtZeroAndDropsLoneLeadByte) {
  struct Case {
    const char* name;
    Bytes field;
    std::string expected;
  };
  // The zero is looked for between characters, not between bytes. D6 00 is taken as one broken
  // pair and reading goes on to the "a". A lead byte in the last place is dropped, whereas
  // GbkToUtf8 turns it into a replacement character.
  const Case cases[] = {
      {"zero ends the text", {'a', 'b', 0, 'c'}, "ab"},
      {"full field without zero", {0xD6, 0xD0, 0xCE, 0xC4}, "中文"},
      {"lead byte in the last byte", {'a', 0xD6}, "a"},
      {"pair then lead at the end", {0xD6, 0xD0, 'x', 0xD6}, "中x"},
      {"zero as second half is no end", {0xD6, 0, 'a', 0}, kReplacement + "a"},
      {"empty field", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadGbkField(c.field), c.expected);
  }
}

TEST(GbkField, LeadByteAtFieldEndIsNotGluedToNextField) {
  // Two fields side by side: "a" + the first half of 中 | the second half + "b".
  const std::array<std::uint8_t, 4> bytes = {'a', 0xD6, 0xD0, 'b'};
  const std::span<const std::uint8_t> all(bytes);
  EXPECT_EQ(ReadGbkField(all.subspan(0, 2)), "a");
  EXPECT_EQ(ReadGbkField(all), "a中b");
}

TEST(GbkField, WriteKeepsWholeCharactersAndZeroFills) {
  struct Case {
    std::size_t size;
    std::string text;
    Bytes expected;
    std::size_t written;
    std::string readBack;
  };
  // The result counts text bytes without the zero fill. In 3 bytes 中 fits but 文 would need a
  // fourth, so 2 are written and the last is zero. A text that fills the field exactly leaves no
  // zero at the end.
  const Case cases[] = {
      {5, "中文x", {0xD6, 0xD0, 0xCE, 0xC4, 'x'}, 5, "中文x"},
      {3, "中文", {0xD6, 0xD0, 0}, 2, "中"},
      {6, "ab", {'a', 'b', 0, 0, 0, 0}, 2, "ab"},
      {2, "abc", {'a', 'b'}, 2, "ab"},
      {1, "中", {0}, 0, ""},
      {0, "abc", {}, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " in " + std::to_string(c.size));
    // The nonzero filler shows whether the unused rest is really cleared.
    Bytes field(c.size, 0xEE);
    EXPECT_EQ(WriteGbkField(field, c.text), c.written);
    EXPECT_EQ(field, c.expected);
    EXPECT_EQ(ReadGbkField(field), c.readBack);
  }
}

TEST(TextCut, ByCharactersAndByGbkBytes) {
  EXPECT_EQ(LeftChars("中文ab", 3), "中文a");
  EXPECT_EQ(LeftChars("ab", 5), "ab");
  EXPECT_EQ(LeftChars("x", 0), "");
  // The third byte could hold only half of 文, so the cut stops at 2.
  EXPECT_EQ(CutToAnsiBytes("中文", 3), "中");
  EXPECT_EQ(CutToAnsiBytes("ab中", 3), "ab");
  EXPECT_EQ(CutToAnsiBytes("abc", 3), "abc");
}

TEST(IsSingleByteChar, LooksAtTheFirstCharacterOnly) {
  struct Case {
    std::string text;
    bool single;
  };
  // The answer follows the GBK form, not the UTF-8 length: the emoji is single because it becomes
  // "?", and the full-width comma is not. Empty text counts as single.
  const Case cases[] = {
      {"a", true},    {"a中", true}, {"中", false},
      {"中a", false}, {"，", false}, {"\xF0\x9F\x98\x80", true},  // becomes "?"
      {"", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsSingleByteChar(c.text), c.single);
  }
}

TEST(BlankControls, EachControlCharacterBecomesOneBlank) {
  struct Case {
    std::string text;
    std::string shown;
  };
  // One character gives one blank whatever its UTF-8 length, so U+2028 shrinks from three bytes to
  // one. The explicit lengths in the last row keep the zero byte from ending the literal.
  const Case cases[] = {
      {"a\nb\rc\td", "a b c d"},
      {"\x1b[2J\x7f", " [2J "},
      {"\x01\x1f ~", "   ~"},
      {"a\u0085b\u009fc\u2028d\u2029e", "a b c d e"},
      // Other characters and the zero byte stay as they are.
      {"中\n文\u00a0\u2027", "中 文\u00a0\u2027"},
      {std::string("a\0\nb", 4), std::string("a\0 b", 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(BlankControls(c.text), c.shown);
  }
}

TEST(PadLeft, PadsToWidthInCharacters) {
  struct Case {
    std::string text;
    int width;
    std::string expected;
  };
  // 中文 gets two blanks for width 4 because it counts as two characters, though it takes four GBK
  // bytes. Text already wide enough is never cut, and a negative width adds nothing.
  const Case cases[] = {
      {"12", 6, "    12"}, {"1234567", 6, "1234567"}, {"123456", 6, "123456"}, {"中文", 4, "  中文"},
      {"", 2, "  "},       {"abc", 0, "abc"},         {"abc", -3, "abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PadLeft(c.text, c.width), c.expected);
  }
}

struct WrapCase {
  const char* name;
  std::string text;
  // Counted in GBK bytes, without the blank that starts each line.
  int width;
  std::vector<std::string> lines;
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// case.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class WrapTextTest : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapTextTest, SplitsIntoLinesWithLeadingBlank) {
  EXPECT_EQ(WrapText(GetParam().text, GetParam().width), GetParam().lines);
}

// A line ends once its bytes reach the width, so a double-byte character may step one over: with
// width 2, "a" makes 1 and 中 makes 3, which closes the line. Each line takes at least one
// character, which is why width 0 still moves forward. A zero byte ends the text, and no empty
// line follows an exact fit.
INSTANTIATE_TEST_SUITE_P(Cases, WrapTextTest,
                         testing::Values(WrapCase{"ten_letters", "abcdefghij", 4, {" abcd", " efgh", " ij"}},
                                         WrapCase{"exact_fit_adds_no_empty_line", "abcd", 4, {" abcd"}},
                                         WrapCase{"empty", "", 4, {}},
                                         WrapCase{"starts_with_zero", std::string("\0abc", 4), 4, {}},
                                         WrapCase{"cut_at_zero", std::string("ab\0cd", 5), 4, {" ab"}},
                                         WrapCase{"double_byte", "中文字", 4, {" 中文", " 字"}},
                                         WrapCase{"double_byte_steps_over", "a中文", 2, {" a中", " 文"}},
                                         WrapCase{"mixed_width", "ab中cd", 3, {" ab中", " cd"}},
                                         WrapCase{"zero_width", "abc", 0, {" a", " b", " c"}}),
                         [](const testing::TestParamInfo<WrapCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kelmar
