/*
 * Runs SendCommand against a client fixture and reads the results from the send ring, the send
 * timer and the messages the fixture records as sent. A chat message first has its text area
 * filled from the client's pending chat line or is kept as built, then receives the last server
 * token and joins the ring. Queuing also arms the send task, which later drains the ring in order.
 * The cases cover both chat paths, the empty line, the token and a full ring.
 */
#include "connection/connection.h"

#include <gtest/gtest.h>

#include <string>

#include "client_fixture.h"
#include "shared/text.h"

namespace kelmar {
namespace {

using SendCommandTest = ClientFixture;

NetMessage ChatMessage(std::uint32_t kind, bool phrase = false) {
  NetMessage msg = ChatOfKind(kind, phrase).Build();
  // What the caller left in the text area must not go out.
  for (std::size_t i = 16; i < 23; ++i) msg.SetU8(i, 0x41);
  // Byte 200 lies far behind a short text but inside the 200 bytes a full one fills, so it shows
  // whether the whole area is overwritten.
  msg.SetU8(200, 0xEE);
  return msg;
}

std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

struct ChatCase {
  const char* what;
  std::uint32_t kind;
  bool phrase;
  std::string chatLine;
  std::string expectedText;  // GBK bytes from byte 16 up to the zeros; unused when kept
  bool keptAsBuilt;          // the caller's bytes go out unchanged
};

TEST_F(SendCommandTest, TypedChatTakesThePendingLineOtherChatGoesAsBuilt) {
  Make(kDirectLine);
  client->Transport.ServerToken = {0x12, 0x34};
  const ChatCase cases[] = {
      {"two letters", 0, false, "ab", "ab", false},
      {"a long line is cut to 100 characters", 0, false, Repeat("x", 150), Repeat("x", 100), false},
      {"100 double-byte characters fill bytes 16 to 215", 0, false, Repeat("中", 100),
       Utf8ToGbk(Repeat("中", 100)), false},
      {"a kind beyond the signed range is typed text", 0x80000001u, false, "hi", "hi", false},
      {"a canned phrase", 0, true, "ab", "", true},
      {"a props notice of kind 272", 272, false, "ab", "", true},
      {"a props notice of kind 260", 260, false, "ab", "", true},
  };
  for (const ChatCase& c : cases) {
    SCOPED_TRACE(c.what);
    // PeekMessage reads the oldest message, so one left from the previous case would be checked
    // instead of this one.
    client->Transport.SendRing.Reset();
    client->Social.ChatLine = c.chatLine;
    NetMessage msg = ChatMessage(c.kind, c.phrase);
    // Copied before the call, because SendCommand writes into msg itself.
    const NetMessage asBuilt = msg;
    EXPECT_TRUE(SendCommand(*client, msg));
    NetMessage queued;
    ASSERT_TRUE(client->Transport.SendRing.PeekMessage(queued));
    EXPECT_EQ(queued.Bytes()[260], 0x12);
    EXPECT_EQ(queued.Bytes()[261], 0x34);
    if (c.keptAsBuilt) {
      NetMessage expected = asBuilt;
      expected.SetServerToken({0x12, 0x34});
      EXPECT_EQ(queued, expected);
      EXPECT_EQ(client->Social.ChatLine, c.chatLine);
      continue;
    }
    // Built without the filler, so bytes 0 to 15 must survive. For "ab" the text takes bytes 16
    // and 17, and zeros run from byte 18 to the end.
    NetMessage expected = ChatOfKind(c.kind).Build();
    for (std::size_t i = 0; i < c.expectedText.size(); ++i) {
      expected.SetU8(16 + i, static_cast<std::uint8_t>(c.expectedText[i]));
    }
    // Everything after the text is zero, the kind included; then the token.
    for (std::size_t i = 16 + c.expectedText.size(); i < kNetMessageSize; ++i) expected.SetU8(i, 0);
    expected.SetServerToken({0x12, 0x34});
    EXPECT_EQ(queued, expected);
    EXPECT_TRUE(client->Social.ChatLine.empty());
    EXPECT_EQ(msg, queued);  // the caller's message is changed in place
  }
}

TEST_F(SendCommandTest, AnEmptyChatLineQueuesNothingAndLeavesSendTaskAlone) {
  Make(kDirectLine);
  NetMessage msg = ChatMessage(0);
  EXPECT_FALSE(SendCommand(*client, msg));
  EXPECT_EQ(client->Transport.SendRing.Waiting(), 0u);
  EXPECT_FALSE(client->Connection.Timers[kSendTask].On);
}

TEST_F(SendCommandTest, EveryCommandCarriesTheLastTokenAndArmsSendTask) {
  Make(kDirectLine);
  client->Transport.ServerToken = {0xAB, 0xCD};
  // Off with a count of 5, so that both the switching on and the reset to 0 can be seen.
  client->Connection.Timers[kSendTask] = SoftTimer{false, 5};
  NetMessage msg;
  msg.SetCode(kKeepAliveMessage);
  msg.SetServerToken({1, 2});
  EXPECT_TRUE(SendCommand(*client, msg));
  EXPECT_EQ(msg.ServerToken(), (TokenBytes{0xAB, 0xCD}));
  EXPECT_TRUE(client->Connection.Timers[kSendTask].On);
  EXPECT_EQ(client->Connection.Timers[kSendTask].Counter, 0);
}

TEST_F(SendCommandTest, AFullQueueRefusesTheNewCommandAndKeepsWhatWaits) {
  StartLoggedIn();
  // A keep-alive message would otherwise join the recorded ones and upset the count and order
  // below.
  Form().TimerKeepAlive.Enabled = false;
  // The ring holds one byte less than 128 messages: 127 fit.
  constexpr int kOffered = 130;
  int queued = 0;
  for (int i = 0; i < kOffered; ++i) {
    NetMessage msg;
    msg.SetCode(kPropCommand);
    // The index serves as a serial number: messages 0 to 126 must go out in order, and the refused
    // 127 to 129 must not appear.
    msg.SetU16LE(100, static_cast<std::uint16_t>(i));
    queued += SendCommand(*client, msg) ? 1 : 0;
  }
  EXPECT_EQ(queued, 127);
  EXPECT_EQ(client->Transport.SendRing.Waiting(), 127 * kNetMessageSize);
  // 200 ticks leave room to spare for 127 messages; once the ring is empty the send task switches
  // itself off.
  loop.Advance(200 * kTickMs);
  const std::vector<NetMessage> sent = Sent();
  ASSERT_EQ(sent.size(), 127u);
  for (int i = 0; i < 127; ++i) EXPECT_EQ(sent[i].U16LE(100), i);
  EXPECT_FALSE(client->Connection.Timers[kSendTask].On);
}

}  // namespace
}  // namespace kelmar
