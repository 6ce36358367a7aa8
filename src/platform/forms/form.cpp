#include "platform/forms/form.h"

#include <algorithm>
#include <utility>

#include "platform/forms/control.h"
#include "platform/forms/forms.h"
#include "platform/forms/forms_host.h"
#include "platform/forms/timer_control.h"

namespace kelmar {

namespace {

FormsHost* HostOf(const Form& form) { return form.Owner() ? form.Owner()->Host() : nullptr; }

}  // namespace

Form::Form()
    : Visible(false, [this](const bool& was) { VisibleWritten(was); }),
      WindowState(kWindowNormal, [this](const int& old) { WindowStateWritten(old); }),
      TopMost(false,
              [this](const bool&) {
                if (FormsHost* host = HostOf(*this); host && !unloaded_) host->TopMostWritten(*this);
              }),
      Picture([this] {
        ClearPaintedImage();
        Touch();
      }) {}

Form::~Form() = default;

EventLoop* Form::Loop() const { return owner_ ? &owner_->Loop() : nullptr; }

void Form::Show() { Visible = true; }

void Form::Hide() { Visible = false; }

void Form::ZOrder(int position) {
  if (FormsHost* host = HostOf(*this); host && !unloaded_) host->FormZOrder(*this, position);
}

void Form::BeginSystemMove() {
  if (FormsHost* host = HostOf(*this); host && !unloaded_) host->SystemMove(*this);
}

void Form::VisibleWritten(bool wasVisible) {
  if (unloaded_ || wasVisible == Visible) return;
  Touch();
  if (FormsHost* host = HostOf(*this)) {
    if (Visible) {
      host->FormShown(*this);
    } else {
      host->FormHidden(*this);
    }
  }
  if (Visible && Activate) {
    Forms::DispatchScope scope(owner_);
    Activate();
  }
}

void Form::WindowStateWritten(int oldState) {
  if (unloaded_ || oldState == WindowState) return;
  Touch();
  if (FormsHost* host = HostOf(*this)) host->WindowStateChanged(*this);
  if (Resize) {
    Forms::DispatchScope scope(owner_);
    Resize();
  }
}

void Form::Register(Control& control) { controls_.push_back(&control); }

Form::Changes Form::TakeChanges() {
  Changes changes{std::exchange(ownChanged_, false), std::exchange(changed_, {})};
  for (Control* control : changes.Controls) control->marked_ = false;
  return changes;
}

void Form::Unregister(Control& control) {
  std::erase(controls_, &control);
  std::erase(changed_, &control);
  if (focused_ == &control) {
    focused_ = nullptr;
    if (FormsHost* host = HostOf(*this); host && !unloaded_) host->FocusChanged(*this, nullptr);
  }
}

void Form::Focus(Control* control) {
  if (focused_ == control) return;
  Control* previous = focused_;
  focused_ = control;
  Forms::DispatchScope scope(owner_);
  if (previous && previous->LostFocus) previous->LostFocus();
  if (control && control->GotFocus) control->GotFocus();
  if (FormsHost* host = HostOf(*this)) host->FocusChanged(*this, control);
}

void Form::Register(TimerControl& timer) { timers_.push_back(&timer); }

void Form::Unregister(TimerControl& timer) { std::erase(timers_, &timer); }

void Form::AttachTo(Forms& owner) {
  owner_ = &owner;
  for (TimerControl* timer : timers_) timer->Apply();
}

void Form::Detach() {
  unloaded_ = true;
  focused_ = nullptr;
  for (TimerControl* timer : timers_) timer->Stop();
}

}  // namespace kelmar
