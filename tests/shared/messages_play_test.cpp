/*
 * Pins the bytes of the messages that carry a hand from the deal through turns, plays and passes
 * to the result row. ExpectGolden compares the structs with the listed non-zero bytes in both
 * directions unless a case limits it to one. Cards take four bytes each, in the order value,
 * stands-for, suit bit, flag byte, but their first offset differs from message to message.
 */
#include <gtest/gtest.h>

#include <string>

#include "messages_golden.h"
#include "shared/messages/hand.h"
#include "shared/messages/result.h"

namespace kelmar {
namespace {

TEST(DealBytes, NineCardsAndGameNumber) {
  // The game number is signed, so a value with its top bit set needs the cast. It is sent lowest
  // byte first, which puts 0x01 at 268 and 0x80 at 271.
  msg::Deal deal{.SeatBit = 2, .GameNumber = static_cast<std::int32_t>(0x80000001)};
  deal.Cards[0] = {.Value = kAce, .SuitBit = kSpades};
  deal.Cards[8] = {.Value = 3, .StandsFor = 5, .SuitBit = kDiamonds, .FlagByte = 0x12};
  ExpectGolden<msg::Deal>({
      {"first and last card, a game number with its top bit set",
       deal,
       {{3, 1}, {6, 2}, {16, 14}, {18, 8}, {48, 3}, {49, 5}, {50, 1}, {51, 0x12}, {268, 0x01}, {271, 0x80}}},
  });
}

TEST(TurnBytes, CardsFromByte20AndSecondsAt255) {
  // An actor value with two bits set, 0x41, has to come through unchanged, as the message does not
  // reduce it to a single seat.
  msg::Turn played{.ActorSeatBit = 0x41,
                   .NextSeatBit = 0x08,
                   .TrickState = 9,
                   .PlayedCount = 2,
                   .PlayType = 2,
                   .Seconds = 25};
  played.Cards[0] = {.Value = 7, .SuitBit = kHearts};
  played.Cards[1] = {.Value = 7, .StandsFor = 9, .SuitBit = kClubs, .FlagByte = 0x10};
  // The count of 12 is neither cut to nine nor refused, so it does not tell how many cards the
  // message really holds. Card 8 starts at 20 + 4 * 8 = 52.
  msg::Turn overlong{.PlayedCount = 12};
  overlong.Cards[8] = {.Value = 3, .SuitBit = kDiamonds};
  ExpectGolden<msg::Turn>({
      {"two cards played; the seat bits as sent",
       played,
       {{3, 6},
        {6, 0x41},
        {11, 8},
        {15, 9},
        {17, 2},
        {18, 2},
        {20, 7},
        {22, 4},
        {24, 7},
        {25, 9},
        {26, 2},
        {27, 0x10},
        {255, 25}}},
      {"a count above nine is kept; the ninth card ends at byte 55",
       overlong,
       {{3, 6}, {17, 12}, {52, 3}, {54, 1}}},
      {"a pass", {.NextSeatBit = 1, .Seconds = 1}, {{3, 6}, {11, 1}, {255, 1}}},
  });
}

// The flags are one byte per card from 20 on, apart from the flag byte inside each card. Flags[1]
// is byte 21, while the second card's own flag byte is 39, the last of 36..39.
TEST(PlayCommandBytes, FlagsFrom20CardsFrom32) {
  msg::PlayCommand three{.SeatBit = 1, .Count = 3, .PlayType = 3, .Flags = {0, 5, 0}};
  three.Cards[0] = {.Value = 5, .SuitBit = kDiamonds};
  three.Cards[1] = {.Value = 5, .StandsFor = 5, .SuitBit = kClubs, .FlagByte = 0x15};
  three.Cards[2] = {.Value = 5, .SuitBit = kSpades};
  msg::PlayCommand nine{.Count = 9};
  nine.Flags[8] = 1;
  nine.Cards[8] = {.Value = kAce, .SuitBit = kHearts, .FlagByte = 0x01};
  ExpectGolden<msg::PlayCommand>({
      {"three cards",
       three,
       {{3, 7},
        {6, 1},
        {15, 2},
        {17, 3},
        {18, 3},
        {21, 5},
        {32, 5},
        {34, 1},
        {36, 5},
        {37, 5},
        {38, 2},
        {39, 0x15},
        {40, 5},
        {42, 8}}},
      {"the ninth flag at 28, the ninth card at 64..67",
       nine,
       {{3, 7}, {15, 2}, {17, 9}, {28, 1}, {64, 14}, {66, 4}, {67, 1}}},
  });
}

// A pass shares code 7 with the play command, and byte 15 tells them apart: 1 for a pass, 2 for a
// play.
TEST(PassBytes, SubCode1) {
  ExpectGolden<msg::Pass>({{"pass", {.SeatBit = 0x20}, {{3, 7}, {6, 0x20}, {15, 1}}}});
}

// The row mixes byte orders. The stake 0x01020304 is written 1, 2, 3, 4 at 8..11, but the amounts
// go lowest byte first: the final amount covers 67..74, with 0x01 at 67 and 0x80 at 74.
TEST(HandResultRowBytes, EveryField) {
  msg::HandResultRow row{
      .SeatBit = 4,
      .BaseStake = 0x01020304,
      .CoinKind = 1,
      .CardsLeft = 2,
      .Place = 3,
      .TotalSign = 1,
      .TotalAmount = 0x0100,
      .FinalSign = 2,
      .FinalAmount = 0x8000000000000001,
      .LevelNumber = 40,
      .HandOutcome = 1,
      .RoundOutcome = 3,
      .Subtotal = 5,
      .CoinCap = 1,
      .ResultText = "中",
  };
  row.LeftCards[0] = {.Value = kAce, .SuitBit = kSpades};
  row.LeftCards[1] = {.Value = kSmallJoker, .SuitBit = kDiamonds};
  const std::string a19(19, 'a');
  ExpectGolden<msg::HandResultRow>({
      // The stake highest byte first, a sign byte that is neither sign and
      // an amount with its top bit set kept as sent.
      {"every field", row, {{3, 9},  {6, 4},   {8, 1},     {9, 2},     {10, 3},  {11, 4}, {15, 1},
                            {16, 2}, {20, 14}, {22, 8},    {24, 17},   {26, 1},  {56, 3}, {57, 1},
                            {59, 1}, {66, 2},  {67, 1},    {74, 0x80}, {75, 40}, {76, 1}, {77, 3},
                            {79, 5}, {87, 1},  {96, 0xD6}, {97, 0xD0}}},
      {"a character that starts at byte 115 ends at 116",
       {.ResultText = a19 + "中"},
       WireBytes{{3, 9}} + Chars(96, a19) + WireBytes{{115, 0xD6}, {116, 0xD0}},
       Way::ParseOnly},
      {"written, only whole characters inside the 20 bytes",
       {.ResultText = a19 + "中"},
       WireBytes{{3, 9}} + Chars(96, a19),
       Way::BuildOnly},
  });
}

}  // namespace
}  // namespace kelmar
