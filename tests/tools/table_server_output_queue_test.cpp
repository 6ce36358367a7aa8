/*
 * Checks how OutputQueue turns pushed messages into timed writes: split into pieces, joined into a
 * burst, spaced as a stream or mixed with garbage bytes. Drain empties the queue into a list of
 * writes, and the tests compare their sizes and times, then their joined bytes with the messages
 * pushed. No clock is involved, since times are plain numbers passed to the push calls.
 */
#include <gtest/gtest.h>

#include "table-server/output_queue.h"

namespace kelmar {
namespace {

// The code is repeated in byte 271, the last of the 272, so a lost or swapped tail shows up as
// well as a wrong start.
NetMessage Numbered(std::uint8_t code) {
  NetMessage message;
  message.SetCode(code);
  message.SetU8(271, code);
  return message;
}

// One chunk taken from the queue in a single step, with the time it was due.
struct Write {
  std::int64_t AtMs;
  std::vector<std::uint8_t> Bytes;
};

// Writes every chunk as soon as it is due, as a link that never blocks would.
std::vector<Write> Drain(OutputQueue& queue) {
  std::vector<Write> writes;
  // The guard ends the loop if the queue never runs dry. A burst still being collected counts as
  // empty, so its messages are not drained.
  for (int guard = 0; guard < 1000 && !queue.Empty(); ++guard) {
    const std::int64_t at = *queue.NextDue();
    const auto front = queue.Front();
    // The bytes are copied before Consume moves the queue on, because front is only a view.
    writes.push_back({at, std::vector<std::uint8_t>(front.begin(), front.end())});
    queue.Consume(front.size());
  }
  return writes;
}

// Drops the write boundaries, so the byte stream can be compared however it was cut.
std::vector<std::uint8_t> Joined(const std::vector<Write>& writes) {
  std::vector<std::uint8_t> all;
  for (const Write& w : writes) all.insert(all.end(), w.Bytes.begin(), w.Bytes.end());
  return all;
}

std::vector<std::uint8_t> Concat(std::initializer_list<NetMessage> messages) {
  std::vector<std::uint8_t> all;
  for (const NetMessage& m : messages) all.insert(all.end(), m.Bytes().begin(), m.Bytes().end());
  return all;
}

TEST(TableServerOutput, ASplitMessageLeavesInPiecesInOrderAndTheNextWaitsBehindIt) {
  OutputQueue queue;
  queue.SplitNext(100);
  // Push returns a note on what was done to the message, or an empty string for a plain one. 272
  // bytes in pieces of 100 give 100 + 100 + 72.
  EXPECT_EQ(queue.Push(Numbered(1), 1000), "split 100");
  EXPECT_EQ(queue.Push(Numbered(2), 1000), "");
  const std::vector<Write> writes = Drain(queue);
  ASSERT_EQ(writes.size(), 4u);
  EXPECT_EQ(writes[0].Bytes.size(), 100u);
  EXPECT_EQ(writes[1].Bytes.size(), 100u);
  EXPECT_EQ(writes[2].Bytes.size(), 72u);
  EXPECT_EQ(writes[3].Bytes.size(), 272u) << "only the next message is split";
  for (std::size_t i = 1; i < writes.size(); ++i) EXPECT_GE(writes[i].AtMs, writes[i - 1].AtMs);
  // Neighbouring pieces may share a due time, but the last must be later than the first.
  EXPECT_GT(writes[2].AtMs, writes[0].AtMs);
  EXPECT_EQ(Joined(writes), Concat({Numbered(1), Numbered(2)}));
}

TEST(TableServerOutput, ABurstIsOneWriteAndGarbageKeepsItsPlace) {
  OutputQueue queue;
  queue.BurstNext(3);
  queue.Push(Numbered(1), 0);
  queue.Push(Numbered(2), 0);
  EXPECT_TRUE(queue.Empty()) << "held until the burst is complete";
  EXPECT_TRUE(queue.BurstPending());
  // Only two of the three burst messages have come. Garbage ends the burst early, and message 3
  // then leaves by itself instead of completing it.
  queue.PushGarbage(5, 0);
  queue.Push(Numbered(3), 0);
  const std::vector<Write> writes = Drain(queue);
  ASSERT_EQ(writes.size(), 3u);
  EXPECT_EQ(writes[0].Bytes, Concat({Numbered(1), Numbered(2)})) << "garbage flushes the short burst first";
  EXPECT_EQ(writes[1].Bytes, std::vector<std::uint8_t>(5, OutputQueue::kGarbageByte));
  EXPECT_EQ(writes[2].Bytes, Concat({Numbered(3)}));

  // Two messages fill this burst, so 4 and 5 share a write and 6 gets its own.
  queue.BurstNext(2);
  queue.Push(Numbered(4), 0);
  queue.Push(Numbered(5), 0);
  queue.Push(Numbered(6), 0);
  const std::vector<Write> second = Drain(queue);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[0].Bytes, Concat({Numbered(4), Numbered(5)}));
}

TEST(TableServerOutput, AStreamLeavesOneWholeMessageAWriteAtItsPace) {
  OutputQueue queue;
  // The split request does not touch messages pushed with PushAfter: each one below still leaves
  // as a whole.
  queue.SplitNext(100);
  queue.PushAfter(Numbered(1), 1000, 0);
  queue.PushAfter(Numbered(2), 1000, 20);
  queue.PushAfter(Numbered(3), 1000, 20);
  const std::vector<Write> writes = Drain(queue);
  ASSERT_EQ(writes.size(), 3u);
  for (std::size_t i = 0; i < writes.size(); ++i) {
    // The delay counts from the message before, not from the push time: 1000, 1020, 1040.
    EXPECT_EQ(writes[i].AtMs, 1000 + 20 * static_cast<std::int64_t>(i));
    EXPECT_EQ(writes[i].Bytes.size(), kNetMessageSize);
  }
  EXPECT_EQ(Joined(writes), Concat({Numbered(1), Numbered(2), Numbered(3)}));
}

TEST(TableServerOutput, APartialWriteResumesWhereItStopped) {
  OutputQueue queue;
  queue.Push(Numbered(7), 0);
  queue.Consume(10);
  // 272 - 10 = 262 bytes remain, starting at byte 10 of the message.
  ASSERT_EQ(queue.Front().size(), 262u);
  EXPECT_EQ(queue.Front()[0], Numbered(7).Bytes()[10]);
  // Clear also drops a message that is already partly written.
  queue.Clear();
  EXPECT_TRUE(queue.Empty());
}

}  // namespace
}  // namespace kelmar
