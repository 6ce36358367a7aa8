// One 50 ms pump tick of a logged-in client that writes one queued message
// to the socket and cuts one received message from the ring, dispatching it.
// Goal: under 5 µs a tick. The client runs on VirtualLoop and FakeSocket, so
// only the program's own work is measured.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "app/start.h"
#include "state/client.h"
#include "view/main_form.h"
#include "connection/pump.h"
#include "connection/connection.h"
#include "support/fake_services.h"
#include "shared/message_codes.h"
#include "shared/messages/login.h"

namespace kelmar {
namespace {

constexpr std::uint32_t kTickMs = 50;
// Messages that arrive together. An arrival restarts the receive task's
// count, so the tick right after it sends but does not cut; from then on the
// task runs on every tick while messages wait, as at a busy table.
constexpr int kBatch = 100;

std::vector<std::uint8_t> Bytes(const NetMessage& msg) { return {msg.Bytes().begin(), msg.Bytes().end()}; }

// A client logged in at a server that answers on the fake socket.
struct LoggedInClient : FakeServices {
  LoggedInClient() {
    windows.AddWindow("Wendrowe", 200);
    socket.SetConnectMode(FakeSocket::ConnectMode::kAccept);
    client = std::make_unique<Client>(Services(), "bench$secret$127.0.0.1$8000$北京$");
    StartClient(*client);
    loop.Advance(4 * kTickMs);
    msg::LoginReply reply;
    reply.Result = msg::LoginReply::kAccepted;
    reply.TurnSeconds = 15;
    reply.TimeoutLimit = 3;
    socket.ServerSends(Bytes(reply.Build()));
    loop.Advance(2 * kTickMs);
    // A message whose handling is the dispatcher's alone, so the tick's own
    // cost is what shows.
    NetMessage coins;
    coins.SetCode(kOwnCoinsMessage);
    for (int i = 0; i < kBatch; ++i) batch.insert(batch.end(), coins.Bytes().begin(), coins.Bytes().end());
    keepAlive.SetCode(kKeepAliveMessage);
  }

  bool LoggedIn() const { return client && client->Connection.LoggedIn; }
  std::size_t Waiting() const { return client->Transport.RecvRing.Waiting(); }

  void QueueCommand() {
    NetMessage command = keepAlive;
    SendCommand(*client, command);
  }

  // A batch arrives and the tick after it runs; then kBatch commands are
  // queued and kBatch messages wait, one for each of the next ticks.
  void Refill() {
    socket.ClearSent();
    socket.ServerSends(batch);
    loop.Advance(0);
    QueueCommand();
    TimerBong_Timer(*client);
    for (int i = 0; i < kBatch; ++i) QueueCommand();
    socket.ClearSent();
    left = kBatch;
  }

  std::unique_ptr<Client> client;
  std::vector<std::uint8_t> batch;
  NetMessage keepAlive;
  int left = 0;
};

// The tick alone, timed around the pump handler; every timed tick is
// checked to have written one message and cut one.
void BM_PumpTick(benchmark::State& state) {
  LoggedInClient c;
  if (!c.LoggedIn()) return state.SkipWithError("the client did not log in");
  for (auto _ : state) {
    if (c.left == 0) c.Refill();
    const std::size_t waiting = c.Waiting();
    const std::size_t written = c.socket.Writes().size();
    const auto start = std::chrono::steady_clock::now();
    TimerBong_Timer(*c.client);
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    --c.left;
    if (c.Waiting() + kNetMessageSize != waiting)
      return state.SkipWithError("a tick did not cut one message");
    if (c.socket.Writes().size() != written + 1)
      return state.SkipWithError("a tick did not send one message");
  }
}
BENCHMARK(BM_PumpTick)->UseManualTime();

// The same ticks with all that goes with them: queueing the command, and
// the arrival of the messages (the data-arrival event filling the ring),
// a batch at a time.
void BM_PumpTickWithArrival(benchmark::State& state) {
  LoggedInClient c;
  if (!c.LoggedIn()) return state.SkipWithError("the client did not log in");
  for (auto _ : state) {
    if (c.left == 0) c.Refill();
    TimerBong_Timer(*c.client);
    --c.left;
  }
}
BENCHMARK(BM_PumpTickWithArrival);

}  // namespace
}  // namespace kelmar

BENCHMARK_MAIN();
