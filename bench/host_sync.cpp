// What the forms host pays to bring the table window in step with the
// forms: a client on the virtual clock and the fakes, logged in, seated and
// dealt a hand, its table window a real Qt window (offscreen). Goals: one
// raised card under 50 µs; a sync after no change does nothing.
// Run: bench_host_sync.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "app/start.h"
#include "host/qt_forms_host.h"
#include "platform/forms/image.h"
#include "platform/prop_plugin.h"
#include "play/card_rows.h"
#include "play/play.h"
#include "shared/cards.h"
#include "shared/message_codes.h"
#include "state/client.h"
#include "support/fake_services.h"
#include "view/main_form.h"
#include "qt_benchmark_main.h"

namespace kelmar {
namespace {

constexpr std::uint32_t kTickMs = 50;
constexpr std::uint8_t kOwnBit = 1 << 2;

std::vector<std::uint8_t> Bytes(const NetMessage& msg) { return {msg.Bytes().begin(), msg.Bytes().end()}; }

// Logged in, seated at seat bit 4 and dealt nine cards, the table window
// shown and in step.
struct DealtTable : FakeServices {
  DealtTable() {
    windows.AddWindow("Wendrowe", 200);
    socket.SetConnectMode(FakeSocket::ConnectMode::kAccept);
    ClientServices services = Services();
    services.Host = &host;
    client = std::make_unique<Client>(services, "bench$secret$127.0.0.1$8000$北京$");
    StartClient(*client);
    loop.Advance(4 * kTickMs);
    NetMessage reply;
    reply.SetCode(kLoginReply);
    reply.SetSubCode(1);
    reply.SetU8(10, 4);
    reply.SetU8(11, 15);
    socket.ServerSends(Bytes(reply));
    loop.Advance(2 * kTickMs);
    client->Play.custom[0].seat = kOwnBit;

    const CardValue hand[] = {MakeCardValue(5, kClubs),     MakeCardValue(13, kHearts),
                              MakeCardValue(5, kSpades),    MakeCardValue(kTwo, kDiamonds),
                              MakeCardValue(kAce, kSpades), MakeCardValue(kBigJoker, kDiamonds),
                              MakeCardValue(9, kDiamonds),  MakeCardValue(kHighThree, kHearts),
                              MakeCardValue(3, kClubs)};
    NetMessage deal;
    deal.SetCode(kDealMessage);
    deal.SetSeatBit(kOwnBit);
    for (std::size_t k = 0; k < std::size(hand); ++k) WriteWireCard(deal, 16 + 4 * k, WireFromCard(hand[k]));
    deal.SetGameNumber(1);
    HandleDeal(*client, deal);
    host.Sync();
  }

  bool Ready() const { return client && client->Connection.LoggedIn && Card() && Card()->Visible; }
  Image* Card() const { return client->Main().cardImage0.At(client->Play.custom[0].Slots[4].PictureItem); }

  QtFormsHost host;
  std::unique_ptr<Client> client;
};

// Between two wake-ups of an idle client the processor's caches fill with
// other work; this stands in for it.
void EvictCaches() {
  static std::vector<std::uint8_t> other(64 << 20);
  for (std::size_t i = 0; i < other.size(); i += 64) other[i] = static_cast<std::uint8_t>(other[i] + 1);
  benchmark::DoNotOptimize(other.data());
}

// The cold cases run a fixed number of times: only the sync is timed, so a
// minimum time would run the eviction for minutes.
constexpr benchmark::IterationCount kColdIterations = 200;

// One sync of the host, timed alone; "cold" first evicts the caches.
void TimedSync(benchmark::State& state, DealtTable& table) {
  if (state.range(0) == 1) EvictCaches();
  const auto start = std::chrono::steady_clock::now();
  table.host.Sync();
  const auto end = std::chrono::steady_clock::now();
  state.SetIterationTime(std::chrono::duration<double>(end - start).count());
}

// A click raises a card 24 pixels and the next lowers it; the sync after
// each is timed. With cold caches when state.range(0) is 1.
void BM_SyncOneRaisedCard(benchmark::State& state) {
  DealtTable table;
  if (!table.Ready()) return state.SkipWithError("the hand was not dealt");
  Image& card = *table.Card();
  double lift = -24;
  for (auto _ : state) {
    card.Top = card.Top + lift;
    lift = -lift;
    TimedSync(state, table);
  }
}
BENCHMARK(BM_SyncOneRaisedCard)
    ->ArgName("cold")
    ->Arg(0)
    ->MinTime(0.1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SyncOneRaisedCard)
    ->ArgName("cold")
    ->Arg(1)
    ->Iterations(kColdIterations)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// A wake-up that changed nothing.
void BM_SyncUnchanged(benchmark::State& state) {
  DealtTable table;
  if (!table.Ready()) return state.SkipWithError("the hand was not dealt");
  for (auto _ : state) {
    TimedSync(state, table);
  }
}
BENCHMARK(BM_SyncUnchanged)
    ->ArgName("cold")
    ->Arg(0)
    ->MinTime(0.1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SyncUnchanged)
    ->ArgName("cold")
    ->Arg(1)
    ->Iterations(kColdIterations)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelmar

int main(int argc, char** argv) { return kelmar::RunBenchmarksOnQt(argc, argv); }
