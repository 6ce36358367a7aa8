#include "connection/pump.h"

#include "state/client.h"
#include "view/main_form.h"

namespace kelmar {

namespace {

struct Task {
  int Slot;
  int Period;
  bool NeedsLogin;
  void (*Run)(Client&);
};

// In the order a tick tries them.
constexpr Task kTasks[] = {
    {kSendTask, kSendTaskPeriod, false, SendTask},
    {kReceiveTask, kReceiveTaskPeriod, false, ReceiveTask},
    {kConnectTask, kConnectTaskPeriod, false, ConnectTask},
    {kBlinkTask, kBlinkTaskPeriod, false, BlinkTask},
    {kTurnTimerTask, kTurnTimerTaskPeriod, true, TurnTimerTask},
    {kReadyTimerTask, kReadyTimerTaskPeriod, true, ReadyTimerTask},
    {kLinkCheckTask, kLinkCheckTaskPeriod, false, LinkCheckTask},
};

}  // namespace

void RunPumpTick(Client& client) {
  ConnectionState& c = client.Connection;
  for (int slot = 0; slot <= kWrapSlot; ++slot) {
    if (slot != kFrozenSlot) ++c.Timers[slot].Counter;
  }
  for (const Task& task : kTasks) {
    SoftTimer& timer = c.Timers[task.Slot];
    if (timer.Counter < task.Period) continue;
    if (timer.On && (!task.NeedsLogin || c.LoggedIn)) {
      // Before the run, so that whatever the task sets itself stands.
      timer.Counter = 0;
      task.Run(client);
    } else if (task.Slot != kTurnTimerTask) {
      // The turn countdown keeps counting, so a turn that came before the
      // login runs as soon as the login is in.
      timer.Counter = 0;
    }
  }
  if (c.Timers[kWrapSlot].Counter >= kWrapSlotPeriod) c.Timers[kWrapSlot].Counter = 0;
  if (client.Social.PropPolling) PumpProps(client);
}

// Off for the length of the tick, since the connect wait runs other events;
// on again however the tick ends, also after it left or reset the table, so
// the held result, ExitProps and the chest countdown keep their pump.
void TimerBong_Timer(Client& client) {
  TimerControl& pump = client.Main().TimerBong;
  CatchUpPump(client);
  {
    const PumpTickScope tick(client.Connection.Pump);
    pump.Enabled = false;
    RunPumpTick(client);
    pump.Enabled = true;
  }
  PlanPump(client);
}

}  // namespace kelmar
