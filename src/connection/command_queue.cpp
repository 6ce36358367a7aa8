/*
 * Queues a command in the transport and switches the send task on from counter 0, even when the
 * queue had no room.
 */
#include "connection/connection.h"

#include "state/client.h"

namespace kelmar {

bool SendCommand(Client& client, NetMessage& msg) {
  const CommandQueued queued = QueueCommand(client.Transport, msg, client.Social.ChatLine);
  if (queued == CommandQueued::NoChatText) return false;
  client.Connection.Timers[kSendTask] = SoftTimer{true, 0};
  return queued == CommandQueued::Queued;
}

}  // namespace kelmar
