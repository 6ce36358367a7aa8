/*
 * Pins the byte layout of the messages for login, reconnecting, keep-alive and table state. Each
 * test hands values and expected non-zero bytes to ExpectGolden, which parses the bytes, builds
 * the values, or does both, as the case's direction says. Bytes not listed are expected to be
 * zero, so a build that sets an extra byte fails too. Cases run one way where building loses
 * something or where different bytes read as the same values.
 */
#include <gtest/gtest.h>

#include <string>

#include "messages_golden.h"
#include "shared/messages/login.h"
#include "shared/messages/table.h"

namespace kelmar {
namespace {

// The name starts at 16 and the ticket at 32, with no terminator forced between them. A
// 20-character name covers 16..35, so the ticket "XY" replaces "qr" at 32 and 33 and leaves "st"
// behind. Reading that message gives the ticket "XYst", which is why this example is split into a
// build case and a parse case.
TEST(LoginMessageBytes, NameAndTicketWithoutTerminators) {
  const std::string name16 = "abcdefghijklmnop";
  ExpectGolden<msg::Login>({
      {"short name and ticket",
       {.Name = "ab", .Ticket = "xyz"},
       WireBytes{{3, 18}, {14, 1}} + Chars(16, "ab") + Chars(32, "xyz")},
      {"a name of 16 fills its bytes",
       {.Name = name16, .Ticket = "t"},
       WireBytes{{3, 18}, {14, 1}} + Chars(16, name16) + Chars(32, "t")},
      // The ticket overwrites the name's 17th and 18th characters; the rest
      // of the name stays behind it.
      {"a longer name is overwritten by the ticket",
       {.Name = name16 + "qrst", .Ticket = "XY"},
       WireBytes{{3, 18}, {14, 1}} + Chars(16, name16) + Chars(32, "XYst"),
       Way::BuildOnly},
      {"read back: the name's 16 bytes, the ticket up to its zero",
       {.Name = name16, .Ticket = "XYst"},
       WireBytes{{3, 18}, {14, 1}} + Chars(16, name16) + Chars(32, "XYst"),
       Way::ParseOnly},
      {"a ticket of 240 ends at the message's last byte",
       {.Name = "n", .Ticket = std::string(240, 'T')},
       WireBytes{{3, 18}, {14, 1}, {16, 'n'}} + Repeat(32, 240, 'T')},
  });
}

// Byte 10 holds the limit plus one: 3 goes out as 4, -1 as 0, and 254 is the most a byte can
// carry. The address cases leave the limit at its default and still expect a 1 there.
TEST(LoginReplyBytes, TimeoutLimitSentOneHigher) {
  const std::string page(100, 'p');
  ExpectGolden<msg::LoginReply>({
      {"accepted",
       {.Result = 1, .TurnSeconds = 20, .TimeoutLimit = 3, .AdPageUrl = "http://a/"},
       WireBytes{{3, 18}, {10, 4}, {11, 20}, {15, 1}} + Chars(16, "http://a/")},
      {"byte 10 of 0 is a limit of -1", {.Result = 2, .TimeoutLimit = -1}, {{3, 18}, {15, 2}}},
      {"the highest limit", {.TimeoutLimit = 254}, {{3, 18}, {10, 255}}},
      {"an address of 100 without a zero is taken whole, byte 116 is not",
       {.AdPageUrl = page},
       WireBytes{{3, 18}, {10, 1}} + Chars(16, page) + WireBytes{{116, 'x'}},
       Way::ParseOnly},
      {"a longer address is cut to 100",
       {.AdPageUrl = page + "q"},
       WireBytes{{3, 18}, {10, 1}} + Chars(16, page),
       Way::BuildOnly},
  });
}

TEST(KeepAliveBytes, SeatBitOnly) {
  ExpectGolden<msg::KeepAlive>({{"seat 2", {.SeatBit = 4}, {{3, 24}, {6, 4}}}});
}

TEST(ReconnectBytes, LoginWithTokenAndGameNumber) {
  ExpectGolden<msg::Reconnect>({
      {"a negative game number keeps its bytes",
       {.Credentials = {.Name = "ab", .Ticket = "xy"}, .Token = {0x12, 0xAB}, .GameNumber = -2},
       WireBytes{{3, 28}, {14, 1}} + Chars(16, "ab") + Chars(32, "xy") +
           WireBytes{{260, 0x12}, {261, 0xAB}, {268, 0xFE}, {269, 0xFF}, {270, 0xFF}, {271, 0xFF}}},
  });
}

TEST(ReconnectReplyBytes, ResultInByte15) {
  ExpectGolden<msg::ReconnectReply>({
      {"accepted", {.Result = 1}, {{3, 29}, {15, 1}}},
      {"refused", {.Result = 2}, {{3, 29}, {15, 2}}},
  });
}

// Byte 15 is the kind and decides how the others are read: byte 11 belongs to the shuffle flags in
// kind 0 but holds a seat mask in kind 3. A field of another kind keeps its default, even when its
// byte is set.
TEST(TableStatusBytes, EachKindItsOwnFields) {
  ExpectGolden<msg::TableStatus>({
      {"start information",
       {.Kind = 0, .ShuffleRoom = true, .ShowShuffle = true, .WealthMultiple = 100, .RoundFinished = 1},
       {{3, 16}, {11, 1}, {13, 1}, {16, 100}, {26, 1}}},
      {"out of coins",
       {.Kind = 3, .OutOfCoinsSeats = 0x05, .ChangeRoomSeats = 0x04},
       {{3, 16}, {6, 0x05}, {11, 0x04}, {15, 3}}},
      // A multiple with its top bit set is no count; the round byte is
      // kept for the handler to ignore.
      {"start information: top bit of the multiple, other round value",
       {.Kind = 0, .WealthMultiple = 0x7FFFFFFF, .RoundFinished = 7},
       {{3, 16}, {6, 0x20}, {11, 2}, {19, 0x80}, {26, 7}},
       Way::ParseOnly},
      {"out of coins reads no start fields",
       {.Kind = 4, .OutOfCoinsSeats = 0x01},
       {{3, 16}, {6, 0x01}, {13, 1}, {15, 4}, {16, 9}, {26, 1}},
       Way::ParseOnly},
  });
}

// The reason's field is 16..215, and its text travels as GBK. After 199 single-byte characters, a
// double-byte one starts at 215. The reader takes its second half from 216, while the writer drops
// the whole character.
TEST(TableClosedBytes, ReasonMayTakeByte216) {
  const std::string a199(199, 'a');
  ExpectGolden<msg::TableClosed>({
      {"GBK text", {.Reason = "中a"}, {{3, 22}, {16, 0xD6}, {17, 0xD0}, {18, 'a'}}},
      {"200 single-byte characters without a zero",
       {.Reason = std::string(200, 'r')},
       WireBytes{{3, 22}} + Repeat(16, 200, 'r') + WireBytes{{216, 'z'}},
       Way::ParseOnly},
      {"a character that starts at byte 215 ends at 216",
       {.Reason = a199 + "中"},
       WireBytes{{3, 22}} + Chars(16, a199) + WireBytes{{215, 0xD6}, {216, 0xD0}},
       Way::ParseOnly},
      {"written, only whole characters inside the field",
       {.Reason = a199 + "中"},
       WireBytes{{3, 22}} + Chars(16, a199),
       Way::BuildOnly},
  });
}

}  // namespace
}  // namespace kelmar
