#include "state/client.h"
#include "connection/pump.h"
#include "connection/pump_messages.h"
#include "connection/send_command.h"
#include "play/invalid_play_notice.h"

namespace kelmar {

void TimerKeepAlive_Timer(Client& client) {
  NetMessage keepAlive = BuildKeepAliveMessage(client.Play.custom[0].seat);
  SendCommand(client, keepAlive);
  HideInvalidPlayNotice(client);
}

}  // namespace kelmar
