/*
 * Checks the loop that drives the program: posted work, timers, sleeping, the clocks and ending
 * the process. Work and timers run only while the loop is being driven, so most tests set
 * something up and then call WaitUntil, which runs the loop until a condition holds. Counters
 * captured by reference record what ran. To show that something does not fire, a test lets another
 * timer fire several times meanwhile.
 */
#include "host/qt_event_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "wait_until.h"

namespace kelmar {
namespace {

TEST(QtEventLoop, PostedWorkRunsInOrderFromTheLoop) {
  QtEventLoop loop;
  std::vector<int> order;
  for (int i = 0; i < 5; ++i) loop.Post([&order, i] { order.push_back(i); });
  EXPECT_TRUE(order.empty()) << "Post must not run the work at once";
  ASSERT_TRUE(WaitUntil(loop, [&] { return order.size() == 5; }));
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(QtEventLoop, TimersFireUntilStoppedOrDestroyed) {
  QtEventLoop loop;
  int ticks = 0, disabled = 0, zeroInterval = 0, destroyed = 0, selfDestroyed = 0, witness = 0;
  const TimerId ticker = loop.CreateTimer([&] { ++ticks; });
  loop.SetTimer(loop.CreateTimer([&] { ++disabled; }), 1, false);
  // An interval of 0 means that the timer does not fire at all, even when it is enabled, and not
  // that it fires as often as it can.
  loop.SetTimer(loop.CreateTimer([&] { ++zeroInterval; }), 0, true);
  const TimerId gone = loop.CreateTimer([&] { ++destroyed; });
  loop.SetTimer(gone, 1, true);
  loop.DestroyTimer(gone);
  // Declared before the timer is made, because its callback has to name its own id. The callback
  // runs later, from the loop, when the id has been assigned.
  TimerId once = 0;
  once = loop.CreateTimer([&] {
    ++selfDestroyed;
    loop.DestroyTimer(once);
  });
  loop.SetTimer(once, 1, true);
  loop.SetTimer(ticker, 2, true);
  ASSERT_TRUE(WaitUntil(loop, [&] { return ticks >= 5; }));
  // Stopped before the count is read, so a further tick would show as a difference from stoppedAt.
  loop.SetTimer(ticker, 2, false);
  const int stoppedAt = ticks;

  // The others get many chances to fire while this one counts.
  loop.SetTimer(loop.CreateTimer([&] { ++witness; }), 2, true);
  ASSERT_TRUE(WaitUntil(loop, [&] { return witness >= 10; }));
  EXPECT_EQ(ticks, stoppedAt);
  EXPECT_EQ(disabled, 0);
  EXPECT_EQ(zeroInterval, 0);
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(selfDestroyed, 1);
}

TEST(QtEventLoop, TimerWaitingInDoEventsIsNotReenteredByItself) {
  QtEventLoop loop;
  int depth = 0, maxDepth = 0, entries = 0, other = 0;
  const TimerId otherTimer = loop.CreateTimer([&] { ++other; });
  const TimerId waiter = loop.CreateTimer([&] {
    ++entries;
    maxDepth = std::max(maxDepth, ++depth);
    // Only the first entry waits, and waiting runs the loop from inside the callback. The waiter's
    // 1 ms interval passes many times while the other timer gets to ten, so a loop that allowed
    // re-entry would raise maxDepth to 2.
    if (entries == 1) WaitUntil(loop, [&] { return other >= 10; });
    --depth;
  });
  loop.SetTimer(waiter, 1, true);
  loop.SetTimer(otherTimer, 2, true);
  ASSERT_TRUE(WaitUntil(loop, [&] { return entries >= 2; }));
  EXPECT_EQ(maxDepth, 1);
  EXPECT_GE(other, 10);
}

TEST(QtEventLoop, SleepRunsNothing) {
  QtEventLoop loop;
  bool ran = false;
  loop.Post([&] { ran = true; });
  const std::uint32_t before = loop.TickCount();
  const double secondsBefore = loop.Seconds();
  loop.Sleep(30);
  EXPECT_FALSE(ran);
  // The difference is taken in 32 bits without sign, so it stays right when the counter wraps:
  // from 0xFFFFFFF0 to 0x10 gives 32.
  EXPECT_GE(static_cast<std::uint32_t>(loop.TickCount() - before), 30u);
  EXPECT_GE(loop.Seconds() - secondsBefore, 0.030);
  ASSERT_TRUE(WaitUntil(loop, [&] { return ran; }));
}

// The C library's local time, read just before and just after: the loop's
// reading is one of the two unless two seconds turned in between.
TEST(QtEventLoop, TheWallClockIsTheLocalCalendarAndClock) {
  QtEventLoop loop;
  const auto local = [] {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // std::tm counts years from 1900 and months from 0.
    return std::vector<int>{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
  };
  const std::vector<int> before = local();
  const LocalTime now = loop.WallClock();
  const std::vector<int> after = local();
  const std::vector<int> read{now.Year, now.Month, now.Day, now.Hour, now.Minute, now.Second};
  EXPECT_TRUE(read == before || read == after) << read[0] << "-" << read[1] << "-" << read[2] << " "
                                               << read[3] << ":" << read[4] << ":" << read[5];
}

TEST(QtEventLoopDeathTest, EndLeavesAtOnceWithTheCodeAndFlushedOutput) {
  // The statement runs in a child process, since End does not return. stderr is fully buffered
  // there, so the text reaches the parent only if End flushes the streams before it leaves.
  EXPECT_EXIT(
      {
        QtEventLoop loop;
        static char buffer[256];
        std::setvbuf(stderr, buffer, _IOFBF, sizeof buffer);
        std::fputs("last words", stderr);
        loop.End(3);
      },
      ::testing::ExitedWithCode(3), "last words");
}

}  // namespace
}  // namespace kelmar
