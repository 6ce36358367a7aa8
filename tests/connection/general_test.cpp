/*
 * Checks the general helpers: a wait that keeps events running, a sleep that blocks, a file check
 * by exact name and the wrapping of text into a list box. The two waits run on a fake loop, so
 * they take no real time and their calls can be counted exactly. The file check uses a real
 * temporary folder.
 */
#include "transport/general.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

#include "platform/forms/list_box.h"

namespace kelmar {
namespace {

namespace fs = std::filesystem;

// A clock that moves only by DoEvents and Sleep, in steps a double holds
// exactly.
class SteppingLoop : public EventLoop {
 public:
  double now = 5000.0;
  double stepPerDoEvents = 0.125;
  int doEventsCalls = 0;
  std::vector<std::uint32_t> sleeps;

  std::uint32_t TickCount() override { return static_cast<std::uint32_t>(now * 1000); }
  double Seconds() override { return now; }
  LocalTime WallClock() override { return {}; }
  // Timers and posted work do nothing here, so a wait can make progress only through DoEvents or
  // Sleep.
  TimerId CreateTimer(std::function<void()>) override { return 0; }
  void SetTimer(TimerId, std::uint32_t, bool) override {}
  void DestroyTimer(TimerId) override {}
  void Post(std::function<void()>) override {}
  void DoEvents() override {
    ++doEventsCalls;
    now += stepPerDoEvents;
  }
  void Sleep(std::uint32_t ms) override {
    sleeps.push_back(ms);
    now += ms / 1000.0;
  }
  [[noreturn]] void End(int code) override { throw ProgramEnded(code); }
};

// The wait ends when the elapsed time is greater than the request, not equal to it. For 0.8 s, six
// calls reach 0.75 and the seventh 0.875, so it takes 7. Zero still runs events once, while a
// negative time has already passed and runs none.
TEST(WaitSeconds, RunsEventsUntilMoreThanTheTimeHasPassed) {
  struct Case {
    float seconds;
    int doEventsCalls;  // with 0.125 s passing per call
  };
  const Case cases[] = {
      {0.25f, 3},  // 0, 0.125 and 0.25 have not passed it yet
      {0.8f, 7},  {0.4f, 4}, {0.0f, 1}, {-1.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    SteppingLoop loop;
    WaitSeconds(loop, c.seconds);
    EXPECT_EQ(loop.doEventsCalls, c.doEventsCalls);
    EXPECT_TRUE(loop.sleeps.empty());
  }
}

TEST(SleepSeconds, BlocksForRoundedMillisecondsAndRunsNothing) {
  struct Case {
    float seconds;
    std::uint32_t ms;
  };
  // 0.0014 s is 1.4 ms and rounds to 1; 1.6 ms rounds to 2. Negative times become 0, yet Sleep is
  // still called once. 1e10 s would be 1e13 ms, more than 32 bits hold, and stops at the maximum.
  const Case cases[] = {
      {2.0f, 2000},
      {0.8f, 800},
      {0.0014f, 1},
      {0.0016f, 2},
      {0.0f, 0},
      {-1.0f, 0},
      {1e10f, std::numeric_limits<std::uint32_t>::max()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    SteppingLoop loop;
    SleepSeconds(loop, c.seconds);
    EXPECT_EQ(loop.sleeps, std::vector<std::uint32_t>{c.ms});
    EXPECT_EQ(loop.doEventsCalls, 0);
  }
}

// The name must match the stored one in case and length. A path and a name that agree with each
// other but not with the file, INFO.QV twice, fail as well, and so does a folder.
TEST(FileExists, ComparesTheExactFileName) {
  const TempFolder temp("exists");
  const fs::path& folder = temp.Path();
  std::ofstream(folder / "info.qv") << "x";
  fs::create_directory(folder / "sub");
  struct Case {
    fs::path path;
    std::string name;
    bool exists;
  };
  const Case cases[] = {
      {folder / "info.qv", "info.qv", true},  {folder / "info.qv", "INFO.QV", false},
      {folder / "INFO.QV", "INFO.QV", false}, {folder / "info.qv", "info.q", false},
      {folder / "info.qv", "", false},        {folder / "missing.qv", "missing.qv", false},
      {folder / "sub", "sub", false},         {folder / "missing" / "info.qv", "info.qv", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string() + " " + c.name);
    EXPECT_EQ(FileExists(c.path.string(), c.name), c.exists);
  }
  fs::remove_all(folder);
}

TEST(AddWrappedText, AddsOneSpacePrefixedItemPerWrappedLine) {
  struct Case {
    const char* text;
    int width;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {"abcdefghij", 4, {" abcd", " efgh", " ij"}},
      {"", 4, {}},
      {"\0abc", 4, {}},
      // A double-byte character may step one column over the width.
      {"abc中d", 4, {" abc中", " d"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ListBox list;
    // The text with a leading null gets its length by hand; measured as a C string it would be
    // empty and only repeat the case before it.
    AddWrappedText(list, std::string_view(c.text, c.text[0] == '\0' ? 4 : std::char_traits<char>::length(c.text)), c.width);
    ASSERT_EQ(list.ListCount(), static_cast<int>(c.items.size()));
    for (int i = 0; i < list.ListCount(); ++i) EXPECT_EQ(list.List(i), c.items[i]);
  }
}

}  // namespace
}  // namespace kelmar
