#pragma once
// The client: the one object that owns the game state, grouped by its
// owners, the forms, and the services the program runs on. Every procedure
// of the subsystems takes it by reference and reaches the rest through it.
//
// Tests build it on VirtualLoop and the fakes; the program on the host's
// real services. StartClient (app/) wires the windows and runs the start-up.
#include <memory>
#include <string>

#include "platform/event_loop.h"
#include "platform/forms/forms.h"
#include "state/connection_state.h"
#include "state/play_state.h"
#include "state/social_state.h"
#include "state/table_state.h"
#include "transport/transport_state.h"

namespace kelmar {

class Environment;
class Files;
class FormsHost;
class InstanceLock;
class MainForm;
class MessageBox;
class PropPluginLoader;
class Screen;
class Shell;
class Socket;
class SoundDevice;
class WindowSystem;

struct ClientServices {
  EventLoop& Loop;
  Socket& Winsock1;
  WindowSystem& Windows;
  MessageBox& MsgBox;
  Screen& Display;
  InstanceLock& Lock;
  PropPluginLoader& Plugins;
  Files& Disk;
  Environment& Env;
  SoundDevice& Sound;
  // The renderer of the forms; none in tests.
  FormsHost* Host = nullptr;
  // The desktop's browser for web addresses; none: nothing is opened.
  Shell* Desktop = nullptr;
};

class Client {
 public:
  // launchLine: the program's arguments joined by single blanks.
  Client(const ClientServices& services, std::string launchLine);
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;
  ~Client();

  // The table window, loaded on first use.
  MainForm& Main();
  template <class T>
  T& Get() {
    return AppForms.Get<T>();
  }

  EventLoop& Loop;
  Socket& Winsock1;
  WindowSystem& Windows;
  MessageBox& MsgBox;
  Screen& Display;
  InstanceLock& Lock;
  PropPluginLoader& Plugins;
  Files& Disk;
  Environment& Env;
  SoundDevice& Sound;
  Shell* Desktop;

  const std::string LaunchLine;

  TransportState Transport;
  ConnectionState Connection;
  PlayState Play;
  TableState Table;
  SocialState Social;

  Forms AppForms;

  // Lets the pump sleep while no task acts (StartClient sets it).
  std::unique_ptr<EventLoop::Watcher> PumpWatch;
};

}  // namespace kelmar
