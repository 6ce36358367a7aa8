/*
 * Checks when a form's timer fires, on a virtual loop whose clock moves only when a test advances
 * it. Each firing stores the current time, so the tests can compare exact moments.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/forms/forms.h"
#include "platform/forms/timer_control.h"
#include "support/virtual_loop.h"

namespace kelmar {
namespace {

struct TimerForm : Form {
  TimerControl Fade{*this};
  std::vector<std::uint64_t>* Fired = nullptr;
  VirtualLoop* Clock = nullptr;

  TimerForm() {
    // Has to stay off at first: the handler uses Fired and Clock, which are null until Make has
    // set them.
    Fade.Enabled = false;
    Fade.Interval = 100;
    Fade.Timer = [this] { Fired->push_back(Clock->Now()); };
  }
};

class FormsTimerTest : public ::testing::Test {
 protected:
  TimerForm& Make() {
    TimerForm& form = forms.Get<TimerForm>();
    form.Fired = &fired;
    form.Clock = &loop;
    return form;
  }

  VirtualLoop loop;
  Forms forms{loop};
  std::vector<std::uint64_t> fired;
};

TEST_F(FormsTimerTest, FiresEveryIntervalWhileEnabled) {
  TimerForm& form = Make();
  loop.Advance(500);
  EXPECT_TRUE(fired.empty());  // off in the design

  form.Fade.Enabled = true;
  loop.Advance(350);
  // The countdown starts at 500, when the timer is enabled, and the clock stops at 850, before the
  // firing due at 900.
  EXPECT_EQ(fired, (std::vector<std::uint64_t>{600, 700, 800}));

  form.Fade.Enabled = false;
  loop.Advance(500);
  EXPECT_EQ(fired.size(), 3u);
}

TEST_F(FormsTimerTest, WritingIntervalOrEnabledStartsTheCountdownAgain) {
  TimerForm& form = Make();
  form.Fade.Enabled = true;
  loop.Advance(60);
  form.Fade.Interval = 100;  // same value, still a restart
  loop.Advance(60);
  form.Fade.Enabled = true;
  loop.Advance(120);
  // The countdown starts again at 60 and at 120, so the first firing comes at 220. Without the
  // restarts it would have come at 100.
  EXPECT_EQ(fired, (std::vector<std::uint64_t>{220}));

  // An interval of 0 stops the timer even though Enabled is still true.
  form.Fade.Interval = 0;
  loop.Advance(1000);
  EXPECT_EQ(fired.size(), 1u);
}

TEST_F(FormsTimerTest, ATimerStartedBeforeItsFormIsLoadedRunsOnceLoaded) {
  struct Early : Form {
    TimerControl Pump{*this};
    int Ticks = 0;
    Early() {
      Pump.Interval = 50;
      Pump.Timer = [this] { ++Ticks; };
    }
  };
  Early& form = forms.Get<Early>();
  loop.Advance(200);
  // Ticks at 50, 100, 150 and 200: the end of an advance is included.
  EXPECT_EQ(form.Ticks, 4);
}

}  // namespace
}  // namespace kelmar
