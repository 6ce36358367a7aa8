// A plug-in that runs without chests: its chest layout is never used, so
// whatever it gives there does not keep it from running.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "chest_fixture.h"

namespace kelmar {
namespace {

struct LayoutCase {
  const char* What;
  bool ChestMode;
  std::function<void(ChestLayout&)> Spoil;
  PropPluginMode State;
};

class PropsPlainStartTest : public ChestFixture {};

TEST_F(PropsPlainStartTest, TheChestLayoutCountsOnlyInChestMode) {
  const LayoutCase cases[] = {
      {"plain props, chests of no size", false,
       [](ChestLayout& l) {
         l.ChestSize = {0, 0};
         l.OpenChestSize = {0, 0};
       },
       PropPluginMode::Running},
      {"plain props, no layout at all", false, [](ChestLayout& l) { l = ChestLayout{}; },
       PropPluginMode::Running},
      {"plain props, far more slots than the table has", false,
       [](ChestLayout& l) {
         l.ChestSlotXY.resize(10000, {5, 5});
       },
       PropPluginMode::Running},
      {"plain props, a good layout", false, [](ChestLayout&) {}, PropPluginMode::Running},
      {"chest mode, chests of no size", true,
       [](ChestLayout& l) {
         l.ChestSize = {0, 0};
         l.OpenChestSize = {0, 0};
       },
       PropPluginMode::SwitchedOff},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.What);
    SetUp();
    loader.prepare = [&c](ChestPlugin& plugin) {
      plugin.chestMode = c.ChestMode;
      c.Spoil(plugin.layout);
    };
    Dispatch(PlayerInfoMsg(SixSeats()[0], 1));
    const SocialState& s = client->Social;
    EXPECT_EQ(s.PropPluginState, c.State);
    ASSERT_NE(loader.plugin, nullptr);
    if (c.State == PropPluginMode::Running) {
      EXPECT_TRUE(s.PropPolling);
      EXPECT_EQ(loader.plugin->Count("InitExit 0"), 0);
      // The table's own 25 chest pictures, whatever the layout held.
      EXPECT_TRUE(Form().ImgProp.Exists(24));
      EXPECT_FALSE(Form().ImgProp.Exists(25));
      EXPECT_FALSE(Form().ImgProp[24].Visible);
    } else {
      EXPECT_FALSE(s.PropPolling);
      EXPECT_EQ(loader.plugin->Count("InitExit 0"), 1);
    }
  }
}

}  // namespace
}  // namespace kelmar
