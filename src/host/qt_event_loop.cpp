#include "host/qt_event_loop.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QMetaObject>
#include <QObject>
#include <QTimerEvent>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <thread>
#include <utility>

namespace kelmar {

namespace {

// How long DoEvents may sleep when nothing is pending: a wait loop that
// calls it back to back then rests instead of spinning on the processor.
constexpr int kIdleWakeMs = 1;

std::chrono::steady_clock::duration SinceClockStart() {
  return std::chrono::steady_clock::now().time_since_epoch();
}

}  // namespace

// Receives the Qt timer events of all our timers and is the context of the
// posted work, so nothing of ours outlives the loop.
class QtEventLoop::Dispatcher : public QObject {
 public:
  explicit Dispatcher(QtEventLoop& loop) : loop_(loop) {}

 protected:
  void timerEvent(QTimerEvent* event) override { loop_.Fire(event->timerId()); }

 private:
  QtEventLoop& loop_;
};

QtEventLoop::QtEventLoop() : dispatcher_(std::make_unique<Dispatcher>(*this)) {}

QtEventLoop::~QtEventLoop() {
  for (auto& [id, t] : timers_) StopQtTimer(t);
}

std::uint32_t QtEventLoop::TickCount() {
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(SinceClockStart()).count());
}

double QtEventLoop::Seconds() { return std::chrono::duration<double>(SinceClockStart()).count(); }

LocalTime QtEventLoop::WallClock() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate date = now.date();
  const QTime time = now.time();
  return LocalTime{date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

TimerId QtEventLoop::CreateTimer(std::function<void()> onTimer) {
  const TimerId id = nextId_++;
  timers_[id].OnTimer = std::make_shared<std::function<void()>>(std::move(onTimer));
  return id;
}

void QtEventLoop::StopQtTimer(Timer& t) {
  if (t.QtId == 0) return;
  dispatcher_->killTimer(t.QtId);
  byQtId_.erase(t.QtId);
  t.QtId = 0;
}

void QtEventLoop::SetTimer(TimerId id, std::uint32_t intervalMs, bool enabled) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  Timer& t = it->second;
  // A fresh Qt timer restarts the countdown.
  StopQtTimer(t);
  if (!enabled || intervalMs == 0) return;
  const int interval = static_cast<int>(std::min<std::uint32_t>(intervalMs, std::numeric_limits<int>::max()));
  t.QtId = dispatcher_->startTimer(interval, Qt::PreciseTimer);
  if (t.QtId != 0) byQtId_[t.QtId] = id;
}

void QtEventLoop::DestroyTimer(TimerId id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  StopQtTimer(it->second);
  timers_.erase(it);
}

void QtEventLoop::Fire(int qtId) {
  auto byQt = byQtId_.find(qtId);
  if (byQt == byQtId_.end()) return;  // the wake-up of DoEvents, or a timer stopped meanwhile
  const TimerId id = byQt->second;
  Timer& t = timers_.at(id);
  if (t.Running) return;
  t.Running = true;
  const std::shared_ptr<std::function<void()>> onTimer = t.OnTimer;

  struct Finish {
    QtEventLoop& loop;
    TimerId id;
    ~Finish() {
      auto it = loop.timers_.find(id);
      if (it != loop.timers_.end()) it->second.Running = false;
    }
  } finish{*this, id};

  HandlerScope handler(*this);
  if (*onTimer) (*onTimer)();
}

void QtEventLoop::Post(std::function<void()> work) {
  QMetaObject::invokeMethod(
      dispatcher_.get(),
      [this, work = std::move(work)] {
        HandlerScope handler(*this);
        work();
      },
      Qt::QueuedConnection);
}

void QtEventLoop::DoEvents() {
  WaitScope wait(*this);
  const int wake = dispatcher_->startTimer(kIdleWakeMs, Qt::PreciseTimer);
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  if (wake != 0) dispatcher_->killTimer(wake);
}

void QtEventLoop::Sleep(std::uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void QtEventLoop::End(int code) {
  // At once, as the classic statement does: no teardown of windows, sockets
  // or plug-ins that could hang or crash on the way out.
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace kelmar
