/*
 * Checks the message's field accessors against raw bytes at fixed offsets. The field table drives
 * two parameterized tests: one lays down the wire bytes and reads the field, the other writes the
 * field and compares the whole message. Plain tests then cover the two-byte token and offsets at
 * and past byte 271, the last one. The tests share only constants, and each builds its own
 * messages.
 */
#include "shared/net_message.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace kelmar {
namespace {

using Bytes = std::vector<std::pair<std::size_t, std::uint8_t>>;

// Bytes not listed keep the value a default message gives them, which the cases need to be zero.
// The GameNumber case lists only 268 and 269, and 0x39 + 0x30 * 256 = 12345 holds only if 270 and
// 271 are zero. Offsets go straight into Bytes(), so they must lie in 0..271.
NetMessage WithBytes(const Bytes& bytes) {
  NetMessage message;
  for (auto [offset, value] : bytes) message.Bytes()[offset] = value;
  return message;
}

// One field: the wire bytes it occupies, the value they stand for, and how
// the field is read and written.
struct FieldCase {
  // Becomes the suffix of the test's name, so it must be unique in the table and use only
  // characters GoogleTest accepts there.
  const char* Name;
  Bytes Wire;
  // Wide enough for the largest field, so one table can serve every width; Write casts it down to
  // the field's own type.
  std::uint64_t Value;
  // The GameNumber readers go through uint32_t before widening. Without that step the top-bit case
  // would sign-extend to 0xFFFFFFFF80000001 and miss 0x80000001. The S32LE reader extends the sign
  // on purpose, to match the 64-bit form of -2.
  std::function<std::uint64_t(const NetMessage&)> Read;
  std::function<void(NetMessage&, std::uint64_t)> Write;
};

// Byte order differs by field, so most cases use unequal bytes that a swapped order would expose.
// At 236 the highest byte comes first: 1 at 238 and 0x10 at 239 give 256 + 16 = 272. At 268 the
// lowest comes first: 4, 3, 2, 1 give 0x01020304.
const FieldCase kFieldCases[] = {
    {"Code",
     {{3, 19}},
     19,
     [](const NetMessage& m) { return m.Code(); },
     [](NetMessage& m, std::uint64_t v) { m.SetCode(static_cast<std::uint8_t>(v)); }},
    {"SeatBit",
     {{6, 0x20}},
     0x20,
     [](const NetMessage& m) { return m.SeatBit(); },
     [](NetMessage& m, std::uint64_t v) { m.SetSeatBit(static_cast<std::uint8_t>(v)); }},
    {"SubCode",
     {{15, 2}},
     2,
     [](const NetMessage& m) { return m.SubCode(); },
     [](NetMessage& m, std::uint64_t v) { m.SetSubCode(static_cast<std::uint8_t>(v)); }},
    {"GameNumber",
     {{268, 0x39}, {269, 0x30}},
     12345,
     [](const NetMessage& m) { return static_cast<std::uint32_t>(m.GameNumber()); },
     [](NetMessage& m, std::uint64_t v) { m.SetGameNumber(static_cast<std::int32_t>(v)); }},
    {"GameNumberLowestFirst",
     {{268, 4}, {269, 3}, {270, 2}, {271, 1}},
     0x01020304,
     [](const NetMessage& m) { return static_cast<std::uint32_t>(m.GameNumber()); },
     [](NetMessage& m, std::uint64_t v) { m.SetGameNumber(static_cast<std::int32_t>(v)); }},
    // A top byte of 0x80 or more keeps its bit pattern.
    {"GameNumberTopBitSet",
     {{268, 1}, {271, 0x80}},
     0x80000001,
     [](const NetMessage& m) { return static_cast<std::uint32_t>(m.GameNumber()); },
     [](NetMessage& m, std::uint64_t v) { m.SetGameNumber(static_cast<std::int32_t>(v)); }},
    {"ChatKindHighestFirst",
     {{238, 1}, {239, 0x10}},
     272,
     [](const NetMessage& m) { return m.U32BE(236); },
     [](NetMessage& m, std::uint64_t v) { m.SetU32BE(236, static_cast<std::uint32_t>(v)); }},
    {"ChatKindFullWidth",
     {{236, 0x81}, {237, 2}, {238, 3}, {239, 4}},
     0x81020304,
     [](const NetMessage& m) { return m.U32BE(236); },
     [](NetMessage& m, std::uint64_t v) { m.SetU32BE(236, static_cast<std::uint32_t>(v)); }},
    {"PropSubCodeHighestFirst",
     {{8, 0x04}, {9, 0x08}},
     1032,
     [](const NetMessage& m) { return m.U16BE(8); },
     [](NetMessage& m, std::uint64_t v) { m.SetU16BE(8, static_cast<std::uint16_t>(v)); }},
    {"U16LE",
     {{100, 0x34}, {101, 0x12}},
     0x1234,
     [](const NetMessage& m) { return m.U16LE(100); },
     [](NetMessage& m, std::uint64_t v) { m.SetU16LE(100, static_cast<std::uint16_t>(v)); }},
    {"U32LE",
     {{152, 0x78}, {153, 0x56}, {154, 0x34}, {155, 0x12}},
     0x12345678,
     [](const NetMessage& m) { return m.U32LE(152); },
     [](NetMessage& m, std::uint64_t v) { m.SetU32LE(152, static_cast<std::uint32_t>(v)); }},
    {"S32LENegative",
     {{156, 0xFE}, {157, 0xFF}, {158, 0xFF}, {159, 0xFF}},
     static_cast<std::uint64_t>(-2),
     [](const NetMessage& m) { return static_cast<std::uint64_t>(std::int64_t{m.S32LE(156)}); },
     [](NetMessage& m, std::uint64_t v) { m.SetS32LE(156, static_cast<std::int32_t>(v)); }},
    {"U64LE",
     {{96, 8}, {97, 7}, {98, 6}, {99, 5}, {100, 4}, {101, 3}, {102, 2}, {103, 0x81}},
     0x8102030405060708,
     [](const NetMessage& m) { return m.U64LE(96); },
     [](NetMessage& m, std::uint64_t v) { m.SetU64LE(96, v); }},
    {"U64LEAtLastPlace",
     {{264, 1}, {271, 0xFF}},
     0xFF00000000000001,
     [](const NetMessage& m) { return m.U64LE(264); },
     [](NetMessage& m, std::uint64_t v) { m.SetU64LE(264, v); }},
};

class MessageFieldTest : public testing::TestWithParam<FieldCase> {};

TEST_P(MessageFieldTest, ReadsTheWireBytes) {
  const FieldCase& c = GetParam();
  EXPECT_EQ(c.Read(WithBytes(c.Wire)), c.Value);
}

// Writing must produce exactly the field's bytes and touch no other byte.
TEST_P(MessageFieldTest, WritesExactlyTheWireBytes) {
  const FieldCase& c = GetParam();
  NetMessage written;
  c.Write(written, c.Value);
  // Comparing whole messages also catches a setter that spills into a neighbour, which reading the
  // field back would not show.
  EXPECT_EQ(written, WithBytes(c.Wire));
}

INSTANTIATE_TEST_SUITE_P(Fields, MessageFieldTest, testing::ValuesIn(kFieldCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(NetMessageTest, ServerTokenIsBytes260And261) {
  NetMessage message;
  // The two elements differ, so storing them in swapped order would fail.
  message.SetServerToken({0xA1, 0xB2});
  EXPECT_EQ(message, WithBytes({{260, 0xA1}, {261, 0xB2}}));
  EXPECT_EQ(message.ServerToken(), (TokenBytes{0xA1, 0xB2}));
}

// The tests fill with a nonzero value, so a zero read past the end must come from the range check
// and not from the contents.
NetMessage Filled(std::uint8_t value) {
  NetMessage message;
  message.Bytes().fill(value);
  return message;
}

// Adding a field's width to an offset this large wraps round: kHuge - 3 + 8 is 4. A range check
// that computes offset plus width would wrongly accept it.
constexpr std::size_t kHuge = std::numeric_limits<std::size_t>::max();

// A field reaching past byte 271 reads as 0, even where part of it would lie
// inside the message.
TEST(NetMessageTest, ReadsPastTheEndGiveZero) {
  const NetMessage message = Filled(0xAB);
  struct Case {
    const char* Name;
    std::uint64_t Value;
  };
  // Several offsets miss by a single byte: U32LE(269) covers 269 to 272 and U64LE(265) covers 265
  // to 272.
  const Case cases[] = {
      {"U8(272)", message.U8(272)},          {"U16LE(271)", message.U16LE(271)},
      {"U32LE(269)", message.U32LE(269)},    {"S32LE(270)", std::uint64_t(message.S32LE(270))},
      {"U64LE(265)", message.U64LE(265)},    {"U16BE(271)", message.U16BE(271)},
      {"U32BE(271)", message.U32BE(271)},    {"U8(huge)", message.U8(kHuge)},
      {"U32LE(huge)", message.U32LE(kHuge)}, {"U64LE(huge-3)", message.U64LE(kHuge - 3)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.Value, 0u) << c.Name;
  // The last byte and the last full four-byte place, 268 to 271, must still read, so the range
  // check may not be too strict either.
  EXPECT_EQ(message.U8(271), 0xAB);
  EXPECT_EQ(message.U32LE(268), 0xABABABABu);
}

TEST(NetMessageTest, WritesPastTheEndChangeNothing) {
  const NetMessage before = Filled(0xAB);
  // Each write stores 0 over a 0xAB filling, so a partly applied write shows as a changed byte.
  const std::function<void(NetMessage&)> writes[] = {
      [](NetMessage& m) { m.SetU8(272, 0); },          [](NetMessage& m) { m.SetU16LE(271, 0); },
      [](NetMessage& m) { m.SetU32LE(269, 0); },       [](NetMessage& m) { m.SetS32LE(270, 0); },
      [](NetMessage& m) { m.SetU64LE(265, 0); },       [](NetMessage& m) { m.SetU16BE(271, 0); },
      [](NetMessage& m) { m.SetU32BE(270, 0); },       [](NetMessage& m) { m.SetU8(kHuge, 0); },
      [](NetMessage& m) { m.SetU64LE(kHuge - 3, 0); },
  };
  for (std::size_t i = 0; i < std::size(writes); ++i) {
    // A fresh copy for each write keeps one failure from spreading to the later indexes.
    NetMessage message = before;
    writes[i](message);
    EXPECT_EQ(message, before) << "write " << i;
  }
}

}  // namespace
}  // namespace kelmar
