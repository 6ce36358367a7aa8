#include "transport/one_shot_timer.h"

#include <utility>

namespace kelmar {

OneShotTimer::~OneShotTimer() {
  if (loop_) loop_->DestroyTimer(id_);
}

void OneShotTimer::Start(EventLoop& loop, std::uint32_t ms, std::function<void()> onDue) {
  if (loop_ != &loop) {
    if (loop_) loop_->DestroyTimer(id_);
    loop_ = &loop;
    id_ = loop.CreateTimer([this] { Fire(); });
  }
  onDue_ = std::move(onDue);
  armed_ = true;
  // An interval of 0 would mean "not running".
  loop.SetTimer(id_, ms > 0 ? ms : 1, true);
}

void OneShotTimer::Stop() {
  armed_ = false;
  if (loop_) loop_->SetTimer(id_, 0, false);
}

void OneShotTimer::Fire() {
  Stop();
  // The handler may start the timer again, which replaces onDue_.
  const std::function<void()> onDue = onDue_;
  if (onDue) onDue();
}

}  // namespace kelmar
