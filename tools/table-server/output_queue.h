#pragma once
// The bytes on their way to the client, in order. Normally each message is
// one write; a script can have the next message cut into pieces written some
// milliseconds apart, the next few messages joined into one write, or bytes
// that are no message put in between. Times are milliseconds of a monotonic
// clock, given by the caller.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "shared/net_message.h"

namespace kelmar {

class OutputQueue {
 public:
  // Long enough that the pieces leave as separate segments.
  static constexpr std::int64_t kPieceGapMs = 30;
  static constexpr std::uint8_t kGarbageByte = 0xFF;

  // The next message goes out in pieces of pieceSize bytes (0: whole).
  void SplitNext(std::size_t pieceSize) { splitSize_ = pieceSize; }
  // The next count messages go out in one write.
  void BurstNext(int count);

  // Queues a message; returns how it goes out, for the log ("" when whole).
  std::string Push(const NetMessage& message, std::int64_t nowMs);
  void PushGarbage(std::size_t count, std::int64_t nowMs);
  // Queues a message whole, gapMs after whatever is queued last (after now
  // when nothing is); split and burst do not apply.
  void PushAfter(const NetMessage& message, std::int64_t nowMs, std::int64_t gapMs);
  // A burst still short of its count goes out as it is: the caller does this
  // when nothing more is coming for a while.
  void FlushBurst(std::int64_t nowMs);
  bool BurstPending() const { return burstWanted_ > 0 && !burst_.empty(); }

  bool Empty() const { return chunks_.empty(); }
  // When the first chunk may be written.
  std::optional<std::int64_t> NextDue() const;
  bool Due(std::int64_t nowMs) const { return !chunks_.empty() && chunks_.front().DueMs <= nowMs; }
  // The unwritten bytes of the first chunk, to be written in one call.
  std::span<const std::uint8_t> Front() const;
  void Consume(std::size_t count);
  // The link is gone: nothing queued will be written.
  void Clear();

 private:
  struct Chunk {
    std::vector<std::uint8_t> Bytes;
    std::size_t Written = 0;
    std::int64_t DueMs = 0;
  };
  void Append(std::vector<std::uint8_t> bytes, std::int64_t dueMs);
  std::int64_t NextSlot(std::int64_t nowMs) const;

  std::deque<Chunk> chunks_;
  std::size_t splitSize_ = 0;
  int burstWanted_ = 0;
  int burstCount_ = 0;
  std::vector<std::uint8_t> burst_;
};

}  // namespace kelmar
