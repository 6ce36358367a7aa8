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
#include "support/recording_window_system.h"
#include "support/virtual_loop.h"

namespace kelmar {

struct FakeSystemServices {
  ClientServices ServicesOn(EventLoop& eventLoop, Socket& winsock) {
    return ClientServices{eventLoop, winsock, windows, box, screen, lock, plugins, files, environment};
  }

  RecordingWindowSystem windows;
  RecordingMessageBox box;
  FakeScreen screen;
  FakeInstanceLock lock;
  NullPropPluginLoader plugins;
  RecordingFiles files;
  FakeEnvironment environment;
};

struct FakeServices : FakeSystemServices {
  ClientServices Services() { return ServicesOn(loop, socket); }

  VirtualLoop loop;
  FakeSocket socket{loop};
};

}  // namespace kelmar
