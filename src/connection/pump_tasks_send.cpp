#include "state/client.h"
#include "view/main_form.h"
#include "connection/connection.h"
#include "connection/pump.h"
#include "platform/event_loop.h"
#include "platform/forms/constants.h"
#include "platform/socket.h"
#include "shared/messages/props.h"

namespace kelmar {

namespace {

// True when the command was parked instead of sent.
bool ParkHeldPropCommand(ConnectionState& c, const NetMessage& msg) {
  if (msg.Code() != kPropCommand) return false;
  // A hand's end parks these classes of prop command until the next deal.
  const int propClass = msg::PropCommand::Parse(msg).Class();
  if (propClass == msg::PropCommand::kHeldClass1 && c.HeldPropArmed1) {
    c.HeldPropArmed1 = false;
    c.HeldPropCommand[0] = msg;
    return true;
  }
  if (propClass == msg::PropCommand::kHeldClass2 && c.HeldPropArmed2) {
    c.HeldPropArmed2 = false;
    c.HeldPropCommand[1] = msg;
    return true;
  }
  return false;
}

}  // namespace

void SendTask(Client& client) {
  ConnectionState& c = client.Connection;
  NetMessage msg;
  if (!client.Transport.SendRing.TakeMessage(msg)) {
    c.Timers[kSendTask].On = false;
    return;
  }
  if (ParkHeldPropCommand(c, msg)) return;
  // A socket that is gone refuses the bytes; the link check deals with the
  // lost link, so the message is simply dropped.
  client.Winsock1.SendData(msg.Bytes().data(), msg.Bytes().size());
  // Only the plug-in queues a leave: the client's own goes out directly.
  if (msg.Code() == kLeaveMessage && msg.SubCode() == kLeaveSubCode) {
    if (!client.Windows.FindWindow(LobbyWindowCaption(client))) client.Loop.End();
    client.Main().WindowState = kWindowMinimized;
    RestoreLobbyWindow(client);
  }
}

}  // namespace kelmar
