/*
 * Pins the bytes of the messages about who sits at the table, who is ready or leaves, and how
 * coins change. Most tests go through ExpectGolden, which parses the listed bytes, builds the
 * values, or does both. Two further tests cover the arithmetic on coin amounts: giving them a
 * sign, and turning 64-bit counts into doubles.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "messages_golden.h"
#include "shared/messages/coins.h"
#include "shared/messages/fields.h"
#include "shared/messages/seating.h"

namespace kelmar {
namespace {

TEST(PlayerInfoBytes, EveryField) {
  // SeatBit and the lowest byte of TailNumber share byte 226. They agree here, 0x10 and 0x0310,
  // because otherwise this case could not pass in both directions.
  const msg::PlayerInfo full{
      .OwnSeatBit = 0x04,
      .Nickname = "张三",
      .FaceCode = "w3",
      .Sex = 1,
      .HomeArea = "中文",
      .Points = 0x0102,
      .Credit = 5,
      .Coins = 20000,
      .Extra1 = 1,
      .LevelText = "金币",
      .Extra2 = 2,
      .Extra3 = 3,
      .Extra4 = 4,
      .Logins = 7,
      .Disconnects = 1,
      .Wins = 0x0100,
      .Losses = 2,
      .Account = "bob",
      .Title = "文",
      .Ready = true,
      .ExtraText1 = "00",
      .ExtraText2 = "x9",
      .SeatBit = 0x10,
      .TailNumber = 0x0310,
      .WealthMultiple = 3,
      .PropsOff = true,
  };
  // Numbers go lowest byte first: the 20000 coins are 0x4E20, so 0x20 is at 96 and 0x4E at 97.
  // Wins of 0x0100 show up only at 161, since byte 160 is zero.
  const WireBytes fullBytes =
      WireBytes{{3, 20}, {6, 0x04}, {16, 0xD5}, {17, 0xC5}, {18, 0xC8}, {19, 0xFD}} + Chars(48, "w3") +
      WireBytes{{64, 1},     {72, 0xD6},  {73, 0xD0},  {74, 0xCE}, {75, 0xC4}, {80, 0x02},
                {81, 0x01},  {88, 5},     {96, 0x20},  {97, 0x4E}, {104, 1},   {112, 0xBD},
                {113, 0xF0}, {114, 0xB1}, {115, 0xD2}, {128, 2},   {136, 3},   {144, 4},
                {152, 7},    {156, 1},    {161, 1},    {164, 2}} +
      Chars(168, "bob") + WireBytes{{184, 0xCE}, {185, 0xC4}, {208, 1}} + Chars(210, "00") +
      Chars(218, "x9") + WireBytes{{226, 0x10}, {227, 0x03}, {234, 3}, {255, 1}};

  // In the overlap case the build gives 0x20 at 226 and 0x02 at 227, which would read back as a
  // tail number of 0x0220, so it runs one way. In the last case 17 double-byte characters need 34
  // bytes, and 16 of them fill the field exactly.
  ExpectGolden<msg::PlayerInfo>({
      {"every field", full, fullBytes},
      // The nickname's last byte is a lead byte without its second half;
      // counters and the multiple with their top bit set read as the
      // largest count; amounts keep all 64 bits; a ready byte other than 1
      // is not ready, any props byte but 0 switches props off.
      {"edges",
       {.Nickname = std::string(31, 'a'),
        .Coins = std::numeric_limits<std::uint64_t>::max(),
        .Logins = std::numeric_limits<std::int32_t>::max(),
        .WealthMultiple = std::numeric_limits<std::int32_t>::max(),
        .PropsOff = true},
       WireBytes{{3, 20}} + Repeat(16, 31, 'a') + WireBytes{{47, 0xD5}} + Repeat(96, 8, 0xFF) +
           Repeat(152, 4, 0xFF) + WireBytes{{208, 2}, {237, 0x80}, {255, 2}},
       Way::ParseOnly},
      {"the seat bit is written over the tail number's lowest byte",
       {.SeatBit = 0x20, .TailNumber = 0x0201},
       {{3, 20}, {226, 0x20}, {227, 0x02}},
       Way::BuildOnly},
      {"a nickname is cut to the whole characters of its 32 bytes",
       {.Nickname = Times(17, "中")},
       WireBytes{{3, 20}} + Pairs(16, 16, 0xD6, 0xD0),
       Way::BuildOnly},
  });
}

// With byte 8 set to 1, just the first byte of the name is sent one higher, so "abc" travels as
// "bbc". A 1 there shifts down to 0, which ends the name at once although an 'x' follows.
TEST(PlayerLeftBytes, ShiftedFirstByte) {
  ExpectGolden<msg::PlayerLeft>({
      {"plain name, quick countdown",
       {.Account = "bob", .QuickCountdown = true},
       WireBytes{{3, 21}, {11, 1}} + Chars(16, "bob")},
      {"byte 8 = 1: 0x62 stands for a",
       {.NameShifted = true, .Account = "abc"},
       WireBytes{{3, 21}, {8, 1}} + Chars(16, "bbc")},
      {"a first byte shifted down to 0 names nobody",
       {.NameShifted = true},
       {{3, 21}, {8, 1}, {16, 1}, {17, 'x'}},
       Way::ParseOnly},
      {"a first byte of 0 names nobody", {}, {{3, 21}, {16, 0}, {17, 'x'}}, Way::ParseOnly},
      {"the name ends with byte 31",
       {.Account = std::string(16, 'n')},
       WireBytes{{3, 21}} + Repeat(16, 16, 'n') + WireBytes{{32, 'x'}},
       Way::ParseOnly},
  });
}

TEST(PlayerReadyBytes, ReadyIsByte15Of1) {
  ExpectGolden<msg::PlayerReady>({
      {"ready", {.Ready = true, .Account = "bob"}, WireBytes{{3, 23}, {15, 1}} + Chars(16, "bob")},
      {"another value marks nobody", {.Account = "b"}, {{3, 23}, {15, 2}, {16, 'b'}}, Way::ParseOnly},
  });
}

// Both messages have code 16. Byte 15 is 1 for ready and 0 for leave, and a zero does not appear
// in the expected bytes.
TEST(ReadyAndLeaveBytes, SubCodeTellsThemApart) {
  ExpectGolden<msg::Ready>({{"ready", {.SeatBit = 8}, {{3, 16}, {6, 8}, {15, 1}}}});
  ExpectGolden<msg::Leave>({{"leave", {.SeatBit = 8}, {{3, 16}, {6, 8}}}});
}

// Byte 16 is the sign and the amount follows directly at 17..24, lowest byte first. The other
// player's message goes on with the account at 25.
TEST(CoinsBytes, SignByteAndAmount) {
  ExpectGolden<msg::OwnCoins>({
      {"taken away", {.TakenAway = true, .Amount = 0x0102}, {{3, 91}, {16, 1}, {17, 0x02}, {18, 0x01}}},
      {"any sign but 0 takes away",
       {.TakenAway = true, .Amount = 1},
       {{3, 91}, {16, 7}, {17, 1}},
       Way::ParseOnly},
      {"the amount's highest byte is 24", {.Amount = 0x8000000000000000}, {{3, 91}, {24, 0x80}}},
  });
  const std::string a16(16, 'a');
  ExpectGolden<msg::PlayerCoins>({
      {"added", {.Amount = 80, .Account = "bob"}, WireBytes{{3, 92}, {17, 80}} + Chars(25, "bob")},
      {"an account's character that starts at byte 41 ends at 42",
       {.Account = a16 + "中"},
       WireBytes{{3, 92}} + Chars(25, a16) + WireBytes{{41, 0xD6}, {42, 0xD0}},
       Way::ParseOnly},
  });
}

// The amount itself is unsigned, so the direction comes from TakenAway alone. The extra
// parentheses keep the macro from splitting its arguments at the commas inside the braces.
TEST(CoinsChange, SignedAmountAsTheTableAddsIt) {
  EXPECT_EQ((msg::OwnCoins{.Amount = 5}.Change()), 5.0);
  EXPECT_EQ((msg::OwnCoins{.TakenAway = true, .Amount = 5}.Change()), -5.0);
  EXPECT_EQ((msg::PlayerCoins{.TakenAway = true, .Amount = 300}.Change()), -300.0);
}

TEST(AmountAsDouble, WholeNumbersExactUpTo2To53) {
  struct Case {
    std::uint64_t Amount;
    double Value;
  };
  // A double has 53 significant bits, so above 2^53 neighbouring values are 2 apart and 2^53 + 1
  // falls halfway between two of them. The largest 64-bit count rounds up to 2^64, which no longer
  // fits the integer type.
  const Case cases[] = {
      {0, 0.0},
      {0x0102, 258.0},
      {9007199254740992ull, 9007199254740992.0},  // 2^53
      {9007199254740993ull, 9007199254740992.0},  // one more rounds to even
      {std::numeric_limits<std::uint64_t>::max(), 18446744073709551616.0},
  };
  for (const Case& c : cases) EXPECT_EQ(msg::AmountAsDouble(c.Amount), c.Value) << c.Amount;
}

}  // namespace
}  // namespace kelmar
