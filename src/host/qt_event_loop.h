/*
 * Runs timers and posted work on Qt's loop. Callers hold a TimerId while Qt reports its own timer
 * number, so a Qt timer event is looked up in Fire before the stored handler runs.
 */
#pragma once
// The program's event loop on Qt's: needs a QCoreApplication (or a
// QApplication) on this thread before it is made.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/event_loop.h"

namespace kelmar {

class QtEventLoop final : public EventLoop {
 public:
  QtEventLoop();
  ~QtEventLoop() override;
  QtEventLoop(const QtEventLoop&) = delete;
  QtEventLoop& operator=(const QtEventLoop&) = delete;

  std::uint32_t TickCount() override;
  double Seconds() override;
  LocalTime WallClock() override;
  TimerId CreateTimer(std::function<void()> onTimer) override;
  void SetTimer(TimerId id, std::uint32_t intervalMs, bool enabled) override;
  void DestroyTimer(TimerId id) override;
  void Post(std::function<void()> work) override;
  void DoEvents() override;
  void Sleep(std::uint32_t ms) override;
  [[noreturn]] void End(int code = 0) override;

 private:
  class Dispatcher;
  struct Timer {
    // Shared so that Fire can keep the function alive while it runs, even if the handler destroys
    // its own timer.
    std::shared_ptr<std::function<void()>> OnTimer;
    // 0 while no Qt timer runs.
    int QtId = 0;
    // A tick that comes while the handler still runs, as through a nested DoEvents, is dropped.
    bool Running = false;
  };

  void Fire(int qtId);
  void StopQtTimer(Timer& t);

  std::unique_ptr<Dispatcher> dispatcher_;
  std::map<TimerId, Timer> timers_;
  std::unordered_map<int, TimerId> byQtId_;
  TimerId nextId_ = 1;
};

}  // namespace kelmar
