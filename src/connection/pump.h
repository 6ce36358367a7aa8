#pragma once
// The 50 ms pump: each tick advances the ten soft timers and runs the tasks
// whose turn has come, then polls the props plug-in while it runs. And the
// keep-alive timer.
#include "transport/connect_wait.h"

namespace kelmar {

class Client;

void TimerBong_Timer(Client& client);
void TimerKeepAlive_Timer(Client& client);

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
