#include "shared/byte_ring.h"

#include <gtest/gtest.h>

#include <memory>

namespace kelmar {
namespace {

NetMessage Numbered(int n) {
  NetMessage message;
  for (std::size_t i = 0; i < kNetMessageSize; ++i) message.Bytes()[i] = static_cast<std::uint8_t>(n * 7 + i);
  return message;
}

class MessageRingTest : public testing::Test {
 protected:
  // Moves both indexes forward by whole messages, so tests can start from a
  // ring that has already been used.
  void Cycle(int messages) {
    NetMessage scratch;
    for (int i = 0; i < messages; ++i) {
      ASSERT_TRUE(ring.PutMessage(Numbered(i)));
      ASSERT_TRUE(ring.TakeMessage(scratch));
    }
  }

  void PutBytes(std::size_t count, std::uint8_t first = 0) {
    for (std::size_t i = 0; i < count; ++i) ASSERT_TRUE(ring.Put(static_cast<std::uint8_t>(first + i))) << i;
  }

  std::unique_ptr<MessageRing> owned = std::make_unique<MessageRing>();
  MessageRing& ring = *owned;
};

TEST_F(MessageRingTest, SplitMessageIsCutOnlyAfterTheSecondPiece) {
  const NetMessage sent = Numbered(5);
  NetMessage received = Numbered(99);
  for (std::size_t i = 0; i < 100; ++i) ASSERT_TRUE(ring.Put(sent.Bytes()[i]));
  EXPECT_FALSE(ring.TakeMessage(received));
  EXPECT_EQ(received, Numbered(99));
  EXPECT_EQ(ring.Waiting(), 100u);
  for (std::size_t i = 100; i < kNetMessageSize; ++i) ASSERT_TRUE(ring.Put(sent.Bytes()[i]));
  ASSERT_TRUE(ring.TakeMessage(received));
  EXPECT_EQ(received, sent);
  EXPECT_EQ(ring.Waiting(), 0u);
}

// The ring holds one byte less than its size: at any starting point 34815
// bytes fill it, and the next byte is refused with nothing lost.
TEST_F(MessageRingTest, FullAfter34815BytesFromAnyStart) {
  for (int used : {0, 1, 64, 127}) {
    SCOPED_TRACE(testing::Message() << used << " messages cycled");
    ring.Reset();
    Cycle(used);
    PutBytes(kMessageRingSize - 1, 3);
    EXPECT_EQ(ring.Waiting(), 34815u);
    EXPECT_EQ(ring.Free(), 0u);
    const auto write = ring.WriteIndex();
    EXPECT_FALSE(ring.Put(0xEE));
    EXPECT_EQ(ring.WriteIndex(), write);
    EXPECT_EQ(ring.Waiting(), 34815u);
    for (std::size_t k : {std::size_t{0}, std::size_t{1000}, kMessageRingSize - 2})
      EXPECT_EQ(ring.Peek(k), static_cast<std::uint8_t>(3 + k)) << k;
  }
}

TEST_F(MessageRingTest, WaitingCountsAcrossTheEnd) {
  Cycle(127);  // both indexes at 34544, 272 bytes before the end
  PutBytes(400);
  EXPECT_EQ(ring.WriteIndex(), 128u);
  EXPECT_EQ(ring.Waiting(), 400u);
  EXPECT_EQ(ring.Free(), 34815u - 400u);
  NetMessage message;
  ASSERT_TRUE(ring.TakeMessage(message));
  EXPECT_EQ(ring.ReadIndex(), 0u);
  EXPECT_EQ(ring.Waiting(), 128u);
  EXPECT_FALSE(ring.TakeMessage(message));
}

TEST_F(MessageRingTest, PutMessageIsRefusedWholeWithoutRoom) {
  // From indexes at 816, the filler leaves the write index at 815 - room,
  // once round the end of the ring.
  struct Case {
    std::size_t Room;
    std::size_t WriteBefore;
    bool Accepted;
    std::size_t FreeAfter;
    std::size_t WriteAfter;
  };
  for (const Case c :
       {Case{271, 544, false, 271, 544}, Case{272, 543, true, 0, 815}, Case{273, 542, true, 1, 814}}) {
    SCOPED_TRACE(testing::Message() << "room " << c.Room);
    ring.Reset();
    Cycle(3);
    PutBytes(kMessageRingSize - 1 - c.Room);
    ASSERT_EQ(ring.Free(), c.Room);
    ASSERT_EQ(ring.WriteIndex(), c.WriteBefore);
    EXPECT_EQ(ring.PutMessage(Numbered(1)), c.Accepted);
    EXPECT_EQ(ring.Free(), c.FreeAfter);
    EXPECT_EQ(ring.WriteIndex(), c.WriteAfter);
  }
}

// 127 whole messages fit; a 128th would make the ring read as empty.
TEST_F(MessageRingTest, HoldsAtMost127Messages) {
  for (int i = 0; i < 127; ++i) ASSERT_TRUE(ring.PutMessage(Numbered(i))) << i;
  EXPECT_FALSE(ring.PutMessage(Numbered(127)));
  NetMessage message;
  for (int i = 0; i < 127; ++i) {
    ASSERT_TRUE(ring.TakeMessage(message));
    EXPECT_EQ(message, Numbered(i)) << i;
  }
  EXPECT_FALSE(ring.TakeMessage(message));
}

TEST_F(MessageRingTest, PeekLeavesTheMessageQueued) {
  ASSERT_TRUE(ring.PutMessage(Numbered(1)));
  ASSERT_TRUE(ring.PutMessage(Numbered(2)));
  NetMessage message;
  ASSERT_TRUE(ring.PeekMessage(message));
  EXPECT_EQ(message, Numbered(1));
  ASSERT_TRUE(ring.TakeMessage(message));
  EXPECT_EQ(message, Numbered(1));
  ASSERT_TRUE(ring.TakeMessage(message));
  EXPECT_EQ(message, Numbered(2));
}

TEST_F(MessageRingTest, ResetEmptiesTheRing) {
  Cycle(5);
  PutBytes(300);
  ring.Reset();
  EXPECT_EQ(ring.Waiting(), 0u);
  EXPECT_EQ(ring.ReadIndex(), 0u);
  EXPECT_EQ(ring.WriteIndex(), 0u);
  EXPECT_EQ(ring.Peek(0), 0);
  NetMessage message;
  EXPECT_FALSE(ring.TakeMessage(message));
}

// 1024 is not a multiple of 272, so here a message does wrap past the end.
TEST(ProxyRingTest, MessageWrapsPastTheEnd) {
  ProxyRing ring;
  NetMessage message;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(ring.PutMessage(Numbered(i)));
    ASSERT_TRUE(ring.TakeMessage(message));
  }
  ASSERT_TRUE(ring.PutMessage(Numbered(7)));
  EXPECT_EQ(ring.WriteIndex(), (3u * 272u + 272u) % 1024u);
  EXPECT_EQ(ring.Waiting(), 272u);
  ASSERT_TRUE(ring.TakeMessage(message));
  EXPECT_EQ(message, Numbered(7));
  EXPECT_EQ(ring.Waiting(), 0u);
}

TEST(ProxyRingTest, FullAfter1023BytesAndPeekReadsFromTheStart) {
  ProxyRing ring;
  for (int i = 0; i < 1023; ++i) ASSERT_TRUE(ring.Put(static_cast<std::uint8_t>(i + 1))) << i;
  EXPECT_FALSE(ring.Put(0));
  EXPECT_EQ(ring.Peek(0), 1);
  EXPECT_EQ(ring.Peek(1), 2);
  EXPECT_EQ(ring.Peek(1023), 0);  // past what is waiting
}

}  // namespace
}  // namespace kelmar
