#pragma once
// The lobby stand-in: owns the lobby window, starts the client, relays
// commands from stdin to the table window and reports on stdout.
#include <sys/types.h>

#include <QSocketNotifier>
#include <memory>
#include <string>

#include "host/local_window_system.h"
#include "lobby_options.h"

namespace kelmar {

class Lobby {
 public:
  explicit Lobby(LobbyOptions options);
  ~Lobby();
  Lobby(const Lobby&) = delete;
  Lobby& operator=(const Lobby&) = delete;

  // Opens the lobby window and starts the client; false (and why) when
  // either cannot be done.
  bool Start(std::string& error);

 private:
  std::int32_t OnMessage(const WindowMessage& message);
  void OnStdin();
  // False once the lobby is to end.
  bool RunCommand(const std::string& line);
  bool StartClient(std::string& error);
  void OnClientEnded();
  void Quit();

  LobbyOptions options_;
  LocalWindowSystem windows_;
  std::unique_ptr<WindowEndpoint> endpoint_;
  std::unique_ptr<QSocketNotifier> stdin_;
  std::string pendingInput_;
  pid_t clientPid_ = 0;
  int clientPidFd_ = -1;
  std::unique_ptr<QSocketNotifier> clientWatch_;
  bool quitting_ = false;
};

}  // namespace kelmar
