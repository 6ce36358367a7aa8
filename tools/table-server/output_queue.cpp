/*
 * Keeps byte chunks in order, each with the earliest time it may be written. Push adds a message
 * to a running burst, cuts it into pieces or queues it whole; a writer then takes Front and
 * reports what it wrote to Consume. Bytes of a burst stay outside the queue until the burst is
 * full or flushed.
 */
#include "table-server/output_queue.h"

#include <algorithm>

namespace kelmar {

void OutputQueue::BurstNext(int count) {
  burstWanted_ = std::max(count, 0);
  burstCount_ = 0;
  burst_.clear();
}

// Due times never run backwards: at 100, with the last chunk due at 160, new bytes are due at 160.
std::int64_t OutputQueue::NextSlot(std::int64_t nowMs) const {
  return chunks_.empty() ? nowMs : std::max(nowMs, chunks_.back().DueMs);
}

void OutputQueue::Append(std::vector<std::uint8_t> bytes, std::int64_t dueMs) {
  if (bytes.empty()) return;
  chunks_.push_back(Chunk{std::move(bytes), 0, dueMs});
}

std::string OutputQueue::Push(const NetMessage& message, std::int64_t nowMs) {
  const auto& bytes = message.Bytes();
  // A burst comes before a split; a split asked for meanwhile waits for the first message after
  // the burst.
  if (burstWanted_ > 0) {
    burst_.insert(burst_.end(), bytes.begin(), bytes.end());
    ++burstCount_;
    const std::string note = "burst " + std::to_string(burstCount_) + "/" + std::to_string(burstWanted_);
    if (burstCount_ >= burstWanted_) FlushBurst(nowMs);
    return note;
  }
  if (splitSize_ > 0 && splitSize_ < bytes.size()) {
    const std::size_t size = splitSize_;
    splitSize_ = 0;
    // 70 bytes cut by 30 at time 0 on an empty queue give 30, 30 and 10 bytes, due at 0, 30 and
    // 60.
    std::int64_t due = NextSlot(nowMs);
    for (std::size_t first = 0; first < bytes.size(); first += size) {
      const std::size_t last = std::min(bytes.size(), first + size);
      Append(std::vector<std::uint8_t>(bytes.begin() + first, bytes.begin() + last), due);
      due += kPieceGapMs;
    }
    return "split " + std::to_string(size);
  }
  // The request is used up even by a message too short to cut.
  splitSize_ = 0;
  Append(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), NextSlot(nowMs));
  return "";
}

void OutputQueue::PushGarbage(std::size_t count, std::int64_t nowMs) {
  // Whatever waits in a burst was queued first and goes first.
  FlushBurst(nowMs);
  Append(std::vector<std::uint8_t>(count, kGarbageByte), NextSlot(nowMs));
}

void OutputQueue::PushAfter(const NetMessage& message, std::int64_t nowMs, std::int64_t gapMs) {
  FlushBurst(nowMs);
  const auto& bytes = message.Bytes();
  const std::int64_t due = chunks_.empty() ? nowMs + gapMs : NextSlot(nowMs) + gapMs;
  Append(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), due);
}

void OutputQueue::FlushBurst(std::int64_t nowMs) {
  if (!burst_.empty()) Append(std::move(burst_), NextSlot(nowMs));
  burst_.clear();
  burstWanted_ = 0;
  burstCount_ = 0;
}

std::optional<std::int64_t> OutputQueue::NextDue() const {
  if (chunks_.empty()) return std::nullopt;
  return chunks_.front().DueMs;
}

std::span<const std::uint8_t> OutputQueue::Front() const {
  if (chunks_.empty()) return {};
  const Chunk& chunk = chunks_.front();
  return std::span<const std::uint8_t>(chunk.Bytes).subspan(chunk.Written);
}

void OutputQueue::Consume(std::size_t count) {
  if (chunks_.empty()) return;
  Chunk& chunk = chunks_.front();
  // After a partial write the chunk stays in front and Front gives the remainder; the clamp keeps
  // its subspan in range.
  chunk.Written = std::min(chunk.Bytes.size(), chunk.Written + count);
  if (chunk.Written == chunk.Bytes.size()) chunks_.pop_front();
}

void OutputQueue::Clear() {
  chunks_.clear();
  burst_.clear();
  burstWanted_ = 0;
  burstCount_ = 0;
  splitSize_ = 0;
}

}  // namespace kelmar
