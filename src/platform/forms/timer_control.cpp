#include "platform/forms/timer_control.h"

#include <algorithm>

#include "platform/forms/form.h"
#include "platform/forms/forms.h"

namespace kelmar {

TimerControl::TimerControl(Form& form)
    : Interval(0, [this](const int&) { Apply(); }),
      Enabled(true, [this](const bool&) { Apply(); }),
      form_(form) {
  form_.Register(*this);
}

TimerControl::~TimerControl() {
  Stop();
  form_.Unregister(*this);
}

void TimerControl::Apply() {
  if (stopped_) return;
  // A form that is not loaded yet has no loop; Form::AttachTo applies the
  // state once it has.
  if (!loop_) loop_ = form_.Loop();
  if (!loop_) return;
  if (id_ < 0) id_ = loop_->CreateTimer([this] { Fire(); });
  const int interval = std::max(0, static_cast<int>(Interval));
  loop_->SetTimer(id_, static_cast<std::uint32_t>(interval), Enabled && interval > 0);
  if (Enabled && interval > 0) {
    armedAt_ = loop_->TickCount();
    ++armings_;
  }
}

bool TimerControl::Armed() const { return !stopped_ && loop_ && id_ >= 0 && Enabled && Interval > 0; }

void TimerControl::NextTurnIn(std::uint32_t ms) {
  if (!Armed()) return;
  loop_->SetTimer(id_, std::max<std::uint32_t>(ms, 1), true);
}

void TimerControl::Stop() {
  stopped_ = true;
  if (loop_ && id_ >= 0) loop_->DestroyTimer(id_);
  id_ = -1;
}

void TimerControl::Fire() {
  Forms::DispatchScope scope(form_.Owner());
  if (Timer) Timer();
}

}  // namespace kelmar
