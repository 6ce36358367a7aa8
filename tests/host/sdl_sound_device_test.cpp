// The sounds reach a real audio device: SDL's disk driver writes what the
// mixer plays to a file, in which a deal and the turn countdown's warning
// must show as audible samples, with silence around them, also when the
// output was closed for silence before. And the SDL device on its own: its
// output, and with it SDL's audio thread, runs only while a sound plays. And
// the client's device, which loads the SDL device from the sound module: what
// is asked before the module is there plays once it is, and without the
// module the device fails later and plays nothing.
#include "host/sound_module/sdl_sound_device.h"

#include <dirent.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QtGlobal>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/cards_fixture.h"
#include "host/module_sound_device.h"
#include "support/virtual_loop.h"
#include "table/table.h"

namespace kelmar {
namespace {

namespace fs = std::filesystem;

// Anything quieter is the silence of a stopped or empty mixer.
constexpr int kAudible = 200;

// Past the silence after which the output closes.
constexpr std::uint64_t kPastSilenceMs = SdlSoundDevice::kSilenceBeforeCloseMs + 1500;

// The threads of this process that SDL runs for an open audio output.
int SdlAudioThreads() {
  int count = 0;
  DIR* tasks = opendir("/proc/self/task");
  if (!tasks) return -1;
  while (const dirent* task = readdir(tasks)) {
    if (task->d_name[0] == '.') continue;
    std::ifstream comm(std::string("/proc/self/task/") + task->d_name + "/comm");
    std::string name;
    if (std::getline(comm, name) && name.starts_with("SDLAudio")) ++count;
  }
  closedir(tasks);
  return count;
}

// The audio thread names itself once it runs: wait for that, with a limit.
bool AudioThreadRuns() {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (SdlAudioThreads() != 1 && std::chrono::steady_clock::now() < limit) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return SdlAudioThreads() == 1;
}

class DiskAudioTest : public CardsFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    const fs::path root = dir_.path().toStdString();
    // The program's folder holds only the two sounds under test: the
    // background loop is missing, so the rest is silence.
    fs::create_directories(root / "bin");
    for (const char* sound : {"voices/sys010.wav", "music/tishi.wav"}) {
      const fs::path made = fs::path(KELMAR_BINARY_DIR) / "common" / sound;
      ASSERT_TRUE(fs::exists(made)) << made;
      fs::create_directories((root / "common" / sound).parent_path());
      fs::copy_file(made, root / "common" / sound);
    }
    output_ = (root / "audio.raw").string();
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QByteArray::fromStdString(output_));
    device_ = std::make_unique<SdlSoundDevice>(loop);
    soundDevice = device_.get();
    environment.Folder = (root / "bin").string();
    CardsFixture::SetUp();
    ASSERT_TRUE(client->Table.SoundReady) << "no disk audio device";
  }
  void TearDown() override {
    client.reset();
    device_.reset();
    qputenv("SDL_AUDIODRIVER", "dummy");
  }

  static void Wait(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
  std::uintmax_t Written() const { return fs::file_size(output_); }
  // The loudest sample the device was given between two sizes of the file.
  int Loudest(std::uintmax_t from, std::uintmax_t to) const {
    std::ifstream in(output_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from & ~std::uintmax_t{1}));
    std::vector<std::int16_t> samples((to - from) / 2);
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    int loudest = 0;
    for (std::int16_t s : samples) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    return loudest;
  }
  // Plays on for ms and says how loud it was meanwhile.
  int LoudestOver(int ms) {
    const std::uintmax_t from = Written();
    Wait(ms);
    const std::uintmax_t to = Written();
    EXPECT_GT(to, from) << "the device wrote nothing";
    return Loudest(from, to);
  }

  std::unique_ptr<SdlSoundDevice> device_;

 private:
  QTemporaryDir dir_;
  std::string output_;
};

TEST_F(DiskAudioTest, TheDealAndTheCountdownWarningAreHeard) {
  EXPECT_LT(LoudestOver(300), kAudible);

  Deal({MakeCardValue(13, kSpades), MakeCardValue(9, kHearts), MakeCardValue(4, kClubs)});
  EXPECT_GE(LoudestOver(400), kAudible);
  // The shuffle lasts a second.
  Wait(900);
  EXPECT_LT(LoudestOver(300), kAudible);

  // The own turn with six seconds left: the next second warns.
  ConnectionState& c = client->Connection;
  c.CountdownSeconds = 6;
  c.Timers[kTurnTimerTask] = SoftTimer{true, 0};
  client->Play.MyTurn = true;
  client->Play.MustAct = true;
  client->Play.MustLead = true;
  loop.Advance(1000);
  ASSERT_EQ(Form().Number.Caption, "5");
  EXPECT_GE(LoudestOver(300), kAudible);
}

TEST_F(DiskAudioTest, ASoundAfterSilenceOpensTheOutputAgainAndIsHeard) {
  // Nothing plays from the start: the output closes.
  loop.Advance(kPastSilenceMs);
  ASSERT_EQ(SdlAudioThreads(), 0) << "the output still runs in silence";

  PlaySoundFile(*client, client->Table.SoundFiles[kCountdownWarningSound], false);
  SetSoundVolume(*client, kFullVolume);
  EXPECT_TRUE(client->Table.SoundReady);
  EXPECT_TRUE(AudioThreadRuns());
  EXPECT_GE(LoudestOver(400), kAudible);
}

// The device itself, on the silent driver the other tests use.
TEST(SdlSoundDevice, RefusesWhatItCannotPlayAndForgetsWhatItReleased) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string deal = dir.path().toStdString() + "/sys010.wav";
  fs::copy_file(std::string(KELMAR_BINARY_DIR) + "/common/voices/sys010.wav", deal);
  VirtualLoop loop;
  SdlSoundDevice device(loop);
  EXPECT_EQ(device.CreateBuffer(deal, kSoundFileChannel), kNoSoundBuffer) << "no buffer before the device";
  ASSERT_TRUE(device.Create());
  EXPECT_TRUE(device.SetPriority());
  EXPECT_EQ(device.CreateBuffer("/nonexistent/sys010.wav", kSoundFileChannel), kNoSoundBuffer);
  EXPECT_EQ(device.CreateBuffer(deal, kSoundChannels), kNoSoundBuffer);
  EXPECT_EQ(device.CreateBuffer(deal, -1), kNoSoundBuffer);
  const SoundBufferId first = device.CreateBuffer(deal, kSoundFileChannel);
  const SoundBufferId second = device.CreateBuffer(deal, 3);
  ASSERT_NE(first, kNoSoundBuffer);
  ASSERT_NE(second, kNoSoundBuffer);
  EXPECT_NE(first, second);
  EXPECT_TRUE(device.Play(first, true));
  EXPECT_TRUE(device.SetVolume(first, -3000));
  EXPECT_TRUE(device.Stop(first));
  EXPECT_TRUE(device.Rewind(first));
  EXPECT_TRUE(device.Release(first));
  for (bool answer : {device.Play(first, false), device.Stop(first), device.Rewind(first),
                      device.SetVolume(first, 0), device.Release(first)}) {
    EXPECT_FALSE(answer);
  }
  EXPECT_TRUE(device.Play(second, false));
  // Every buffer reads its file anew: one made after the file went has
  // nothing to play, while those made before still play.
  fs::remove(deal);
  EXPECT_EQ(device.CreateBuffer(deal, kSoundFileChannel), kNoSoundBuffer);
  EXPECT_TRUE(device.Play(second, false));
}

TEST(SdlSoundDevice, TheOutputRunsWhileASoundPlaysOrLoopsAndClosesInSilence) {
  const std::string deal = std::string(KELMAR_BINARY_DIR) + "/common/voices/sys010.wav";
  ASSERT_TRUE(fs::exists(deal));
  ASSERT_EQ(SdlAudioThreads(), 0);
  VirtualLoop loop;
  SdlSoundDevice device(loop);
  ASSERT_TRUE(device.Create());
  EXPECT_TRUE(AudioThreadRuns()) << "opening finds the output";
  loop.Advance(kPastSilenceMs);
  EXPECT_EQ(SdlAudioThreads(), 0) << "nothing played since it opened";

  // The looping background sound counts as playing, however long it loops.
  const SoundBufferId background = device.CreateBuffer(deal, kSoundFileChannel);
  ASSERT_NE(background, kNoSoundBuffer);
  ASSERT_TRUE(device.Play(background, true));
  loop.Advance(10 * kPastSilenceMs);
  EXPECT_TRUE(AudioThreadRuns()) << "closed under a looping sound";
  EXPECT_TRUE(device.SetVolume(background, -600));
  EXPECT_TRUE(device.Stop(background));
  loop.Advance(kPastSilenceMs);
  EXPECT_EQ(SdlAudioThreads(), 0) << "still open after the loop was stopped";

  // A sound after the silence opens it again; once it has ended on its own,
  // the output closes.
  const SoundBufferId once = device.CreateBuffer(deal, kSoundFileChannel);
  ASSERT_NE(once, kNoSoundBuffer);
  EXPECT_TRUE(device.SetVolume(once, 0));
  ASSERT_TRUE(device.Play(once, false));
  EXPECT_TRUE(AudioThreadRuns());
  loop.Advance(SdlSoundDevice::kSilenceBeforeCloseMs - 1000);
  EXPECT_TRUE(AudioThreadRuns()) << "closed before its silence had lasted";
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (SdlAudioThreads() != 0 && std::chrono::steady_clock::now() < limit) {
    loop.Advance(1000);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(SdlAudioThreads(), 0) << "the ended sound kept the output open";
  EXPECT_TRUE(device.Stop(once));
  EXPECT_TRUE(device.Release(once));
  EXPECT_TRUE(device.Release(background));
}

// The module as the client has it, built beside the client.
const std::string kModuleFolder = std::string(KELMAR_BINARY_DIR) + "/bin";

TEST(ModuleSoundDevice, WhatIsAskedBeforeTheModuleIsThereIsAppliedInOrder) {
  const std::string deal = std::string(KELMAR_BINARY_DIR) + "/common/voices/sys010.wav";
  ASSERT_TRUE(fs::exists(deal));
  ASSERT_TRUE(fs::exists(kModuleFolder + "/" + kSoundModuleFile));
  VirtualLoop loop;
  ModuleSoundDevice device(loop, kModuleFolder);
  bool failed = false;
  device.OpenFailedLater = [&failed] { failed = true; };
  EXPECT_EQ(device.CreateBuffer(deal, kSoundFileChannel), kNoSoundBuffer) << "no buffer before the device";
  ASSERT_TRUE(device.Create());
  EXPECT_TRUE(device.SetPriority());
  EXPECT_EQ(device.CreateBuffer("/nonexistent/sys010.wav", kSoundFileChannel), kNoSoundBuffer);
  EXPECT_EQ(device.CreateBuffer(deal, kSoundChannels), kNoSoundBuffer);
  // Made and stopped before the module: it must not play afterwards.
  const SoundBufferId stopped = device.CreateBuffer(deal, kSoundFileChannel);
  ASSERT_NE(stopped, kNoSoundBuffer);
  EXPECT_TRUE(device.Play(stopped, false));
  EXPECT_TRUE(device.Stop(stopped));
  EXPECT_TRUE(device.Release(stopped));
  EXPECT_FALSE(device.Play(stopped, false)) << "a released number plays";
  const SoundBufferId background = device.CreateBuffer(deal, kSoundFileChannel);
  ASSERT_NE(background, kNoSoundBuffer);
  EXPECT_NE(background, stopped);
  EXPECT_TRUE(device.Play(background, true));
  EXPECT_TRUE(device.SetVolume(background, -600));
  EXPECT_EQ(SdlAudioThreads(), 0) << "the output opened before the module was asked for";

  device.WaitForModule();
  EXPECT_FALSE(failed);
  // The loop plays on however long, which only the looped play keeps open.
  loop.Advance(3 * kPastSilenceMs);
  EXPECT_TRUE(AudioThreadRuns()) << "the looping sound asked for before the module does not play";
  EXPECT_TRUE(device.Stop(background));
  loop.Advance(kPastSilenceMs);
  EXPECT_EQ(SdlAudioThreads(), 0) << "still open after the loop was stopped";

  // Afterwards the calls go to the module as they come.
  const SoundBufferId once = device.CreateBuffer(deal, kSoundFileChannel);
  ASSERT_NE(once, kNoSoundBuffer);
  EXPECT_NE(once, background);
  EXPECT_TRUE(device.Play(once, false));
  EXPECT_TRUE(AudioThreadRuns());
  EXPECT_TRUE(device.Release(once));
  EXPECT_TRUE(device.Release(background));
  for (SoundBufferId gone : {once, background}) {
    EXPECT_FALSE(device.Play(gone, false));
    EXPECT_FALSE(device.Release(gone));
  }
}

TEST(ModuleSoundDevice, WithoutTheModuleTheOutputFailsLaterAndNothingPlays) {
  const std::string deal = std::string(KELMAR_BINARY_DIR) + "/common/voices/sys010.wav";
  ASSERT_TRUE(fs::exists(deal));
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  // An empty folder, and one not named from the root, which is never searched.
  for (const std::string& folder : {empty.path().toStdString(), std::string("bin")}) {
    SCOPED_TRACE(folder);
    VirtualLoop loop;
    ModuleSoundDevice device(loop, folder);
    int failures = 0;
    device.OpenFailedLater = [&failures] { ++failures; };
    ASSERT_TRUE(device.Create());
    EXPECT_TRUE(device.SetPriority());
    const SoundBufferId background = device.CreateBuffer(deal, kSoundFileChannel);
    ASSERT_NE(background, kNoSoundBuffer);
    EXPECT_TRUE(device.Play(background, true));
    device.WaitForModule();
    EXPECT_EQ(failures, 1);
    // The number given before plays nothing, without fault, until released.
    EXPECT_TRUE(device.SetVolume(background, -600));
    EXPECT_TRUE(device.Stop(background));
    EXPECT_TRUE(device.Rewind(background));
    EXPECT_TRUE(device.Release(background));
    EXPECT_FALSE(device.Stop(background));
    // Later calls answer as a device without an output.
    EXPECT_FALSE(device.Create());
    EXPECT_FALSE(device.SetPriority());
    EXPECT_EQ(device.CreateBuffer(deal, kSoundFileChannel), kNoSoundBuffer);
    EXPECT_EQ(SdlAudioThreads(), 0);
  }
}

}  // namespace
}  // namespace kelmar
