/*
 * Queues a keep-alive with the user's own seat bit on each timer tick and hides the invalid-play
 * notice.
 */
#include "state/client.h"
#include "connection/pump.h"
#include "connection/connection.h"
#include "play/play.h"

namespace kelmar {

void TimerKeepAlive_Timer(Client& client) {
  NetMessage keepAlive = BuildKeepAliveMessage(client.Play.custom[0].seat);
  SendCommand(client, keepAlive);
  HideInvalidPlayNotice(client);
}

}  // namespace kelmar
