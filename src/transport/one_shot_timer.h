#pragma once
// A timer on the program's event loop that fires once, then rests until it
// is started again. It lets go of its loop timer with its owner.
#include <cstdint>
#include <functional>

#include "platform/event_loop.h"

namespace kelmar {

class OneShotTimer {
 public:
  OneShotTimer() = default;
  OneShotTimer(const OneShotTimer&) = delete;
  OneShotTimer& operator=(const OneShotTimer&) = delete;
  ~OneShotTimer();

  // onDue runs once, ms from now; starting an armed timer starts it afresh.
  void Start(EventLoop& loop, std::uint32_t ms, std::function<void()> onDue);
  void Stop();
  bool Armed() const { return armed_; }

 private:
  void Fire();

  EventLoop* loop_ = nullptr;
  TimerId id_ = 0;
  bool armed_ = false;
  std::function<void()> onDue_;
};

}  // namespace kelmar
