#include "support/virtual_loop.h"

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

namespace kelmar {

namespace {

// The first turn of a timer with this phase that lies after now.
std::uint64_t NextTurnAfter(std::uint64_t due, std::uint32_t interval, std::uint64_t now) {
  if (due > now) return due;
  const std::uint64_t missed = (now - due) / interval + 1;
  return due + missed * interval;
}

}  // namespace

TimerId VirtualLoop::CreateTimer(std::function<void()> onTimer) {
  const TimerId id = nextId_++;
  timers_[id].OnTimer = std::make_shared<std::function<void()>>(std::move(onTimer));
  return id;
}

void VirtualLoop::SetTimer(TimerId id, std::uint32_t intervalMs, bool enabled) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  Timer& t = it->second;
  t.Interval = intervalMs;
  t.Enabled = enabled;
  t.Due = now_ + intervalMs;
}

void VirtualLoop::DestroyTimer(TimerId id) { timers_.erase(id); }

void VirtualLoop::Post(std::function<void()> work) { posted_.push_back({nextSeq_++, std::move(work)}); }

std::optional<TimerId> VirtualLoop::NextDue(std::uint64_t limit) const {
  std::optional<TimerId> best;
  std::uint64_t bestDue = std::numeric_limits<std::uint64_t>::max();
  for (const auto& [id, t] : timers_) {
    if (!t.Enabled || t.Interval == 0 || t.Running) continue;
    // The map is ordered by id, so a strict comparison keeps creation order.
    if (t.Due < bestDue) {
      bestDue = t.Due;
      best = id;
    }
  }
  if (best && bestDue <= limit) return best;
  return std::nullopt;
}

void VirtualLoop::RunFrontWork() {
  std::function<void()> work = std::move(posted_.front().Run);
  posted_.pop_front();
  HandlerScope handler(*this);
  work();
}

void VirtualLoop::Fire(TimerId id) {
  Timer& t = timers_.at(id);
  t.Due = NextTurnAfter(t.Due, t.Interval, now_);
  t.Running = true;
  // Held here so that the handler may destroy its own timer.
  const std::shared_ptr<std::function<void()>> onTimer = t.OnTimer;

  struct Finish {
    VirtualLoop& loop;
    TimerId id;
    ~Finish() {
      auto it = loop.timers_.find(id);
      if (it == loop.timers_.end()) return;
      Timer& t = it->second;
      t.Running = false;
      // Turns that came due while the handler ran are skipped.
      if (t.Interval != 0) t.Due = NextTurnAfter(t.Due, t.Interval, loop.now_);
    }
  } finish{*this, id};

  HandlerScope handler(*this);
  if (*onTimer) (*onTimer)();
}

bool VirtualLoop::FireDueTimers() {
  // Once each: a handler that moves the clock must not make this call fire
  // its timer again and again.
  std::set<TimerId> fired;
  for (;;) {
    std::optional<TimerId> next;
    for (const auto& [id, t] : timers_) {
      if (!t.Enabled || t.Interval == 0 || t.Running || t.Due > now_ || fired.count(id)) continue;
      if (!next || t.Due < timers_.at(*next).Due) next = id;
    }
    if (!next) return !fired.empty();
    fired.insert(*next);
    Fire(*next);
  }
}

void VirtualLoop::DoEvents() {
  WaitScope wait(*this);
  // Work posted while this call runs waits for the next one, so work that
  // posts itself cannot hold the caller here.
  const std::uint64_t seqLimit = nextSeq_;
  bool ran = false;
  while (!posted_.empty() && posted_.front().Seq < seqLimit) {
    RunFrontWork();
    ran = true;
  }
  if (FireDueTimers()) ran = true;
  if (ran) return;

  const std::optional<TimerId> next = NextDue(std::numeric_limits<std::uint64_t>::max());
  // A wait sees time pass in steps no longer than kIdleStepMs, as a wait on
  // the real loop wakes and looks at its clock, however far the next timer.
  now_ = next ? std::max(now_, std::min(timers_.at(*next).Due, now_ + kIdleStepMs)) : now_ + kIdleStepMs;
  FireDueTimers();
}

void VirtualLoop::Advance(std::uint64_t ms) {
  // The test's own code counts as a handler: what it changed is seen before
  // time passes, and what time did is seen before it goes on.
  WaitScope wait(*this);
  const std::uint64_t target = now_ + ms;
  for (;;) {
    if (!posted_.empty()) {
      RunFrontWork();
      continue;
    }
    const std::optional<TimerId> next = NextDue(target);
    if (!next) break;
    now_ = std::max(now_, timers_.at(*next).Due);
    Fire(*next);
  }
  now_ = std::max(now_, target);
}

}  // namespace kelmar
