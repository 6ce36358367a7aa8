/*
 * Drives VirtualLoop on a clock that the tests move themselves, so timer order, nested event
 * handling and waits are checked to the millisecond without real waiting. Handlers append to local
 * vectors or bump counters, which the test compares once the loop has returned. Advance moves the
 * clock and runs what comes due on the way, Sleep moves it and runs nothing, and DoEvents runs
 * what is ready or, finding nothing, lets a small step of time pass. Handlers call back into the
 * same loop, so the clock may end beyond the time Advance was asked for.
 */
#include "support/virtual_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace kelmar {
namespace {

// One observed call of a handler: the timer's index in creation order, and the loop's clock when
// the handler ran. The defaulted comparison is what lets EXPECT_EQ compare whole vectors of these.
struct Firing {
  int Timer;
  std::uint64_t At;
  bool operator==(const Firing&) const = default;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the same namespace as
// Firing; without it a mismatch would be printed as raw bytes.
void PrintTo(const Firing& f, std::ostream* os) { *os << "timer " << f.Timer << " at " << f.At; }

struct OrderCase {
  std::string Name;
  std::vector<std::uint32_t> Intervals;  // one timer each, created in this order
  // All timers are armed at time 0, so arming order cannot change a due time; it could only show
  // up in how ties are broken.
  bool ArmInReverse;                     // arming order must not matter
  std::uint64_t Total;
  std::vector<Firing> Expected;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.Name; }

class TimerOrder : public ::testing::TestWithParam<OrderCase> {};

// Each firing is checked at its own due time, whether the test moves the
// clock in one step or in many small ones.
TEST_P(TimerOrder, FiresEachTimerAtItsDueTimeInOrder) {
  const OrderCase& c = GetParam();
  // A fresh loop for each step size. The three runs must give the same list, so a firing time may
  // not depend on where an Advance call happens to stop.
  for (std::uint64_t step : {c.Total, std::uint64_t{7}, std::uint64_t{1}}) {
    VirtualLoop loop;
    std::vector<Firing> got;
    std::vector<TimerId> ids;
    for (std::size_t i = 0; i < c.Intervals.size(); ++i) {
      // The index is captured by value because it changes with each pass and is gone by the time
      // the timer fires; the vector and the loop outlive the handlers' calls and are taken by
      // reference.
      ids.push_back(loop.CreateTimer([&, i] { got.push_back({static_cast<int>(i), loop.Now()}); }));
    }
    for (std::size_t k = 0; k < ids.size(); ++k) {
      const std::size_t i = c.ArmInReverse ? ids.size() - 1 - k : k;
      loop.SetTimer(ids[i], c.Intervals[i], true);
    }
    // The last step is cut to what is left, so the clock lands exactly on the total: 160 in steps
    // of 7 is 22 full steps, to 154, and one of 6.
    for (std::uint64_t done = 0; done < c.Total; done += step) loop.Advance(std::min(step, c.Total - done));
    EXPECT_EQ(got, c.Expected) << "advancing in steps of " << step;
    EXPECT_EQ(loop.Now(), c.Total);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimerOrder,
    ::testing::Values(OrderCase{"one", {50}, false, 160, {{0, 50}, {0, 100}, {0, 150}}},
                      OrderCase{"interleaved",
                                {50, 120},
                                false,
                                250,
                                {{0, 50}, {0, 100}, {1, 120}, {0, 150}, {0, 200}, {1, 240}, {0, 250}}},
                      OrderCase{"equal due times keep creation order",
                                {30, 20, 60},
                                false,
                                60,
                                {{1, 20}, {0, 30}, {1, 40}, {0, 60}, {1, 60}, {2, 60}}},
                      OrderCase{"armed in reverse still in creation order",
                                {40, 40, 20},
                                true,
                                40,
                                {{2, 20}, {0, 40}, {1, 40}, {2, 40}}},
                      OrderCase{"one millisecond", {1, 3}, false, 3, {{0, 1}, {0, 2}, {0, 3}, {1, 3}}}),
    [](const auto& info) {
      std::string n = info.param.Name;
      // GoogleTest accepts only letters, digits and underscores in a parameter name, and the names
      // must stay distinct after this replacement. The cast matters because isalnum is undefined
      // for negative char values.
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// The first countdown would end at 100, but the restart at 80 moves it to 180. The clock then
// stands at 230 with the next turn due at 280; the new interval replaces that with 260 and 290.
TEST(VirtualLoopTimer, SetTimerRestartsTheCountdown) {
  VirtualLoop loop;
  std::vector<std::uint64_t> at;
  const TimerId id = loop.CreateTimer([&] { at.push_back(loop.Now()); });
  loop.SetTimer(id, 100, true);
  loop.Advance(80);
  loop.SetTimer(id, 100, true);  // same interval, still restarts
  loop.Advance(150);
  loop.SetTimer(id, 30, true);  // a new interval counts from now
  loop.Advance(70);
  EXPECT_EQ(at, (std::vector<std::uint64_t>{180, 260, 290}));
}

// The pump's pattern: off for the length of its tick, on again at the end, so
// the next tick comes one interval after the end of this one.
TEST(VirtualLoopTimer, HandlerThatRearmsItselfCountsFromTheRearm) {
  VirtualLoop loop;
  std::vector<std::uint64_t> at;
  // Declared before the handler because the handler uses the id, which CreateTimer returns only
  // after the lambda has been built. Capturing it by reference makes the later assignment visible.
  TimerId id = 0;
  id = loop.CreateTimer([&] {
    loop.SetTimer(id, 50, false);
    at.push_back(loop.Now());
    // Stands for a tick that takes 20 ms. Fired at 50, the handler re-arms at 70 and so is due at
    // 120, then 190; counting from the start of the tick would give 100 and 150 instead.
    loop.Sleep(20);
    loop.SetTimer(id, 50, true);
  });
  loop.SetTimer(id, 50, true);
  loop.Advance(200);
  EXPECT_EQ(at, (std::vector<std::uint64_t>{50, 120, 190}));
}

TEST(VirtualLoopTimer, StoppedTimersDoNotFire) {
  VirtualLoop loop;
  int disabled = 0, zeroInterval = 0, destroyed = 0, disabledLater = 0;
  loop.SetTimer(loop.CreateTimer([&] { ++disabled; }), 10, false);
  loop.SetTimer(loop.CreateTimer([&] { ++zeroInterval; }), 0, true);
  const TimerId gone = loop.CreateTimer([&] { ++destroyed; });
  loop.SetTimer(gone, 10, true);
  loop.DestroyTimer(gone);
  const TimerId later = loop.CreateTimer([&] { ++disabledLater; });
  loop.SetTimer(later, 10, true);
  // Reaches the turns at 10 and 20 but not the one at 30, hence the two firings expected of the
  // timer that is switched off afterwards.
  loop.Advance(25);
  loop.SetTimer(later, 10, false);
  loop.Advance(100);
  loop.SetTimer(12345, 10, true);  // unknown ids are ignored
  loop.DestroyTimer(12345);
  EXPECT_EQ(disabled, 0);
  EXPECT_EQ(zeroInterval, 0);
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(disabledLater, 2);
}

TEST(VirtualLoopTimer, HandlerMayDestroyItsOwnTimer) {
  VirtualLoop loop;
  int fired = 0;
  TimerId id = 0;
  id = loop.CreateTimer([&] {
    ++fired;
    // The handler goes on using its captures after destroying its timer, so the loop has to keep
    // the callable alive until it returns, even while the nested DoEvents runs.
    loop.DestroyTimer(id);
    loop.DoEvents();
  });
  loop.SetTimer(id, 10, true);
  loop.Advance(100);
  EXPECT_EQ(fired, 1);
}

TEST(VirtualLoopPost, RunsInOrderAndBeforeTimersOfTheSameInstant) {
  VirtualLoop loop;
  std::vector<std::string> order;
  const TimerId a = loop.CreateTimer([&] {
    order.push_back("A");
    // Posted while B is already due at the same instant. The work still runs first, so posted work
    // is drained between two timers and not just once before all of them.
    loop.Post([&] { order.push_back("work from A"); });
  });
  const TimerId b = loop.CreateTimer([&] { order.push_back("B"); });
  loop.SetTimer(a, 50, true);
  loop.SetTimer(b, 50, true);
  loop.Post([&] { order.push_back("first"); });
  loop.Post([&] { order.push_back("second"); });
  EXPECT_EQ(loop.PendingCount(), 2u);
  // Advancing by zero still drains the queue, although no time passes.
  loop.Advance(0);
  EXPECT_EQ(loop.PendingCount(), 0u);
  loop.Advance(50);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "A", "work from A", "B"}));
}

TEST(VirtualLoopDoEvents, RunsPendingWorkAndDueTimersWithoutMovingTime) {
  VirtualLoop loop;
  std::vector<std::string> order;
  const TimerId t = loop.CreateTimer([&] { order.push_back("timer"); });
  loop.SetTimer(t, 100, true);
  // Sleep makes the timer due without running it, so the DoEvents below finds both kinds of work
  // ready. Because it had something to run, it leaves the clock at 100.
  loop.Sleep(100);
  loop.Post([&] { order.push_back("work"); });
  loop.DoEvents();
  EXPECT_EQ(order, (std::vector<std::string>{"work", "timer"}));
  EXPECT_EQ(loop.Now(), 100u);
}

TEST(VirtualLoopDoEvents, IsReentrantFromWorkAndTimers) {
  VirtualLoop loop;
  std::vector<std::string> order;
  const TimerId other = loop.CreateTimer([&] { order.push_back("other timer"); });
  const TimerId outer = loop.CreateTimer([&] {
    order.push_back("outer timer begins");
    loop.Post([&] {
      order.push_back("work begins");
      loop.Post([&] { order.push_back("nested work"); });
      loop.DoEvents();
      order.push_back("work ends");
    });
    // Due at 105, five past the target of the outer Advance. The waiting handler carries the clock
    // there through DoEvents, and Advance does not set it back when it returns.
    loop.SetTimer(other, 5, true);
    while (order.back() != "other timer") loop.DoEvents();
    order.push_back("outer timer ends");
  });
  loop.SetTimer(outer, 100, true);
  loop.Advance(100);
  EXPECT_EQ(order, (std::vector<std::string>{"outer timer begins", "work begins", "nested work", "work ends",
                                             "other timer", "outer timer ends"}));
  EXPECT_EQ(loop.Now(), 105u);
}

// A handler that waits in DoEvents is not entered again by its own timer;
// the turns it sat through are skipped, other timers keep firing.
TEST(VirtualLoopDoEvents, TimerIsNotReenteredByItself) {
  VirtualLoop loop;
  std::vector<std::uint64_t> selfAt, otherAt;
  int depth = 0, maxDepth = 0;
  const TimerId self = loop.CreateTimer([&] {
    maxDepth = std::max(maxDepth, ++depth);
    selfAt.push_back(loop.Now());
    // The wait lasts from 50 to 250, over the timer's own turns at 100, 150, 200 and 250. These
    // are dropped, not queued, so its next firing is at 300. The size check below limits the wait
    // to the first firing; the second one returns at once.
    const std::uint64_t until = loop.Now() + 200;
    while (selfAt.size() == 1 && loop.Now() < until) loop.DoEvents();
    --depth;
  });
  const TimerId other = loop.CreateTimer([&] { otherAt.push_back(loop.Now()); });
  loop.SetTimer(self, 50, true);
  loop.SetTimer(other, 30, true);
  loop.Advance(320);
  EXPECT_EQ(maxDepth, 1);
  EXPECT_EQ(selfAt, (std::vector<std::uint64_t>{50, 300}));
  EXPECT_EQ(otherAt, (std::vector<std::uint64_t>{30, 60, 90, 120, 150, 180, 210, 240, 270, 300}));
}

TEST(VirtualLoopDoEvents, WaitLoopEndsBecauseTimePasses) {
  {
    SCOPED_TRACE("no timer armed");
    VirtualLoop loop;
    while (loop.Seconds() < 1.5) loop.DoEvents();
    EXPECT_GE(loop.Now(), 1500u);
    EXPECT_LT(loop.Now(), 1500u + VirtualLoop::kIdleStepMs);
  }
  {
    SCOPED_TRACE("moves on to the timer that ends the wait, a step at a time");
    VirtualLoop loop;
    bool done = false;
    loop.SetTimer(loop.CreateTimer([&] { done = true; }), 305, true);
    int calls = 0;
    while (!done) {
      loop.DoEvents();
      ++calls;
    }
    EXPECT_EQ(loop.Now(), 305u);
    // With a 10 ms idle step, thirty calls bring the clock to 300. The 31st moves only the
    // remaining 5 ms and fires the timer in that same call, so an idle step does not overshoot a
    // due timer.
    EXPECT_EQ(calls, 31);
  }
  {
    SCOPED_TRACE("a timed wait ends near its own limit, however far the next timer");
    VirtualLoop loop;
    int fired = 0;
    loop.SetTimer(loop.CreateTimer([&] { ++fired; }), 2000, true);
    while (loop.Seconds() < 0.4) loop.DoEvents();
    EXPECT_GE(loop.Now(), 400u);
    EXPECT_LT(loop.Now(), 400u + VirtualLoop::kIdleStepMs);
    EXPECT_EQ(fired, 0);
  }
  {
    SCOPED_TRACE("the waiting timer's own turns do not count as events");
    VirtualLoop loop;
    bool done = false;
    int calls = 0;
    const TimerId waiter = loop.CreateTimer([&] {
      while (!done) {
        loop.DoEvents();
        ++calls;
      }
    });
    loop.SetTimer(waiter, 50, true);
    const TimerId ender = loop.CreateTimer([&] { done = true; });
    loop.SetTimer(ender, 1000, true);
    // Starts the waiter at 50 and returns only after the ender has fired at 1000. In between, the
    // waiter's own turns come due every 50 ms; they must neither run nor use up a call, which the
    // count of 950 ms divided by the idle step checks.
    loop.Advance(50);
    EXPECT_TRUE(done);
    EXPECT_EQ(loop.Now(), 1000u);
    EXPECT_EQ(calls, (1000 - 50) / static_cast<int>(VirtualLoop::kIdleStepMs));
  }
}

TEST(VirtualLoopSleep, MovesTheClockAndRunsNothing) {
  VirtualLoop loop;
  int work = 0, fired = 0;
  loop.SetTimer(loop.CreateTimer([&] { ++fired; }), 100, true);
  loop.Post([&] { ++work; });
  // Passes ten turns of the 100 ms timer, at 100 up to 1000. They collapse into one late firing,
  // and the next turn stays on the old grid at 1100, not at 1150.
  loop.Sleep(1050);
  EXPECT_EQ(work, 0);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(loop.Now(), 1050u);
  // A late timer fires once, not once per missed turn, and keeps its phase.
  loop.Advance(0);
  EXPECT_EQ(work, 1);
  EXPECT_EQ(fired, 1);
  loop.Advance(49);
  EXPECT_EQ(fired, 1);
  loop.Advance(1);
  EXPECT_EQ(fired, 2);
}

TEST(VirtualLoopEnd, ThrowsAndLeavesTheLoopUsable) {
  VirtualLoop loop;
  try {
    loop.End(3);
    FAIL() << "End returned";
  } catch (const ProgramEnded& e) {
    EXPECT_EQ(e.Code, 3);
  }

  int fired = 0;
  const TimerId t = loop.CreateTimer([&] {
    // Only the first firing throws. The exception passes out through Advance in the middle of a
    // handler, so the loop must clear its running state on that path too; the later Advance then
    // fires the timer at 20 and 30.
    if (++fired == 1) loop.End(5);
  });
  loop.SetTimer(t, 10, true);
  try {
    loop.Advance(15);
    FAIL() << "the end inside the handler was lost";
  } catch (const ProgramEnded& e) {
    EXPECT_EQ(e.Code, 5);
  }
  loop.Advance(20);  // the timer is not left marked as running
  EXPECT_EQ(fired, 3);
}

// What a watcher hears: Awake before the program's code runs after time
// passed, AboutToWait once all of it has returned. Nested handlers say
// nothing more; a DoEvents inside a handler lets time pass, as the loop does.
TEST(VirtualLoopWatcher, HearsTheOutermostHandlersAndTheWaitsInsideThem) {
  // Writes the watcher's calls and the handlers' own marks into one list, so their relative order
  // can be compared and not just their number.
  struct Log final : EventLoop::Watcher {
    explicit Log(VirtualLoop& l) : loop(l) {}
    void Awake() override { heard.push_back("awake " + std::to_string(loop.Now())); }
    void AboutToWait() override { heard.push_back("wait " + std::to_string(loop.Now())); }
    VirtualLoop& loop;
    std::vector<std::string> heard;
  };
  VirtualLoop loop;
  Log log(loop);
  loop.AddWatcher(log);
  TimerId plain = 0;
  plain = loop.CreateTimer([&] {
    // Switches the timer off so that it fires once and adds no further entries to the log.
    loop.SetTimer(plain, 0, false);
    log.heard.push_back("plain");
    EventLoop::HandlerScope nested(loop);  // an input event raised from inside
    log.heard.push_back("nested");
  });
  TimerId waiting = 0;
  waiting = loop.CreateTimer([&] {
    loop.SetTimer(waiting, 0, false);
    log.heard.push_back("waiting");
    while (loop.Now() < 130) loop.DoEvents();
    log.heard.push_back("waited");
  });
  loop.SetTimer(plain, 100, true);
  loop.SetTimer(waiting, 110, true);
  loop.Advance(105);
  loop.Advance(30);
  // The Advance that follows must add nothing to the log, which shows that a removed watcher is no
  // longer called.
  loop.RemoveWatcher(log);
  loop.Advance(100);
  const std::vector<std::string> expected = {
      "wait 0",    "awake 100", "plain",    "nested",
      "wait 100",  "awake 105",  // the first Advance
      "wait 105",  "awake 110", "waiting",  "wait 110",
      "awake 120", "wait 120",  // a DoEvents that found nothing
      "awake 130", "waited",    "wait 130", "awake 135",
  };
  EXPECT_EQ(log.heard, expected);
}

TEST(VirtualLoopClock, TickCountWrapsLikeA32BitCounter) {
  // Starts 16 ms before the 32-bit counter wraps, so advancing by 32 ms leaves it at 16. The
  // unsigned difference still gives the elapsed 32, and Seconds must keep rising across the wrap.
  VirtualLoop loop(0xFFFFFFF0u);
  const std::uint32_t before = loop.TickCount();
  const double secondsBefore = loop.Seconds();
  loop.Advance(0x20);
  EXPECT_EQ(loop.TickCount(), 0x10u);
  EXPECT_EQ(static_cast<std::uint32_t>(loop.TickCount() - before), 0x20u);
  EXPECT_GT(loop.Seconds(), secondsBefore);
}

}  // namespace
}  // namespace kelmar
