// Feeds the server-message dispatcher of a whole client (virtual clock,
// fake socket, lobby and screen) with any messages in any order. The client
// may end only where it ends on purpose: a refused login or reconnect, the
// user taken off the table, the end of spectating. Any other end, an
// exception, a sanitizer report or a hang is a finding.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/start.h"
#include "state/client.h"
#include "view/main_form.h"
#include "connection/server_dispatch.h"
#include "fuzz_input.h"
#include "support/fake_services.h"
#include "platform/forms/constants.h"
#include "shared/messages/login.h"
#include "shared/messages/seating.h"

namespace kelmar {
namespace {

constexpr std::uint32_t kTickMs = 50;
constexpr int kLobbyPid = 200;
constexpr std::size_t kMaxMessages = 64;

// A plug-in that takes every player and has its score lines ready at once.
class FuzzPlugin : public NullPropPlugin {
 public:
  bool SetUserinfo(std::string&, std::string&, std::uint8_t&, std::int16_t& seat, bool, std::uint8_t&,
                   std::string&, std::string&) override {
    seat = -12345;  // what a plug-in writes back must not matter
    return true;
  }
  std::int16_t GetScoreInfo(ScoreInfoLineArray&, ScoreInfoAmountArray&, ScoreInfoItemArray&) override {
    return 1;
  }
};

[[noreturn]] void Finding(const char* what) {
  std::fprintf(stderr, "finding: %s\n", what);
  std::abort();
}

// Whether the client may end while handling the message, judged before it.
bool EndsOnPurpose(const Client& client, const NetMessage& msg) {
  const ConnectionState& c = client.Connection;
  switch (msg.Code()) {
    case kLoginReply:
      return msg.SubCode() != 1;
    case kTableStatusMessage:
      return msg.SubCode() > 2 && c.SpectatorMode;
    case kPlayerLeftMessage: {
      if (c.SpectatorMode) return true;
      const std::string name = msg::PlayerLeft::Parse(msg).Account;
      return !name.empty() && name == client.Play.custom[0].name;
    }
    case kReconnectReply:
      return c.ReconnectPending && msg.SubCode() != 1;
    default:
      return false;
  }
}

struct Harness : FakeServices {
  std::unique_ptr<Client> client;

  Harness() { windows.AddWindow("Wendrowe", kLobbyPid); }
};

void Arrange(Harness& h, std::uint8_t setup) {
  h.socket.SetConnectMode(FakeSocket::ConnectMode::kAccept);
  h.client = std::make_unique<Client>(h.Services(), "fuzz$secret$127.0.0.1$8000$北京$");
  Client& client = *h.client;
  StartClient(client);
  h.loop.Advance(4 * kTickMs);
  ConnectionState& c = client.Connection;
  // Nothing of the fuzzing may touch a file of the machine.
  c.ProgramFolder = "/nonexistent/kelmar-fuzz";
  msg::LoginReply login;
  login.Result = msg::LoginReply::kAccepted;
  login.TurnSeconds = 15;
  login.TimeoutLimit = 3;
  NetMessage reply = login.Build();
  DispatchServerMessage(client, reply);

  MainForm& form = client.Main();
  if (!(setup & kSetupRunPump)) {
    form.TimerBong.Enabled = false;
    form.TimerKeepAlive.Enabled = false;
  }
  if (setup & kSetupPluginRunning) {
    client.Social.PropPlugin = std::make_unique<FuzzPlugin>();
    client.Social.PropPluginState =
        (setup & kSetupChestMode) ? PropPluginMode::RunningWithChests : PropPluginMode::Running;
    client.Social.PropPolling = true;
    c.PropsAllowed = 1;
  }
  c.SpectatorMode = (setup & kSetupSpectator) != 0;
  if (setup & kSetupMinimized) form.WindowState = kWindowMinimized;
  if (setup & kSetupPropShow) client.Table.PropShowPhase = PropShow::RowHeld;
  c.ReconnectPending = (setup & kSetupReconnecting) != 0;
  if (setup & kSetupSeated) {
    client.Play.custom[0].seat = 1;
    client.Play.custom[0].name = "fuzz";
  }
}

FuzzInput Decode(const std::uint8_t* data, std::size_t size) {
  FuzzInput input;
  if (size == 0) return input;
  input.Setup = data[0];
  for (std::size_t at = 1; at < size && input.Messages.size() < kMaxMessages; at += kNetMessageSize) {
    NetMessage msg;
    const std::size_t n = std::min(kNetMessageSize, size - at);
    std::copy_n(data + at, n, msg.Bytes().begin());
    input.Messages.push_back(msg);
  }
  return input;
}

void Run(const FuzzInput& input) {
  Harness h;
  try {
    Arrange(h, input.Setup);
  } catch (const ProgramEnded&) {
    Finding("the start-up ended the client");
  }
  Client& client = *h.client;
  for (NetMessage msg : input.Messages) {
    const bool mayEnd = EndsOnPurpose(client, msg);
    try {
      client.Connection.RecvMessage = msg;
      DispatchServerMessage(client, client.Connection.RecvMessage);
      if (input.Setup & kSetupRunPump) h.loop.Advance(3 * kTickMs);
    } catch (const ProgramEnded&) {
      if (!mayEnd) Finding("the client ended where nothing asks it to");
      return;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "exception: %s\n", e.what());
      Finding("an exception left the dispatcher");
    }
  }
}

void WriteSeeds(const char* folder) {
  std::filesystem::create_directories(folder);
  int n = 0;
  for (const FuzzInput& seed : FuzzSeeds()) {
    const std::vector<std::uint8_t> bytes = EncodeFuzzInput(seed);
    char name[32];
    std::snprintf(name, sizeof name, "seed-%02d", n++);
    std::ofstream out(std::filesystem::path(folder) / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::printf("wrote %d seeds to %s\n", n, folder);
}

}  // namespace
}  // namespace kelmar

// KELMAR_FUZZ_WRITE_SEEDS=DIR writes the seed corpus there and ends.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* folder = std::getenv("KELMAR_FUZZ_WRITE_SEEDS")) {
    kelmar::WriteSeeds(folder);
    std::exit(0);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kelmar::Run(kelmar::Decode(data, size));
  return 0;
}
