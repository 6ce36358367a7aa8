/*
 * Checks the byte form in which window messages and their answers travel, and the choice of folder
 * for the endpoints. A message is encoded to a fixed 16 bytes and an answer to 4, and decoding
 * must restore the values or refuse input of another length or with an unknown kind.
 */
#include "platform/window_endpoint_wire.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelmar {
namespace {

TEST(WindowEndpointFolder, RuntimeDirOrPrivateTmpFolder) {
  EXPECT_EQ(WindowEndpointFolder("/run/user/1000", 1000), "/run/user/1000/kelmar-windows");
  EXPECT_EQ(WindowEndpointFolder("/run/user/1000/", 1000), "/run/user/1000/kelmar-windows");
  // The number becomes part of the name only under /tmp, which a machine's users share; there it
  // keeps their folders apart.
  EXPECT_EQ(WindowEndpointFolder("", 1234), "/tmp/kelmar-windows-1234");
}

TEST(WindowMessageWire, LowestByteFirst) {
  WindowMessage sent{WindowMessageKind::Sent, WM_SYSCOMMAND, SC_RESTORE, 0x01020304, 0};
  auto bytes = EncodeWindowMessage(sent);
  // Four 32-bit fields in the order kind, message, WParam, LParam. SC_RESTORE is 0xF120 and so
  // appears as 20 F1 0 0.
  const std::array<std::uint8_t, 16> kExpected = {1, 0, 0, 0, 0x12, 0x01, 0, 0, 0x20, 0xF1, 0, 0, 4, 3, 2, 1};
  EXPECT_EQ(bytes, kExpected);
  EXPECT_EQ(EncodeWindowAnswer(-2), (std::array<std::uint8_t, 4>{0xFE, 0xFF, 0xFF, 0xFF}));
}

TEST(WindowMessageWire, RoundTrip) {
  const WindowMessage kMessages[] = {
      {WindowMessageKind::Posted, LobbyMsgConnected, 0, 0, 0},
      {WindowMessageKind::Sent, WM_SYSCOMMAND, SC_MINIMIZE, 0, 0},
      {WindowMessageKind::Posted, 0xFFFFFFFF, 0x80000000, 0xFFFFFFFF, 0},
  };
  for (const WindowMessage& m : kMessages) {
    auto bytes = EncodeWindowMessage(m);
    auto back = DecodeWindowMessage(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Kind, m.Kind);
    EXPECT_EQ(back->Msg, m.Msg);
    EXPECT_EQ(back->WParam, m.WParam);
    EXPECT_EQ(back->LParam, m.LParam);
    EXPECT_EQ(back->SenderPid, 0) << "the pid never comes from the wire";
  }
  for (std::int32_t answer : {0, 1, -1, INT32_MIN, INT32_MAX}) {
    auto bytes = EncodeWindowAnswer(answer);
    EXPECT_EQ(DecodeWindowAnswer(bytes), answer);
  }
}

TEST(WindowMessageWire, RejectsMalformedMessages) {
  auto good = EncodeWindowMessage({WindowMessageKind::Posted, LobbyMsgIdle, 0, 0, 0});
  std::vector<std::uint8_t> shortMessage(good.begin(), good.end() - 1);
  std::vector<std::uint8_t> longMessage(good.begin(), good.end());
  longMessage.push_back(0);
  auto unknownKind = good;
  unknownKind[0] = 2;
  auto highKind = good;
  // Sets the top byte of the kind field. A decoder that looked at the first byte alone would take
  // this for a valid message.
  highKind[3] = 1;

  EXPECT_FALSE(DecodeWindowMessage(shortMessage));
  EXPECT_FALSE(DecodeWindowMessage(longMessage));
  EXPECT_FALSE(DecodeWindowMessage(unknownKind));
  EXPECT_FALSE(DecodeWindowMessage(highKind));
  EXPECT_FALSE(DecodeWindowAnswer(std::vector<std::uint8_t>{0, 0, 0}));
}

}  // namespace
}  // namespace kelmar
