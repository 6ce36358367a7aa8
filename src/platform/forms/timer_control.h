#pragma once
// The timer control: raises Timer every Interval milliseconds while Enabled,
// on the form's event loop. Writing Interval or Enabled starts the countdown
// again; an interval of 0 stops it. It stops for good when its form unloads.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/event_loop.h"
#include "platform/forms/notifying.h"

namespace kelmar {

class Form;

class TimerControl {
 public:
  explicit TimerControl(Form& form);
  TimerControl(const TimerControl&) = delete;
  TimerControl& operator=(const TimerControl&) = delete;
  ~TimerControl();

  std::string Name;
  Notifying<int> Interval;
  Notifying<bool> Enabled;
  std::function<void()> Timer;

  // Whether the timer runs: Enabled with an interval, its form loaded.
  bool Armed() const;
  // Every write of Interval or Enabled that leaves the timer running starts
  // its turns afresh: when (on the loop's TickCount) and how often that was.
  std::uint32_t ArmedAt() const { return armedAt_; }
  std::uint64_t Armings() const { return armings_; }
  // For a handler that knows when it next has work: the next turn comes ms
  // from now instead of at the interval, and the turns after it every ms,
  // until Interval or Enabled is written. Nothing while it does not run.
  void NextTurnIn(std::uint32_t ms);

 private:
  friend class Form;
  void Apply();
  void Stop();
  void Fire();

  Form& form_;
  EventLoop* loop_ = nullptr;
  TimerId id_ = -1;
  bool stopped_ = false;
  std::uint32_t armedAt_ = 0;
  std::uint64_t armings_ = 0;
};

}  // namespace kelmar
