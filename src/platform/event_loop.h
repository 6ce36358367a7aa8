#pragma once
// The one event loop of the program. Timers, socket events, window messages
// and input all arrive through it. The host runs it on Qt's loop; tests use
// VirtualLoop, whose clock moves only when the test (or a DoEvents wait)
// moves it.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

namespace kelmar {

using TimerId = int;

// A reading of the local wall clock, as a calendar and a clock show it:
// Month 1-12, Day 1-31, Hour 0-23, Minute and Second 0-59.
struct LocalTime {
  int Year = 2000;
  int Month = 1;
  int Day = 1;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
};

// Thrown by VirtualLoop::End so a test can observe that the program ended.
struct ProgramEnded : std::runtime_error {
  explicit ProgramEnded(int code) : std::runtime_error("program ended"), Code(code) {}
  int Code;
};

class EventLoop {
 public:
  virtual ~EventLoop() = default;

  // Milliseconds on a monotonic clock (wraps like a 32-bit tick count).
  virtual std::uint32_t TickCount() = 0;
  // Seconds on the same monotonic clock, with fractions.
  virtual double Seconds() = 0;
  // The wall clock in local time. It may jump, so nothing is timed by it.
  virtual LocalTime WallClock() = 0;

  // A repeating timer: fires every interval ms while enabled. Every SetTimer
  // that leaves it enabled restarts the countdown from now. A handler is
  // never re-entered by its own timer: a turn that comes due while the
  // handler still runs (inside a DoEvents) is skipped. An interval of 0 means
  // "not running". SetTimer and DestroyTimer may be called from any handler,
  // also the timer's own; unknown ids are ignored.
  virtual TimerId CreateTimer(std::function<void()> onTimer) = 0;
  virtual void SetTimer(TimerId id, std::uint32_t intervalMs, bool enabled) = 0;
  virtual void DestroyTimer(TimerId id) = 0;

  // Queue work to run from the loop, in the order posted (socket and window
  // events use this).
  virtual void Post(std::function<void()> work) = 0;

  // Runs whatever is pending now, including due timers. Re-entrant.
  virtual void DoEvents() = 0;
  // Blocks for ms milliseconds and runs nothing.
  virtual void Sleep(std::uint32_t ms) = 0;
  // Ends the process at once.
  [[noreturn]] virtual void End(int code = 0) = 0;

  // Someone who must know when the program's own code is about to run after
  // the loop let time pass (Awake), and when all of it has returned so that
  // time may pass again (AboutToWait). Only the outermost handler counts; a
  // wait inside a handler (DoEvents) lets time pass as the loop does.
  class Watcher {
   public:
    virtual ~Watcher() = default;
    virtual void Awake() = 0;
    virtual void AboutToWait() = 0;
  };
  void AddWatcher(Watcher& watcher) { watchers_.push_back(&watcher); }
  void RemoveWatcher(Watcher& watcher) { std::erase(watchers_, &watcher); }

  // Held around a handler of an event that reaches the program by another
  // way than the loop's timers and posted work (input, window messages).
  class HandlerScope {
   public:
    explicit HandlerScope(EventLoop& loop) : loop_(loop) {
      if (loop_.depth_++ == 0) loop_.TellAwake();
    }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
    ~HandlerScope() {
      if (--loop_.depth_ == 0) loop_.TellAboutToWait();
    }

   private:
    EventLoop& loop_;
  };

 protected:
  // Held by a wait that lets time pass from inside a handler, or from code
  // outside every handler: the handler stands still meanwhile.
  class WaitScope {
   public:
    explicit WaitScope(EventLoop& loop) : loop_(loop), depth_(loop.depth_) {
      loop_.depth_ = 0;
      loop_.TellAboutToWait();
    }
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;
    ~WaitScope() {
      loop_.depth_ = depth_;
      loop_.TellAwake();
    }

   private:
    EventLoop& loop_;
    int depth_;
  };

 private:
  void TellAwake() {
    const std::vector<Watcher*> watchers = watchers_;
    for (Watcher* w : watchers) {
      if (std::find(watchers_.begin(), watchers_.end(), w) != watchers_.end()) w->Awake();
    }
  }
  void TellAboutToWait() {
    const std::vector<Watcher*> watchers = watchers_;
    for (Watcher* w : watchers) {
      if (std::find(watchers_.begin(), watchers_.end(), w) != watchers_.end()) w->AboutToWait();
    }
  }

  std::vector<Watcher*> watchers_;
  int depth_ = 0;
};

}  // namespace kelmar
