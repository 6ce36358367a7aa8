// The sound layer over a recording device: what each operation gives the
// device, what a refusal does to SoundReady, the channels that play side by
// side, and what ends the looping background sound.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cards_fixture.h"
#include "client_fixture.h"
#include "platform/prop_plugin.h"
#include "table/table.h"

namespace kelmar {
namespace {

// The client joins its folder and the relative part without resolving "..", so these strings must
// match its paths character for character. They hold only while the folder is "/prog".
const std::string kClick = "/prog/../common/pk/sys020.wav";
const std::string kDeal = "/prog/../common/voices/sys010.wav";

class SoundTest : public ClientFixture {
 protected:
  // The folder has to be set before Start, which builds the sound paths from it. When Start
  // returns, the background sound already plays on the sound-file channel.
  void SetUp() override {
    environment.Folder = "/prog";
    ASSERT_TRUE(Start());
  }
  std::string Background() const { return client->Table.SoundFiles[kBackgroundSound]; }
  // Looks up the newest buffer at each call, so after another PlaySoundFile it gives the new
  // file's buffer and not the one it replaced.
  const RecordingSoundDevice::Buffer& FileBuffer() const { return sound.Latest(kSoundFileChannel); }
};

TEST_F(SoundTest, ThePathsLieUnderTheProgramsFolder) {
  const auto& files = client->Table.SoundFiles;
  // Slots 1 and 6 name files, while slot 7 is a folder whose closing slash lets a file name be
  // appended directly.
  EXPECT_EQ(files[1], "/prog/../common/music/majiang.wav");
  EXPECT_EQ(files[6], "/prog/../common/music/tishi.wav");
  EXPECT_EQ(files[7], "/prog/../common/kelmar/");
  for (int i : {0, 8, 100}) EXPECT_TRUE(files[static_cast<std::size_t>(i)].empty()) << i;
  EXPECT_EQ(sound.Creates, 1);
}

TEST_F(SoundTest, ASecondSoundFileEndsTheFirstAndStartsFromItsBeginning) {
  PlaySoundFile(*client, kClick, false);
  PlaySoundFile(*client, kDeal, false);
  EXPECT_EQ(sound.PlayingByChannel().at(kSoundFileChannel), kDeal);
  // The background took a buffer during Start, so the click sound has id 2. The recording device
  // keeps released buffers, which is why the first one can still be examined.
  const auto& first = sound.Buffers.at(2);
  EXPECT_EQ(first.Path, kClick);
  EXPECT_TRUE(first.Released);
  EXPECT_EQ(FileBuffer().StartsFromBeginning, 1);
  EXPECT_FALSE(FileBuffer().Looped);
}

TEST_F(SoundTest, TheVolumeIsHundredthsOfADecibelBelowFullAndOutOfRangeIsIgnored) {
  PlaySoundFile(*client, kClick, false);
  const struct {
    std::int32_t Given;
    // The device value is the given one minus 3000, so 1500 becomes -1500. The two values outside
    // 0 to 3000 come last and must leave that -1500 in place, so the order of the rows matters.
    std::int32_t Set;
  } cases[] = {{0, -3000}, {3000, 0}, {1500, -1500}, {3001, -1500}, {-1, -1500}};
  for (const auto& c : cases) {
    SetSoundVolume(*client, c.Given);
    EXPECT_EQ(FileBuffer().Volume, c.Set) << c.Given;
  }
}

TEST_F(SoundTest, SeatVoicesPlayTogetherAndCutOffOnlyTheirOwnChannel) {
  PlaySoundFile(*client, kClick, false);
  PlayEffect(*client, "/v/a.wav", 3);
  PlayEffect(*client, "/v/b.wav", 4);
  // Channel 3 is used a second time: c.wav replaces a.wav there, while b.wav on channel 4 and the
  // click sound play on.
  PlayEffect(*client, "/v/c.wav", 3);
  // Channels 6 and -1 are outside the accepted range, and no buffer may be made for them.
  PlayEffect(*client, "/v/x.wav", 6);
  PlayEffect(*client, "/v/y.wav", -1);
  EXPECT_EQ(sound.PlayingByChannel(),
            (std::map<int, std::string>{{3, "/v/c.wav"}, {4, "/v/b.wav"}, {kSoundFileChannel, kClick}}));
  // Effects get a fixed volume of their own, though no SetSoundVolume call was made for them.
  EXPECT_EQ(sound.Latest(3).Volume, -800);
  EXPECT_FALSE(sound.Latest(3).Looped);
  // Goes through every buffer ever made, so a sound that was started and ended at once would be
  // found too.
  for (const auto& [id, buffer] : sound.Buffers) {
    EXPECT_NE(buffer.Path, "/v/x.wav");
    EXPECT_NE(buffer.Path, "/v/y.wav");
  }
}

TEST_F(SoundTest, StopMusicSegmentChangesNothing) {
  StopMusicSegment(*client);
  EXPECT_TRUE(client->Table.SoundReady);
  EXPECT_EQ(sound.PlayingByChannel(), (std::map<int, std::string>{{kSoundFileChannel, Background()}}));
}

// The background sound shares the one sound-file buffer: the first sound
// file started ends it, and nothing but the settings starts it again.
class BackgroundEndTest;

struct BackgroundCase {
  const char* Name;
  // Takes the fixture by reference, for which the forward declaration above is enough; the table's
  // functions are written after the full class.
  std::function<void(BackgroundEndTest&)> During;
  bool Ends;
};

// The using lines make these inherited members public, because the functions in the case table are
// not members and could not reach them otherwise.
class BackgroundEndTest : public CardsFixture, public ::testing::WithParamInterface<BackgroundCase> {
 public:
  using CardsFixture::client;
  using CardsFixture::Deal;
  using CardsFixture::loop;
  using CardsFixture::OwnPicture;

  std::string Background() const { return client->Table.SoundFiles[kBackgroundSound]; }
  std::string Voice() const { return client->Table.SoundFiles[kPhraseVoiceFolder] + "1111001.wav"; }
  // A channel with nothing playing has no entry in the map, so the search may find none; that
  // counts as not playing.
  bool BackgroundPlays() const {
    const std::map<int, std::string> playing = sound.PlayingByChannel();
    auto it = playing.find(kSoundFileChannel);
    return it != playing.end() && it->second == Background();
  }
  // Counts starts by path over the whole run, so a restart shows even if the sound was ended again
  // before the check. Adding the bool adds 1 for each match.
  int BackgroundStarts() const {
    int n = 0;
    for (const std::string& path : sound.Started) n += path == Background();
    return n;
  }
};

const BackgroundCase kBackgroundCases[] = {
    {"TheDeal", [](BackgroundEndTest& t) { t.Deal(MixedHand()); }, true},
    {"ACardRaised",
     [](BackgroundEndTest& t) {
       t.Deal(MixedHand());
       // Started again in the hand, as the settings do.
       PlaySoundFile(*t.client, t.Background(), true);
       SetSoundVolume(*t.client, kFullVolume);
       // The deal had already ended the background, hence the restart above; now the sound of
       // pressing the first card has to end it.
       t.OwnPicture(0).MouseDown(kLeftButton, 0, 10, 10);
     },
     true},
    {"TheCountdownWarning",
     [](BackgroundEndTest& t) {
       Client& c = *t.client;
       // The count starts at 6 with the turn timer running and the player due to act, so the
       // warning must sound within the one second that follows.
       c.Connection.CountdownSeconds = 6;
       c.Connection.Timers[kTurnTimerTask] = SoftTimer{true, 0};
       c.Play.MyTurn = c.Play.MustAct = c.Play.MustLead = true;
       t.loop.Advance(1000);
     },
     true},
    {"TheOwnPhraseVoice",
     [](BackgroundEndTest& t) {
       StopSoundFile(*t.client);
       PlaySoundFile(*t.client, t.Voice(), false);
       SetSoundVolume(*t.client, kFullVolume);
     },
     true},
    {"AnotherSeatsVoice", [](BackgroundEndTest& t) { PlayEffect(*t.client, t.Voice(), 3); }, false},
};

TEST_P(BackgroundEndTest, TheFirstSoundFileEndsTheBackgroundForGood) {
  const BackgroundCase& b = GetParam();
  // Without a background playing at the start, the cases that expect it to end would pass without
  // proving anything.
  ASSERT_TRUE(BackgroundPlays());
  b.During(*this);
  EXPECT_EQ(BackgroundPlays(), !b.Ends);
  // In the seat voice case the background still plays, and the calls below would end it.
  if (!b.Ends) return;
  // The next sounds, and time, do not bring it back.
  const int starts = BackgroundStarts();
  PlaySoundFile(*client, client->Connection.ProgramFolder + "/../common/pk/sys070.wav", false);
  SetSoundVolume(*client, kFullVolume);
  PlayEffect(*client, Voice(), 2);
  StopSoundFile(*client);
  loop.Advance(60000);
  EXPECT_FALSE(BackgroundPlays());
  // Checked besides BackgroundPlays, which sees only the present moment and would miss a restart
  // that was cut off again.
  EXPECT_EQ(BackgroundStarts(), starts);
}

INSTANTIATE_TEST_SUITE_P(Table, BackgroundEndTest, ::testing::ValuesIn(kBackgroundCases),
                         [](const auto& info) { return std::string(info.param.Name); });

class StatePlugin : public NullPropPlugin {
 public:
  // Both overloads write to one list, so an empty list proves that the plug-in was told by neither
  // route.
  void rec_state(std::int16_t kind, bool value) override { states.emplace_back(kind, value); }
  void rec_state(std::int16_t kind, ByRef<bool> value) override { states.emplace_back(kind, value.Value); }
  std::vector<std::pair<std::int16_t, bool>> states;
};

// Only the user's switch in the settings is told to the plug-in.
TEST_F(SoundTest, AFailureClearsSoundReadyWithoutTellingThePlugIn) {
  auto owned = std::make_unique<StatePlugin>();
  // The client takes ownership in the move below; this plain pointer stays usable only as long as
  // the client keeps the plug-in.
  StatePlugin* plugin = owned.get();
  client->Social.PropPlugin = std::move(owned);
  client->Social.PropPluginState = PropPluginMode::Running;
  PlaySoundFile(*client, kClick, false);
  // Set after the file has started, so that the volume call is the only step that fails.
  sound.RefuseVolume = true;
  SetSoundVolume(*client, kFullVolume);
  // The second refusal comes when SoundReady is already false, and it must not reach the plug-in
  // either.
  SetSoundVolume(*client, kFullVolume);
  EXPECT_FALSE(client->Table.SoundReady);
  EXPECT_TRUE(plugin->states.empty());
}

// Each row of the failure table: what the device refuses, the call, what
// becomes of SoundReady and what plays afterwards.
struct FailureCase {
  const char* Name;
  // Sets the refusals on the device; it runs after the click sound has started, so they affect
  // only Call.
  std::function<void(RecordingSoundDevice&)> Refuse;
  std::function<void(Client&)> Call;
  bool SoundReadyAfter;
  // The full map of sounding channels, compared as a whole, so an unexpected extra sound fails the
  // case as well.
  std::map<int, std::string> PlayingAfter;
};

class SoundFailureTest : public ClientFixture, public ::testing::WithParamInterface<FailureCase> {};

using Playing = std::map<int, std::string>;

// The steps run in the order stop, rewind or release, then the new file, and a refusal ends the
// call. With stop refused the click plays on; with release or rewind refused the stop has already
// worked, so nothing plays. A missing file also leaves silence but keeps SoundReady, and effects
// ignore refusals altogether.
const FailureCase kFailures[] = {
    {"StopRefusedWhenTheNextFileStarts", [](RecordingSoundDevice& d) { d.RefuseStop = true; },
     [](Client& c) { PlaySoundFile(c, kDeal, false); }, false, Playing{{kSoundFileChannel, kClick}}},
    {"ReleaseRefusedWhenTheNextFileStarts", [](RecordingSoundDevice& d) { d.RefuseRelease = true; },
     [](Client& c) { PlaySoundFile(c, kDeal, false); }, false, Playing{}},
    {"MissingFile", [](RecordingSoundDevice& d) { d.Missing.insert(kDeal); },
     [](Client& c) { PlaySoundFile(c, kDeal, false); }, true, Playing{}},
    {"StopRefused", [](RecordingSoundDevice& d) { d.RefuseStop = true; }, [](Client& c) { StopSoundFile(c); },
     false, Playing{{kSoundFileChannel, kClick}}},
    {"RewindRefused", [](RecordingSoundDevice& d) { d.RefuseRewind = true; },
     [](Client& c) { StopSoundFile(c); }, false, Playing{}},
    {"VolumeRefused", [](RecordingSoundDevice& d) { d.RefuseVolume = true; },
     [](Client& c) { SetSoundVolume(c, kFullVolume); }, false, Playing{{kSoundFileChannel, kClick}}},
    {"EffectStepsRefused",
     [](RecordingSoundDevice& d) { d.RefuseStop = d.RefuseRelease = d.RefuseVolume = true; },
     [](Client& c) {
       PlayEffect(c, "/v/a.wav", 2);
       // The same channel again, so that the first effect has to be stopped and released, the
       // steps the device refuses here.
       PlayEffect(c, "/v/b.wav", 2);
     },
     true, Playing{{2, "/v/b.wav"}, {kSoundFileChannel, kClick}}},
    {"EffectFileMissing", [](RecordingSoundDevice& d) { d.Missing.insert("/v/a.wav"); },
     [](Client& c) { PlayEffect(c, "/v/a.wav", 2); }, true, Playing{{kSoundFileChannel, kClick}}},
};

TEST_P(SoundFailureTest, ARefusalClearsSoundReadyOnlyWhereTheTableSays) {
  const FailureCase& f = GetParam();
  environment.Folder = "/prog";
  ASSERT_TRUE(Start());
  // Gives the calls a playing buffer to act on and must come before Refuse, or this start could
  // fail itself.
  PlaySoundFile(*client, kClick, false);
  f.Refuse(sound);
  f.Call(*client);
  EXPECT_EQ(client->Table.SoundReady, f.SoundReadyAfter);
  EXPECT_EQ(sound.PlayingByChannel(), f.PlayingAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, SoundFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.Name); });

// Has no SetUp that calls Start, so each test can prepare the device's refusals first.
class SoundStartTest : public ClientFixture {};

TEST_F(SoundStartTest, WithoutADeviceTheClientStartsSilentAndStaysSo) {
  sound.NoDevice = true;
  ASSERT_TRUE(Start());
  EXPECT_FALSE(client->Table.SoundReady);
  EXPECT_TRUE(sound.Buffers.empty());
  // The effects are still called while the system sounds are on, and the
  // function sounds may be switched back on: nothing is heard, nothing fails.
  client->Table.SoundReady = true;
  PlaySoundFile(*client, kClick, false);
  SetSoundVolume(*client, kFullVolume);
  StopSoundFile(*client);
  PlayEffect(*client, "/v/a.wav", 1);
  // The flag was set back to true, so it is the lack of a device that keeps buffers from being
  // made. With no device nothing can refuse either, and the flag stays true.
  EXPECT_TRUE(sound.Buffers.empty());
  EXPECT_TRUE(client->Table.SoundReady);
  // Still the single attempt made by Start: later sound calls do not try to create the device
  // again.
  EXPECT_EQ(sound.Creates, 1);
}

// The start stops the sound-file buffer before any file was played: there is
// nothing to stop, so a device that would refuse is not even asked.
TEST_F(SoundStartTest, AFirstStopDoesNothing) {
  // Had Start passed its first stop on to the device, either refusal would have cleared
  // SoundReady.
  sound.RefuseStop = sound.RefuseRewind = true;
  ASSERT_TRUE(Start());
  EXPECT_TRUE(client->Table.SoundReady);
  EXPECT_TRUE(sound.Latest(kSoundFileChannel).Playing);
}

TEST_F(SoundStartTest, ARefusedPriorityClearsSoundReadyButTheDeviceStillPlays) {
  sound.RefusePriority = true;
  environment.Folder = "/prog";
  ASSERT_TRUE(Start());
  EXPECT_FALSE(client->Table.SoundReady);
  // The device stays and is still given the sounds, the background first.
  PlaySoundFile(*client, kClick, false);
  // SoundReady is false here, yet PlaySoundFile still makes the buffer: the function itself does
  // not depend on the flag.
  EXPECT_EQ(sound.Made(), (std::vector<std::string>{client->Table.SoundFiles[kBackgroundSound], kClick}));
  EXPECT_EQ(sound.PlayingByChannel(), (Playing{{kSoundFileChannel, kClick}}));
}

// A device that opens its output after Create answered may learn only then
// that there is none: the client goes on as after a refused Create.
TEST_F(SoundStartTest, AnOutputThatFailsLaterSilencesTheClientAsARefusedCreateWould) {
  environment.Folder = "/prog";
  ASSERT_TRUE(Start());
  ASSERT_TRUE(client->Table.SoundReady);
  ASSERT_TRUE(sound.OpenFailedLater) << "the start listens for a late failure";
  // The background's buffer exists already, so the later check compares with this count and not
  // with zero.
  const std::size_t made = sound.Buffers.size();
  // Calls the handler the client registered during Start, as a device would on finding that its
  // output cannot open.
  sound.OpenFailedLater();
  EXPECT_FALSE(client->Table.SoundReady);
  // Switched on again to show that the client has dropped the device itself and does not merely
  // obey the flag.
  client->Table.SoundReady = true;
  PlaySoundFile(*client, kClick, false);
  SetSoundVolume(*client, kFullVolume);
  StopSoundFile(*client);
  PlayEffect(*client, "/v/a.wav", 1);
  EXPECT_EQ(sound.Buffers.size(), made) << "a sound was given to the failed device";
  EXPECT_TRUE(client->Table.SoundReady);
  EXPECT_EQ(sound.Creates, 1);
}

TEST_F(SoundStartTest, TheClientGoneTheDeviceReachesItNoMore) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(sound.OpenFailedLater);
  client.reset();
  // The handler reaches into the client, so it must be emptied when the client is destroyed; a
  // late failure would otherwise call into an object that no longer exists.
  EXPECT_FALSE(sound.OpenFailedLater);
}

}  // namespace
}  // namespace kelmar
