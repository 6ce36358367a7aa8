/*
 * Drives the proxy handshake from the connection's side and acts on the reports the transport
 * returns. ConnectToSock5Server opens the link and sends the greeting. After that, each reply or
 * overdue wait becomes a ProxyReport, and FollowProxyReport waits, sends the next request, shows
 * the failure or finishes. Finishing sends the login or reconnect request and starts the pump
 * timer.
 */
#include "connection/proxy_handshake.h"

#include <functional>

#include "connection/connection.h"
#include "connection/reconnect.h"
#include "connection/socket_events.h"
#include "platform/event_loop.h"
#include "platform/message_box.h"
#include "platform/socket.h"
#include "shared/program_title.h"
#include "state/client.h"
#include "view/main_form.h"

namespace kelmar {

namespace {

ProxyRequestValues RequestValues(const ConnectionState& c) {
  return ProxyRequestValues{c.ProxyUser, c.ProxyPassword, c.ServerHost,
                            static_cast<std::uint16_t>(c.ServerPort)};
}

// Declared ahead because the calls form a circle: following a report can send a request, whose
// overdue callback follows a report again.
void FollowProxyReport(Client& client, const ProxyReport& report);

// The callback holds the client by reference, so the client must outlive any wait it is handed to.
std::function<void()> OnReplyOverdue(Client& client) {
  return [&client] { FollowProxyReport(client, ProxyReplyOverdue(client.Transport, client.Winsock1)); };
}

void SendNextRequest(Client& client) {
  SendProxyRequest(client.Transport, client.Winsock1, client.Loop, RequestValues(client.Connection),
                   OnReplyOverdue(client));
}

void HandshakeDone(Client& client, const ProxyReport& report) {
  MainForm& form = client.Main();
  if (report.RingFull) {
    RestoreLobbyWindow(client);
    client.Loop.End();
  }
  if (report.GameBytes) GameBytesArrived(client);
  PostToLobby(client, LobbyMsgConnected);
  form.Sysmsg[0].Clear();
  form.Sysmsg[0].AddItem(kProxyConnectedText);
  const auto& first = LoginOrReconnect(client).Bytes();
  client.Winsock1.SendData(first.data(), first.size());
  // Comes after the first message has been handed to the socket.
  form.TimerBong.Enabled = true;
}

void FollowProxyReport(Client& client, const ProxyReport& report) {
  switch (report.Reply) {
    case ProxyReply::Pending:
      break;
    case ProxyReply::SendNext:
      SendNextRequest(client);
      break;
    case ProxyReply::Failed:
      client.MsgBox.Show(report.FailureText, kProgramTitle, kMbOkOnly);
      break;
    case ProxyReply::Done:
      HandshakeDone(client, report);
      break;
  }
}

}  // namespace

void ConnectToSock5Server(Client& client, ReceivedBytes received) {
  ConnectionState& c = client.Connection;
  if (received == ReceivedBytes::Reset) c.HeldLeftMessages.clear();
  const ProxyConnect connect =
      ConnectToSock5Server(client.Transport, client.Winsock1, client.Loop, c.ProxyHost,
                           static_cast<std::uint16_t>(c.ProxyPort), received);
  // Here neither the greeting is sent nor the link check timer touched.
  if (connect == ProxyConnect::Overtaken) return;
  if (connect == ProxyConnect::Connected) {
    c.AwaitingLoginReply = true;
    SendProxyGreeting(client.Transport, client.Winsock1, client.Loop, RequestValues(c),
                      OnReplyOverdue(client));
  }
  // Also reached when the connect did not succeed, so that LinkCheckTask, which acts only while
  // the socket is not connected, takes up the failed attempt.
  c.Timers[kLinkCheckTask] = SoftTimer{true, 0};
}

void HandleProxyReply(Client& client) {
  FollowProxyReport(client, HandleProxyReply(client.Transport, client.Winsock1));
}

}  // namespace kelmar
