#pragma once
// The 50 ms pump: each tick advances the ten soft timers and runs the tasks
// whose turn has come, then polls the props plug-in while it runs. And the
// keep-alive timer.
#include <memory>

#include "platform/event_loop.h"
#include "state/connection_state.h"
#include "transport/connect_wait.h"

namespace kelmar {

class Client;

void TimerBong_Timer(Client& client);
void TimerKeepAlive_Timer(Client& client);

// One tick's work, the timer left as it is.
void RunPumpTick(Client& client);
// Held while a tick runs: the pump does not plan or catch up inside it,
// also when the tick ends the program.
class PumpTickScope {
 public:
  explicit PumpTickScope(PumpSchedule& schedule) : schedule_(schedule) { schedule_.InTick = true; }
  PumpTickScope(const PumpTickScope&) = delete;
  PumpTickScope& operator=(const PumpTickScope&) = delete;
  ~PumpTickScope() { schedule_.InTick = false; }

 private:
  PumpSchedule& schedule_;
};

// The pump sleeps through the ticks in which no task would act: one timer
// of k ticks replaces k wake-ups, and the ticks slept through run, with
// nothing to do but move counters, before the next handler sees the state.
// What every task does, and on which tick, stays as with a tick every 50 ms.
// The watcher tells the pump of every handler the loop runs; Sleeps in the
// schedule chooses between the two pumps.
std::unique_ptr<EventLoop::Watcher> WatchPump(Client& client);
// The ticks from now to the first one in which a task acts, at most
// kMaxSleepTicks.
int TicksUntilAction(const Client& client);
inline constexpr int kMaxSleepTicks = 200;
// Runs the ticks of the grid due by now that the pump slept through.
void CatchUpPump(Client& client);
// Sets the pump's timer for the next tick in which a task acts.
void PlanPump(Client& client);

// The tasks, as a tick runs them.
void SendTask(Client& client);
void ReceiveTask(Client& client);
void ConnectTask(Client& client);
void BlinkTask(Client& client);
void TurnTimerTask(Client& client);
void ReadyTimerTask(Client& client);
void LinkCheckTask(Client& client);
// The plug-in polling, the held result's score step and the chest
// countdown.
void PumpProps(Client& client);

// A hand without a message for this many receive runs has lost its link.
inline constexpr int kRecvWatchdogLimit = 5000;

}  // namespace kelmar
