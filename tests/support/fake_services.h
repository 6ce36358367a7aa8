#pragma once
// The fake services a client runs on in the tests, benchmarks and fuzzers,
// in one bundle. FakeSystemServices is all but the loop and the socket, for
// a client that runs on the host's real ones; FakeServices adds the virtual
// clock and the fake socket.
#include "platform/prop_plugin.h"
#include "state/client.h"
#include "support/fake_environment.h"
#include "support/fake_instance_lock.h"
#include "support/fake_screen.h"
#include "support/fake_socket.h"
#include "support/recording_files.h"
#include "support/recording_message_box.h"
#include "support/recording_shell.h"
#include "support/recording_sound_device.h"
#include "support/recording_window_system.h"
#include "support/virtual_loop.h"

namespace kelmar {

struct FakeSystemServices {
  ClientServices ServicesOn(EventLoop& eventLoop, Socket& winsock) {
    ClientServices services{eventLoop, winsock, windows, box, screen, lock,
                            pluginLoader ? *pluginLoader : plugins, files, environment,
                            soundDevice ? *soundDevice : sound};
    services.Desktop = &shell;
    return services;
  }

  RecordingWindowSystem windows;
  RecordingMessageBox box;
  FakeScreen screen;
  FakeInstanceLock lock;
  NullPropPluginLoader plugins;
  RecordingFiles files;
  FakeEnvironment environment;
  RecordingSoundDevice sound;
  RecordingShell shell;
  // A real device in place of the recording one, when a test sets it.
  SoundDevice* soundDevice = nullptr;
  // A loader of the test's own plug-ins in place of the one that has none.
  PropPluginLoader* pluginLoader = nullptr;
};

struct FakeServices : FakeSystemServices {
  ClientServices Services() { return ServicesOn(loop, socket); }

  VirtualLoop loop;
  FakeSocket socket{loop};
};

}  // namespace kelmar
