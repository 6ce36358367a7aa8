// How long the sound layer takes to start an effect on the SDL device (the
// dummy driver mixes as a real one would, without output): the card click
// with its volume, its file read and decoded afresh as every sound's is,
// while the output is open, the first time in a new client, and the first
// sound after a silence long enough for the output to have closed, which
// opens it again. Goal: a sound starts within one 50 ms pump tick of its
// cause, so all stay far below that, the one after silence under 30 ms.
#include <benchmark/benchmark.h>
#include <dirent.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "app/start.h"
#include "host/process_environment.h"
#include "host/sound_module/sdl_sound_device.h"
#include "state/client.h"
#include "support/fake_services.h"
#include "table/table.h"

namespace kelmar {
namespace {

// The sounds the build made, beside the benchmark's own folder as beside
// the client's.
const std::string kClickFile = "/../common/pk/sys020.wav";

struct SoundClient : FakeServices {
  SoundClient() : device(loop) {
    windows.AddWindow("Wendrowe", 200);
    soundDevice = &device;
    environment.Folder = ProcessEnvironment().ProgramFolder();
    client = std::make_unique<Client>(Services(), "bench$secret$127.0.0.1$8000$北京$");
    StartClient(*client);
  }
  std::string Click() const { return client->Connection.ProgramFolder + kClickFile; }
  SdlSoundDevice device;
  std::unique_ptr<Client> client;
};

// Whether SDL runs an audio thread in this process: the output is open.
bool AudioThreadRuns() {
  DIR* tasks = opendir("/proc/self/task");
  if (!tasks) return false;
  bool found = false;
  while (const dirent* task = readdir(tasks)) {
    std::ifstream comm(std::string("/proc/self/task/") + task->d_name + "/comm");
    std::string name;
    if (std::getline(comm, name) && name.starts_with("SDLAudio")) found = true;
  }
  closedir(tasks);
  return found;
}

void Start(Client& client, const std::string& path) {
  PlaySoundFile(client, path, false);
  SetSoundVolume(client, kFullVolume);
}

void BM_EffectStart(benchmark::State& state) {
  SoundClient c;
  const std::string click = c.Click();
  Start(*c.client, click);
  if (!c.client->Table.SoundReady) state.SkipWithError("no sound device");
  for (auto _ : state) Start(*c.client, click);
}
BENCHMARK(BM_EffectStart);

void BM_EffectStartFirstTime(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto c = std::make_unique<SoundClient>();
    const std::string click = c->Click();
    state.ResumeTiming();
    Start(*c->client, click);
    state.PauseTiming();
    c.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_EffectStartFirstTime)->Iterations(20)->Unit(benchmark::kMicrosecond);

// The click was heard (it ended the background sound), then everything fell
// silent for longer than the output stays open.
void BM_EffectStartAfterSilence(benchmark::State& state) {
  SoundClient c;
  const std::string click = c.Click();
  Start(*c.client, click);
  if (!c.client->Table.SoundReady) state.SkipWithError("no sound device");
  for (auto _ : state) {
    state.PauseTiming();
    StopSoundFile(*c.client);
    c.loop.Advance(SdlSoundDevice::kSilenceBeforeCloseMs + 1000);
    if (AudioThreadRuns()) {
      state.SkipWithError("the output did not close in the silence");
      break;
    }
    state.ResumeTiming();
    Start(*c.client, click);
  }
}
BENCHMARK(BM_EffectStartAfterSilence)->Iterations(20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelmar

int main(int argc, char** argv) {
  // No output is needed to measure the mixer's side.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
