#pragma once
// The event loop of the tests. Its clock stands still until the test calls
// Advance, or until a DoEvents call finds nothing to run: then the clock
// moves on to the next timer that could fire, but by kIdleStepMs at most,
// so a loop of DoEvents waiting for some state always sees time pass, and
// a wait ends near its own limit whatever timers are armed further off. Work posted at an instant runs before the timers due at it; timers
// due at the same instant fire in the order they were created.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/event_loop.h"

namespace kelmar {

class VirtualLoop final : public EventLoop {
 public:
  static constexpr std::uint32_t kIdleStepMs = 10;

  // startMs lets a test start the clock anywhere, e.g. just before the
  // 32-bit tick count wraps.
  explicit VirtualLoop(std::uint64_t startMs = 0) : now_(startMs) {}

  std::uint32_t TickCount() override { return static_cast<std::uint32_t>(now_); }
  double Seconds() override { return static_cast<double>(now_) / 1000.0; }
  // The wall clock stands where the test sets it; the virtual time moving
  // does not move it.
  LocalTime WallClock() override { return wallClock_; }
  void SetWallClock(const LocalTime& time) { wallClock_ = time; }

  TimerId CreateTimer(std::function<void()> onTimer) override;
  void SetTimer(TimerId id, std::uint32_t intervalMs, bool enabled) override;
  void DestroyTimer(TimerId id) override;
  void Post(std::function<void()> work) override;
  void DoEvents() override;
  void Sleep(std::uint32_t ms) override { now_ += ms; }
  [[noreturn]] void End(int code = 0) override { throw ProgramEnded(code); }

  // Moves the clock on by ms, running the posted work and firing every timer
  // on the way, each at its own due time. Advance(0) runs what is due now.
  void Advance(std::uint64_t ms);

  std::uint64_t Now() const { return now_; }
  // Posted work not yet run.
  std::size_t PendingCount() const { return posted_.size(); }

 private:
  struct Timer {
    std::shared_ptr<std::function<void()>> OnTimer;
    std::uint32_t Interval = 0;
    bool Enabled = false;
    std::uint64_t Due = 0;
    bool Running = false;
  };
  struct Work {
    std::uint64_t Seq;
    std::function<void()> Run;
  };

  // The timer that fires next among those not running, if it is due by limit.
  std::optional<TimerId> NextDue(std::uint64_t limit) const;
  void RunFrontWork();
  void Fire(TimerId id);
  // Fires each timer due now once; true when any fired.
  bool FireDueTimers();

  std::uint64_t now_;
  LocalTime wallClock_;
  TimerId nextId_ = 1;
  std::map<TimerId, Timer> timers_;
  std::deque<Work> posted_;
  std::uint64_t nextSeq_ = 0;
};

}  // namespace kelmar
