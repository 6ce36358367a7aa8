/*
 * Names the form and its controls, sets up both timers and hands the form to wire last.
 */
#include "view/reconnect_form.h"

#include "platform/forms/constants.h"

namespace kelmar {

namespace {

constexpr int kCountInterval = 3000;

void DesignTimer(TimerControl& timer, const char* name, int interval) {
  timer.Name = name;
  // Both timers are set up stopped, so building the form alone starts no attempt; whoever wants
  // one must enable a timer.
  timer.Enabled = false;
  timer.Interval = interval;
}

}  // namespace

frmReconnect::frmReconnect(const std::function<void(frmReconnect&)>& wire) {
  Name = "frmReconnect";
  ScaleMode = kScalePixels;
  lbReconnect.Name = "lbReconnect";
  lbTime.Name = "lbTime";
  pbReconnect.Name = "pbReconnect";
  pbCancel.Name = "pbCancel";
  DesignTimer(TimerReconnect, "TimerReconnect", 1);
  DesignTimer(TimerCount, "TimerCount", kCountInterval);
  if (wire) wire(*this);
}

}  // namespace kelmar
