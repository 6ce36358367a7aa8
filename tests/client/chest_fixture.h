#pragma once
// A seated client whose props plug-in is made by a loader of the test's own,
// with the chest geometry and the score data the test gives it, and every
// call it gets written down.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dispatch_fixture.h"
#include "support/result_rows.h"

namespace kelmar {

// A chest layout that fits: five rows of five slots, six seat points.
inline ChestLayout GoodChestLayout() {
  ChestLayout c;
  for (int k = 0; k < 25; ++k) c.ChestSlotXY.push_back({100 + 60 * (k % 5), 100 + 70 * (k / 5)});
  c.ChestCentre = {512, 300};
  for (int s = 0; s < kSeatCount; ++s) c.SeatChestPoint.push_back({50 + 150 * s, 600});
  c.NoticePoint = {512, 200};
  c.ChestAnimTiming = {60, 10};
  c.ClosedChestPicture = std::make_shared<Picture>();
  c.ChestSize = {40, 30};
  c.OpenChestPicture = std::make_shared<Picture>();
  c.OpenChestSize = {60, 50};
  return c;
}

class ChestPlugin : public NullPropPlugin {
 public:
  bool Initdll(std::string& name, std::string&, const std::string& kind, std::int32_t, const std::string& game,
               std::int16_t& size, std::int16_t& initCode) override {
    calls.push_back("Initdll " + name + " " + kind + " " + game + " " + std::to_string(size) + " " +
                    std::to_string(initCode));
    return acceptInit;
  }
  bool GetBaoInfo(std::vector<std::array<std::int32_t, 2>>& slots, std::array<std::int32_t, 2>& centre,
                  std::vector<std::array<std::int32_t, 2>>& seats, std::array<std::int32_t, 2>& notice,
                  std::array<std::int16_t, 2>& timing, PicturePtr& closed, std::array<std::int32_t, 2>& size,
                  PicturePtr& open, std::array<std::int32_t, 2>& openSize) override {
    calls.push_back("GetBaoInfo");
    slots = layout.ChestSlotXY;
    centre = layout.ChestCentre;
    seats = layout.SeatChestPoint;
    notice = layout.NoticePoint;
    timing = layout.ChestAnimTiming;
    closed = layout.ClosedChestPicture;
    size = layout.ChestSize;
    open = layout.OpenChestPicture;
    openSize = layout.OpenChestSize;
    return chestMode;
  }
  std::int16_t GetScoreInfo(ScoreInfoLineArray&, ScoreInfoAmountArray& amounts, ScoreInfoItemArray& items) override {
    if (!scoreReady) return 0;
    amounts = scoreAmounts;
    items = scoreItems;
    return 1;
  }
  bool SetUserinfo(std::string&, std::string&, std::uint8_t&, std::int16_t&, bool, std::uint8_t&, std::string&,
                   std::string&) override {
    return true;
  }
  void ShowGif(std::int16_t what, bool show) override {
    calls.push_back("ShowGif " + std::to_string(what) + (show ? " on" : " off"));
  }
  void initshownext(bool flag) override { calls.push_back(flag ? "initshownext on" : "initshownext off"); }
  void setbankstate(std::int16_t state) override { calls.push_back("setbankstate " + std::to_string(state)); }
  void InitExit(std::int16_t& code) override { calls.push_back("InitExit " + std::to_string(code)); }

  int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

  bool acceptInit = true;
  bool chestMode = true;
  ChestLayout layout = GoodChestLayout();
  bool scoreReady = true;
  ScoreInfoAmountArray scoreAmounts{};
  ScoreInfoItemArray scoreItems{};
  std::vector<std::string> calls;
};

// Hands out one ChestPlugin, made on the first Create; the test keeps a
// pointer to it, since the client owns it.
class ChestPluginLoader : public PropPluginLoader {
 public:
  bool Register(const std::string& path) override {
    registered.push_back(path);
    return libraryThere;
  }
  std::unique_ptr<PropPlugin> Create(const std::string& progId) override {
    created.push_back(progId);
    if (!objectMade) return nullptr;
    auto owned = std::make_unique<ChestPlugin>();
    ChestPlugin* made = owned.get();
    if (prepare) prepare(*made);
    plugin = made;
    return owned;
  }

  bool libraryThere = true;
  bool objectMade = true;
  std::function<void(ChestPlugin&)> prepare;
  ChestPlugin* plugin = nullptr;
  std::vector<std::string> registered;
  std::vector<std::string> created;
};

class ChestFixture : public DispatchFixture {
 protected:
  void SetUp() override {
    pluginLoader = &loader;
    environment.Folder = "/opt/kelmar";
    DispatchFixture::SetUp();
    client->Connection.PropsAllowed = 1;
  }

  // Seats the table with the user at seat 0; the first player information
  // starts the plug-in.
  ChestPlugin& SeatWithPlugin() {
    SeatTable(0);
    EXPECT_NE(loader.plugin, nullptr);
    return *loader.plugin;
  }

  // The hand's six rows and the plug-in's score message, then the pump.
  void EndHand() {
    for (const NetMessage& row : test::SixResultRows(test::AllSeats({}))) Dispatch(row);
    Dispatch(ServerMsg(kPropScoreMessage));
    Form().TimerBong.Enabled = true;
  }

  ChestPluginLoader loader;
};

}  // namespace kelmar
