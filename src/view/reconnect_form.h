#pragma once
// The reconnect form. It is never shown: its two timers drive the attempts,
// and its question, countdown and buttons only keep their state.
#include <functional>

#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/timer_control.h"

namespace kelmar {

class frmReconnect : public Form {
 public:
  // wire connects the load and the timers before the form is loaded.
  explicit frmReconnect(const std::function<void(frmReconnect&)>& wire = {});

  Label lbReconnect{*this};
  Label lbTime{*this};
  PictureBox pbReconnect{*this};
  PictureBox pbCancel{*this};
  TimerControl TimerReconnect{*this};  // 1 ms: hands over to TimerCount
  TimerControl TimerCount{*this};      // 3000 ms: one attempt a tick

  // Set while an attempt waits for the proxy inside a tick, so that a tick
  // falling into that wait starts no second attempt.
  bool AttemptUnderWay = false;
};

}  // namespace kelmar
