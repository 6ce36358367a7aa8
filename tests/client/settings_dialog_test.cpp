// The settings dialog: toggles that act at once, OK that keeps, Cancel that
// switches back what changed an odd number of times, the pictures that show
// each switch, the plug-in told of the function sounds, the toolbar button.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client_fixture.h"
#include "platform/prop_plugin.h"
#include "platform/resources.h"
#include "table/table.h"
#include "view/settings_form.h"

namespace kelmar {
namespace {

class StatePlugin : public NullPropPlugin {
 public:
  void rec_state(std::int16_t kind, bool value) override { statesByValue.emplace_back(kind, value); }
  void rec_state(std::int16_t kind, ByRef<bool> value) override {
    states.emplace_back(kind, value.Value);
    if (answer) value.Value = *answer;
  }
  void setbankstate(std::int16_t state) override { banks.push_back(state); }
  std::vector<std::pair<std::int16_t, bool>> states;  // by reference
  std::vector<std::pair<std::int16_t, bool>> statesByValue;
  // What the plug-in writes back into the switch; none leaves it.
  std::optional<bool> answer;
  std::vector<std::int16_t> banks;
};

PicturePtr Gif(int id) { return LoadResourcePicture(id, "GIF"); }

class SettingsDialogTest : public ClientFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Start());
    auto owned = std::make_unique<StatePlugin>();
    plugin = owned.get();
    client->Social.PropPlugin = std::move(owned);
    client->Social.PropPluginState = PropPluginMode::Running;
    sound.Started.clear();
  }
  VosSet& Dialog() { return SettingsDialog(*client); }
  void Toggle(int item) { Dialog().Command2.Click(item); }
  void Close(int button) { Dialog().Command1.Click(button); }
  std::vector<PicturePtr> TogglePictures() {
    std::vector<PicturePtr> out;
    for (int i = 0; i < kSettingsItems; ++i) out.push_back(Dialog().Command2[i].Picture.Get());
    return out;
  }
  int BackgroundStarts() const {
    int n = 0;
    for (const std::string& path : sound.Started) n += path == client->Table.SoundFiles[kBackgroundSound];
    return n;
  }
  bool BackgroundPlays() const { return SoundFilePlaying() == client->Table.SoundFiles[kBackgroundSound]; }
  // What the one sound-file buffer plays; empty when nothing.
  std::string SoundFilePlaying() const {
    const std::map<int, std::string> playing = sound.PlayingByChannel();
    auto it = playing.find(kSoundFileChannel);
    return it == playing.end() ? std::string() : it->second;
  }
  // The table picture painted on Pic1 last; nullptr when none was.
  PicturePtr PaintedTable() {
    const auto& ops = Form().Pic1.PaintedImage();
    return ops.empty() ? nullptr : ops.back().Source;
  }
  // The switch goes by reference, so the plug-in may set it.
  std::vector<bool> SoundReadyTold() const {
    EXPECT_TRUE(plugin->statesByValue.empty());
    std::vector<bool> out;
    for (const auto& [kind, value] : plugin->states) {
      EXPECT_EQ(kind, 1);
      out.push_back(value);
    }
    return out;
  }

  StatePlugin* plugin = nullptr;
};

TEST_F(SettingsDialogTest, TheLoadPlacesTheTogglesBesideTheirNamesAndTheButtonsBelow) {
  VosSet& d = Dialog();
  EXPECT_EQ(d.Caption, "音效设置");
  EXPECT_EQ(d.Alpha, 200);
  EXPECT_EQ(d.Command2.Count(), kSettingsItems);
  for (int i = 0; i < kSettingsItems; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(d.Command2[i].Left, 16 + 91 + 20);
    EXPECT_EQ(d.Command2[i].Top, 40 + 56 * i + 3);
    EXPECT_EQ(d.Command2[i].Width, 64);
    EXPECT_EQ(d.Command2[i].Height, 26);
    EXPECT_TRUE(d.Command2[i].Visible);
  }
  EXPECT_EQ(TogglePictures(), (std::vector<PicturePtr>{Gif(174), Gif(174), Gif(174), Gif(176)}));
  EXPECT_EQ(d.Command1[kSettingsOk].Picture.Get(), Gif(170));
  EXPECT_EQ(d.Command1[kSettingsCancel].Picture.Get(), Gif(172));
  EXPECT_EQ(d.Command1[kSettingsOk].Left, 28);
  EXPECT_EQ(d.Command1[kSettingsOk].Top, 264);
  EXPECT_DOUBLE_EQ(d.Command1[kSettingsCancel].Left, 28 + 1.4 * 70);
  EXPECT_EQ(d.Command1[kSettingsCancel].Top, 264);
}

// A run of toggles closed with OK or Cancel, on the large screen unless said.
struct Sequence {
  const char* Name;
  std::vector<int> Toggles;
  int CloseWith;
  bool SmallScreen;
  // The switches afterwards: MusicOn, SoundOn, SoundReady, AltTableBackground.
  std::vector<bool> Switches;
  std::vector<int> Pictures;
  int BackgroundStarts;
  std::vector<bool> SoundReadyTold;
};

class SettingsSequenceTest : public SettingsDialogTest, public ::testing::WithParamInterface<Sequence> {};

const bool T = true;
const bool F = false;
const Sequence kSequences[] = {
    {"MusicOffOnCancel", {0, 0}, kSettingsCancel, F, {T, T, T, F}, {174, 174, 174, 176}, 1, {}},
    {"MusicOffCancel", {0}, kSettingsCancel, F, {T, T, T, F}, {174, 174, 174, 176}, 1, {}},
    {"MusicOffOk", {0}, kSettingsOk, F, {F, T, T, F}, {175, 174, 174, 176}, 0, {}},
    {"SystemOffOk", {1}, kSettingsOk, F, {T, F, T, F}, {174, 175, 174, 176}, 0, {}},
    {"SystemOffCancel", {1}, kSettingsCancel, F, {T, T, T, F}, {174, 174, 174, 176}, 0, {}},
    {"FunctionOffOk", {2}, kSettingsOk, F, {T, T, F, F}, {174, 174, 175, 176}, 0, {F}},
    {"FunctionOffCancel", {2}, kSettingsCancel, F, {T, T, T, F}, {174, 174, 174, 176}, 0, {F, T}},
    {"FunctionThriceCancel",
     {2, 2, 2},
     kSettingsCancel,
     F,
     {T, T, T, F},
     {174, 174, 174, 176},
     0,
     {F, T, F, T}},
    {"ColourOnceOk", {3}, kSettingsOk, F, {T, T, T, T}, {174, 174, 174, 177}, 0, {}},
    {"ColourTwiceOk", {3, 3}, kSettingsOk, F, {T, T, T, F}, {174, 174, 174, 176}, 0, {}},
    {"ColourOnceCancel", {3}, kSettingsCancel, F, {T, T, T, F}, {174, 174, 174, 176}, 0, {}},
    {"ColourOnTheSmallScreen", {3}, kSettingsOk, T, {T, T, T, F}, {174, 174, 174, 176}, 0, {}},
    {"ColourCancelOnTheSmallScreen", {3}, kSettingsCancel, T, {T, T, T, F}, {174, 174, 174, 176}, 0, {}},
    {"EachOnceCancel", {0, 1, 2, 3}, kSettingsCancel, F, {T, T, T, F}, {174, 174, 174, 176}, 1, {F, T}},
    {"MixedOk", {0, 1, 1, 3, 2, 0, 0}, kSettingsOk, F, {F, T, F, T}, {175, 174, 175, 177}, 1, {F}},
};

TEST_P(SettingsSequenceTest, SwitchesPicturesBackgroundAndPlugInEndAsTheSequenceLeavesThem) {
  const Sequence& s = GetParam();
  if (s.SmallScreen) client->Connection.ScaleX = 0.78125f;
  const MainForm& form = Form();
  const PicturePtr green = form.pic3.Picture.Get();
  const PicturePtr blue = form.pic4.Picture.Get();
  ASSERT_NE(green, blue);
  Dialog().Show();
  for (int item : s.Toggles) Toggle(item);
  Close(s.CloseWith);

  const TableState& t = client->Table;
  EXPECT_EQ((std::vector<bool>{t.MusicOn, t.SoundOn, t.SoundReady, t.AltTableBackground}), s.Switches);
  std::vector<PicturePtr> pictures;
  for (int id : s.Pictures) pictures.push_back(Gif(id));
  EXPECT_EQ(TogglePictures(), pictures);
  EXPECT_EQ(BackgroundStarts(), s.BackgroundStarts);
  EXPECT_EQ(BackgroundPlays(), t.MusicOn);
  EXPECT_EQ(SoundReadyTold(), s.SoundReadyTold);
  EXPECT_FALSE(Dialog().Visible);
  for (bool changed : t.ToggleChanged) EXPECT_FALSE(changed);
  // The table shows the colour the switch says; the small screen's is never
  // repainted.
  if (s.SmallScreen) {
    EXPECT_EQ(PaintedTable(), nullptr);
    EXPECT_TRUE(form.Pic1.Picture);
  } else if (PaintedTable()) {
    EXPECT_EQ(PaintedTable(), t.AltTableBackground ? blue : green);
    EXPECT_FALSE(form.Pic1.Picture);
    EXPECT_EQ(form.Pic1.PaintedImage().back().DestWidth, 1024);
  } else {
    EXPECT_FALSE(t.AltTableBackground);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SettingsSequenceTest, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SettingsDialogTest, AClickActsAtOnceAndCancelRestartsTheBackgroundFromItsBeginning) {
  Toggle(kMusicItem);
  EXPECT_FALSE(BackgroundPlays());
  EXPECT_EQ(Dialog().Command2[kMusicItem].Picture.Get(), Gif(175));
  Close(kSettingsCancel);
  const RecordingSoundDevice::Buffer& background = sound.Latest(kSoundFileChannel);
  EXPECT_EQ(background.Path, client->Table.SoundFiles[kBackgroundSound]);
  EXPECT_TRUE(background.Playing);
  EXPECT_TRUE(background.Looped);
  EXPECT_EQ(background.StartsFromBeginning, 1);
  EXPECT_EQ(background.Volume, 0);
}

// The item acts on the one sound-file buffer, whatever it plays: an effect
// that plays ends when the item goes off, and the background sound that
// starts again replaces it.
TEST_F(SettingsDialogTest, TheMusicItemActsOnTheEffectThatPlays) {
  const std::string effect = client->Connection.ProgramFolder + "/../common/pk/sys020.wav";
  const struct {
    const char* Name;
    std::vector<int> Toggles;
    int CloseWith;
    bool BackgroundAfter;
  } cases[] = {
      {"Off", {kMusicItem}, kSettingsOk, false},
      {"OffOn", {kMusicItem, kMusicItem}, kSettingsOk, true},
      {"OffCancel", {kMusicItem}, kSettingsCancel, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Every sound of the last case has ended, and the switch is on again.
    Dialog().Show();
    PlaySoundFile(*client, effect, false);
    SetSoundVolume(*client, kFullVolume);
    ASSERT_EQ(SoundFilePlaying(), effect);
    for (int item : c.Toggles) Toggle(item);
    Close(c.CloseWith);
    EXPECT_EQ(SoundFilePlaying(), c.BackgroundAfter ? client->Table.SoundFiles[kBackgroundSound] : "");
    if (c.BackgroundAfter) {
      EXPECT_EQ(sound.Latest(kSoundFileChannel).StartsFromBeginning, 1);
      EXPECT_TRUE(sound.Latest(kSoundFileChannel).Looped);
    }
    if (!client->Table.MusicOn) {
      Toggle(kMusicItem);
      Close(kSettingsOk);
    }
  }
}

TEST_F(SettingsDialogTest, WithoutThePlugInTheFunctionSoundsTellNoOne) {
  client->Social.PropPluginState = PropPluginMode::NotRunning;
  Toggle(kFunctionSoundItem);
  Close(kSettingsCancel);
  EXPECT_TRUE(plugin->states.empty());
  EXPECT_TRUE(plugin->statesByValue.empty());
  EXPECT_TRUE(client->Table.SoundReady);
}

// The plug-in gets the function sounds' switch by reference: what it
// writes back is the switch, and the toggle shows that.
TEST_F(SettingsDialogTest, ThePlugInMaySetTheFunctionSoundsSwitch) {
  struct Case {
    const char* name;
    std::optional<bool> answer;
    std::vector<int> toggles;
    int closeWith;
    bool soundReady;
    int picture;
    std::vector<bool> told;  // the switch as the plug-in got it
  };
  const Case cases[] = {
      {"LeftAlone", std::nullopt, {kFunctionSoundItem}, kSettingsOk, F, 175, {F}},
      {"KeptOn", true, {kFunctionSoundItem}, kSettingsOk, T, 174, {F}},
      // Cancel switches back from what the plug-in left, and asks it again.
      {"KeptOnThroughCancel", true, {kFunctionSoundItem}, kSettingsCancel, T, 174, {F, F}},
      {"KeptOffAtClickTwo", false, {kFunctionSoundItem, kFunctionSoundItem}, kSettingsOk, F, 175, {F, T}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    client->AppForms.Unload<VosSet>();
    client->Table.SoundReady = true;
    plugin->states.clear();
    plugin->answer = c.answer;
    Dialog().Show();
    for (int item : c.toggles) Toggle(item);
    EXPECT_EQ(Dialog().Command2[kFunctionSoundItem].Picture.Get(), Gif(c.picture));
    Close(c.closeWith);
    EXPECT_EQ(client->Table.SoundReady, c.soundReady);
    EXPECT_EQ(SoundReadyTold(), c.told);
  }
}

TEST_F(SettingsDialogTest, AReloadedDialogShowsTheSwitchesAsTheyAre) {
  Toggle(kMusicItem);
  Toggle(kTableColourItem);
  Close(kSettingsOk);
  // A sound failure clears the function sounds while the dialog is gone.
  client->AppForms.Unload<VosSet>();
  client->Table.SoundReady = false;
  EXPECT_EQ(TogglePictures(), (std::vector<PicturePtr>{Gif(175), Gif(174), Gif(175), Gif(177)}));
  // Nothing is left over to cancel from before.
  Close(kSettingsCancel);
  EXPECT_FALSE(client->Table.MusicOn);
  EXPECT_TRUE(client->Table.AltTableBackground);
  Toggle(kFunctionSoundItem);
  EXPECT_TRUE(client->Table.SoundReady);
  EXPECT_EQ(Dialog().Command2[kFunctionSoundItem].Picture.Get(), Gif(174));
}

TEST_F(SettingsDialogTest, TheToolbarButtonShowsTheDialogAboveTheTablesCornerAndHidesIt) {
  MainForm& form = Form();
  form.Left = 3000;
  form.Top = 1500;
  form.AnNiu.Click(kSettingsButton);
  VosSet& d = Dialog();
  ASSERT_TRUE(d.Visible);
  EXPECT_DOUBLE_EQ(d.Top, 1500 + form.Pic1.Top + form.Pic1.Height - 1.35 * d.Height);
  EXPECT_DOUBLE_EQ(d.Left, 3000 + form.Pic1.Left + form.Pic1.Width - 1.1 * d.Width);
  form.AnNiu.Click(kSettingsButton);
  EXPECT_FALSE(d.Visible);
  EXPECT_EQ(plugin->banks, (std::vector<std::int16_t>{2, 2}));
  // Other buttons leave the dialog alone.
  form.AnNiu.Click(kScoreButton);
  EXPECT_FALSE(d.Visible);
}

}  // namespace
}  // namespace kelmar
