#include "transport/lobby_link.h"

#include "platform/window_system.h"

namespace kelmar {

std::string LobbyWindowCaption(const TransportState& transport) {
  const std::string& caption = transport.LobbyCaption;
  return caption.empty() ? std::string(kDefaultLobbyCaption) : caption;
}

namespace {

LobbyAnswer SendSysCommand(const TransportState& transport, WindowSystem& windows, std::uint32_t command) {
  const SendResult result = windows.SendMessage(LobbyWindowCaption(transport), WM_SYSCOMMAND, command, 0);
  return result.Found() ? LobbyAnswer::Answered : LobbyAnswer::Gone;
}

}  // namespace

LobbyAnswer RestoreLobbyWindow(const TransportState& transport, WindowSystem& windows) {
  return SendSysCommand(transport, windows, SC_RESTORE);
}

LobbyAnswer MinimizeLobbyWindow(const TransportState& transport, WindowSystem& windows) {
  return SendSysCommand(transport, windows, SC_MINIMIZE);
}

void PostToLobby(const TransportState& transport, WindowSystem& windows, std::uint32_t msg) {
  windows.PostMessage(LobbyWindowCaption(transport), msg, 0, 0);
}

}  // namespace kelmar
