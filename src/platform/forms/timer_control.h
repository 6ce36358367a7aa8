#pragma once
// The timer control: raises Timer every Interval milliseconds while Enabled,
// on the form's event loop. Writing Interval or Enabled starts the countdown
// again; an interval of 0 stops it. It stops for good when its form unloads.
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

 private:
  friend class Form;
  void Apply();
  void Stop();
  void Fire();

  Form& form_;
  EventLoop* loop_ = nullptr;
  TimerId id_ = -1;
  bool stopped_ = false;
};

}  // namespace kelmar
