// One press of the hint over random hands: the follow search for every
// count, and the lead.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "rules/hint.h"

namespace kelmar {
namespace {

// Times one hint request at a time: a follow search over varied hands, a follow search that finds
// nothing, and a lead. MakeCases builds the inputs before the timed loop, so only the Suggest
// calls and the indexing are measured. Each case goes through a SeatRecord and ReadHintInput, and
// DoNotOptimize keeps the unused results from being optimised away.
struct PressCase {
  HintInput Hand;
  int Count = 0;
  std::array<CardValue, kHandSize> Cards{};
};

std::vector<PressCase> MakeCases(int howMany) {
  // The fixed seed repeats the same cases on each run of a build, so timings can be compared.
  std::mt19937 rng(7u);
  auto below = [&](int limit) { return static_cast<int>(rng() % static_cast<unsigned>(limit)); };
  std::vector<PressCase> cases;
  for (int k = 0; k < howMany; ++k) {
    SeatRecord own;
    std::vector<int> values;
    // One to kHandSize cards, about two in three from 3 to 14 and the rest from 15 to 18.
    for (int n = below(kHandSize) + 1; n > 0; --n) values.push_back(below(3) ? 3 + below(12) : 15 + below(4));
    std::sort(values.begin(), values.end(), std::greater<>());
    own.CardsHeld = static_cast<std::int16_t>(values.size());
    for (std::size_t s = 0; s < values.size(); ++s) {
      own.Slots[s].Value = MakeCardValue(static_cast<std::uint8_t>(values[s]), kSpades);
    }
    PressCase c;
    // Drawn apart from the hand's size, so a press may ask for more cards than are held.
    c.Count = below(kHandSize) + 1;
    c.Hand = ReadHintInput(own, static_cast<std::int16_t>(below(kHandSize)), below(2) == 0);
    const int valueToBeat = 3 + below(16);
    for (int i = 0; i < c.Count; ++i) c.Cards[i] = valueToBeat + kDiamonds * 65536;
    cases.push_back(c);
  }
  return cases;
}

void BM_FollowPress(benchmark::State& state) {
  const std::vector<PressCase> cases = MakeCases(4096);
  std::size_t next = 0;
  for (auto _ : state) {
    // The mask wraps the index and works only because 4096 is a power of two; change both
    // together.
    const PressCase& c = cases[next++ & 4095];
    benchmark::DoNotOptimize(SuggestBeatingPlay(c.Hand, c.Count, c.Count, c.Cards));
  }
}
BENCHMARK(BM_FollowPress);

// The worst kind of press: a cursor above 0 from which nothing beats, so
// the search runs to the wrap and round once more.
void BM_FollowPressNothingBeats(benchmark::State& state) {
  SeatRecord own;
  // The pairs are 7, 5 and 3, all below the pair of 12 to beat.
  const int values[] = {11, 10, 9, 7, 7, 5, 5, 3, 3};
  own.CardsHeld = kHandSize;
  for (int s = 0; s < kHandSize; ++s)
    own.Slots[s].Value = MakeCardValue(static_cast<std::uint8_t>(values[s]), kSpades);
  const HintInput hand = ReadHintInput(own, 4, false);
  std::array<CardValue, kHandSize> cards{};
  cards[0] = cards[1] = 12 + kDiamonds * 65536;
  for (auto _ : state) benchmark::DoNotOptimize(SuggestBeatingPlay(hand, 2, 2, cards));
}
BENCHMARK(BM_FollowPressNothingBeats);

void BM_LeadPress(benchmark::State& state) {
  const std::vector<PressCase> cases = MakeCases(4096);
  std::size_t next = 0;
  for (auto _ : state) benchmark::DoNotOptimize(SuggestLeadPlay(cases[next++ & 4095].Hand));
}
BENCHMARK(BM_LeadPress);

}  // namespace
}  // namespace kelmar

BENCHMARK_MAIN();
