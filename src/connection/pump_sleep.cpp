#include <algorithm>
#include <cstdint>

#include "connection/pump.h"
#include "platform/event_loop.h"
#include "platform/socket.h"
#include "state/client.h"
#include "view/main_form.h"

namespace kelmar {

namespace {

constexpr std::uint32_t kTickMs = 50;
constexpr int kChestTicksPerSecond = 20;

// The table window's pump timer while the pump may sleep; none while it
// ticks every 50 ms, is off, or is inside a tick.
TimerControl* SleepingPump(Client& client) {
  const PumpSchedule& schedule = client.Connection.Pump;
  if (!schedule.Sleeps || !schedule.Watched || schedule.InTick) return nullptr;
  MainForm* form = client.AppForms.Find<MainForm>();
  if (!form || !form->TimerBong.Armed()) return nullptr;
  return &form->TimerBong;
}

// Every switch-on of the timer (the end of each tick too) starts the grid
// afresh; its first tick is the timer's own turn, one interval later.
void FollowGrid(PumpSchedule& schedule, const TimerControl& pump) {
  if (schedule.Armings == pump.Armings()) return;
  schedule.Armings = pump.Armings();
  schedule.Anchor = pump.ArmedAt();
  schedule.Ran = 0;
  schedule.Planned = 1;
}

// Ticks of the grid at or before now.
int TicksDue(Client& client, const PumpSchedule& schedule) {
  const std::uint32_t elapsed = client.Loop.TickCount() - schedule.Anchor;
  return static_cast<int>(std::min<std::uint32_t>(elapsed / kTickMs, 1u << 30));
}

// A receive run that takes no message, reads nothing from the socket and
// leaves the watchdog short of its limit only counts.
bool ReceiveRunOnlyCounts(const Client& client) {
  const ConnectionState& c = client.Connection;
  if (client.Transport.RecvRing.Waiting() >= kNetMessageSize) return false;
  if (!c.HeldLeftMessages.empty() && !c.HandOver) return false;
  if (client.Transport.ProxyDone && client.Winsock1.BytesReceived() > 0) return false;
  return true;
}

class PumpWatcher final : public EventLoop::Watcher {
 public:
  explicit PumpWatcher(Client& client) : client_(client) {
    client_.Connection.Pump.Watched = true;
    client_.Loop.AddWatcher(*this);
  }
  ~PumpWatcher() override {
    client_.Loop.RemoveWatcher(*this);
    client_.Connection.Pump.Watched = false;
  }
  PumpWatcher(const PumpWatcher&) = delete;
  PumpWatcher& operator=(const PumpWatcher&) = delete;

  void Awake() override { CatchUpPump(client_); }
  void AboutToWait() override { PlanPump(client_); }

 private:
  Client& client_;
};

}  // namespace

std::unique_ptr<EventLoop::Watcher> WatchPump(Client& client) {
  return std::make_unique<PumpWatcher>(client);
}

int TicksUntilAction(const Client& client) {
  const ConnectionState& c = client.Connection;
  int ticks = kMaxSleepTicks;
  const auto actsIn = [&](int t) { ticks = std::min(ticks, t); };
  // The first tick at which the slot's task runs, counting from now.
  const auto firstRun = [&](int slot, int period) { return std::max(1, period - c.Timers[slot].Counter); };

  // A send run with a message to take sends it; one that finds the ring
  // short of a message only switches itself off, which nobody sees before
  // the next handler.
  if (c.Timers[kSendTask].On && client.Transport.SendRing.Waiting() >= kNetMessageSize) {
    actsIn(firstRun(kSendTask, kSendTaskPeriod));
  }
  // Connecting, blinking and the two countdowns act at every run.
  if (c.Timers[kConnectTask].On) actsIn(firstRun(kConnectTask, kConnectTaskPeriod));
  if (c.Timers[kBlinkTask].On) actsIn(firstRun(kBlinkTask, kBlinkTaskPeriod));
  if (c.Timers[kTurnTimerTask].On && c.LoggedIn) actsIn(firstRun(kTurnTimerTask, kTurnTimerTaskPeriod));
  if (c.Timers[kReadyTimerTask].On && c.LoggedIn) actsIn(firstRun(kReadyTimerTask, kReadyTimerTaskPeriod));
  if (c.Timers[kReceiveTask].On) {
    const int first = firstRun(kReceiveTask, kReceiveTaskPeriod);
    if (!ReceiveRunOnlyCounts(client)) {
      actsIn(first);
    } else if (client.Play.HandInProgress) {
      // The run that brings the watchdog to its limit acts.
      const int runs = std::max(1, kRecvWatchdogLimit - c.RecvWatchdog);
      actsIn(first + kReceiveTaskPeriod * std::min(runs - 1, kMaxSleepTicks));
    }
  }
  // The link check acts while the socket is not connected; that it goes
  // down is a socket event, after which the pump looks again.
  if (c.Timers[kLinkCheckTask].On && client.Winsock1.State() != kSockConnected) {
    actsIn(firstRun(kLinkCheckTask, kLinkCheckTaskPeriod));
  }
  const SocialState& s = client.Social;
  if (s.PropPolling) {
    // Asking the plug-in, or for the held result's score, is a call at
    // every tick.
    if ((s.PropPluginRuns() && s.PropPlugin) || client.Table.ScoreStepPending) {
      actsIn(1);
    } else if (s.ChestCountdownOn) {
      actsIn(std::max(1, kChestTicksPerSecond - s.ChestTicks));
    }
  }
  return ticks;
}

void CatchUpPump(Client& client) {
  TimerControl* pump = SleepingPump(client);
  if (!pump) return;
  PumpSchedule& schedule = client.Connection.Pump;
  FollowGrid(schedule, *pump);
  // Only the ticks before the planned one: that one is the timer's, which
  // comes first among the handlers due with it.
  const int last = std::min(TicksDue(client, schedule), schedule.Planned - 1);
  if (schedule.Ran >= last) return;
  const PumpTickScope ticks(schedule);
  while (schedule.Ran < last) {
    RunPumpTick(client);
    ++schedule.Ran;
  }
}

void PlanPump(Client& client) {
  TimerControl* pump = SleepingPump(client);
  if (!pump) return;
  PumpSchedule& schedule = client.Connection.Pump;
  FollowGrid(schedule, *pump);
  const int planned = schedule.Ran + TicksUntilAction(client);
  if (planned == schedule.Planned) return;
  schedule.Planned = planned;
  const std::uint32_t due = schedule.Anchor + static_cast<std::uint32_t>(planned) * kTickMs;
  const std::uint32_t now = client.Loop.TickCount();
  const auto ahead = static_cast<std::int32_t>(due - now);
  // A tick already overdue comes as soon as the loop can run it.
  pump->NextTurnIn(ahead > 0 ? static_cast<std::uint32_t>(ahead) : 1);
}

}  // namespace kelmar
