// One board load from the hand-history file "info.qv" at its largest, 16 MiB
// of stored hands, the hand asked for the last one in the file: the names,
// the avatars, the twelve lists and their colours onto the score board.
// Goal: under 100 ms a load. The client runs on VirtualLoop and the fakes;
// the file is a real one in a temporary folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/start.h"
#include "platform/ini_profile.h"
#include "shared/text.h"
#include "state/client.h"
#include "support/fake_services.h"
#include "table/table.h"
#include "view/score_forms.h"

namespace kelmar {
namespace {

// One hand's section as the board stores it: six seats, twelve lists of
// ten lines, six colours.
std::string HandSection(int hand) {
  std::string text = "[juNum:" + std::to_string(hand) + "]\n";
  for (int i = 0; i < 6; ++i) {
    text += "name( " + std::to_string(i) + " )=玩家" + std::to_string(i) + "\n";
    text += "PicIndex( " + std::to_string(i) + " )=" + std::to_string(i) + "\n";
  }
  for (int j = 0; j < 12; ++j) {
    text += "count( " + std::to_string(j) + " )=10\n";
    for (int k = 0; k < 10; ++k) {
      text += "count( " + std::to_string(j) + " )( " + std::to_string(k) + " )=总分：" +
              std::to_string(hand * 10 + k) + "金币\n";
    }
  }
  for (int k = 0; k < 6; ++k) text += "count( " + std::to_string(k) + " ) ForeColor=255\n";
  return Utf8ToGbk(text);
}

struct HistoryClient : FakeServices {
  HistoryClient() {
    windows.AddWindow("Wendrowe", 200);
    client = std::make_unique<Client>(Services(), "bench$secret$127.0.0.1$8000$北京$");
    StartClient(*client);
    folder = std::filesystem::temp_directory_path() / ("kelmar-bench-history-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    client->Connection.ProgramFolder = folder.string();
    files.WritableFolders.insert(folder.string());

    std::string content;
    for (int hand = 1;; ++hand) {
      const std::string section = HandSection(hand);
      if (content.size() + section.size() > kProfileFileMaxBytes) break;
      content += section;
      lastHand = static_cast<std::int16_t>(hand);
    }
    std::ofstream(folder / "info.qv", std::ios::binary) << content;
    fileBytes = content.size();
  }
  ~HistoryClient() {
    client.reset();
    std::filesystem::remove_all(folder);
  }

  std::unique_ptr<Client> client;
  std::filesystem::path folder;
  std::int16_t lastHand = 0;
  std::size_t fileBytes = 0;
};

void BM_HistoryBoardLoad(benchmark::State& state) {
  HistoryClient c;
  Score& board = c.client->Get<Score>();
  const std::string expected = "总分：" + std::to_string(c.lastHand * 10 + 9) + "金币";
  for (auto _ : state) {
    board.State[11].Clear();
    LoadHandHistory(*c.client, c.lastHand);
    if (board.State[11].ListCount() != 10 || board.State[11].List(9) != expected)
      return state.SkipWithError("the load did not show the last hand");
  }
  state.counters["file_MiB"] = static_cast<double>(c.fileBytes) / (1 << 20);
  state.counters["hands"] = c.lastHand;
}
BENCHMARK(BM_HistoryBoardLoad)->Unit(benchmark::kMillisecond);

// The save at a hand's end into the same file, 1 MiB short of the largest
// so that the new hand fits; the file is put back between saves.
void BM_HistorySave(benchmark::State& state) {
  HistoryClient c;
  const std::filesystem::path path = c.folder / "info.qv";
  std::filesystem::resize_file(path, c.fileBytes - (1 << 20));
  const std::string saved = [&] {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  for (auto _ : state) {
    state.PauseTiming();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << saved;
    state.ResumeTiming();
    if (!SaveHandHistory(*c.client, static_cast<std::int16_t>(c.lastHand + 1)))
      return state.SkipWithError("the save failed");
  }
}
BENCHMARK(BM_HistorySave)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelmar

BENCHMARK_MAIN();
