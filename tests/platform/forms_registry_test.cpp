/*
 * Follows forms through a registry: creation on first use, loading, unloading, lookup, and the
 * calls passed on to the host. Get returns the default instance of a form type and creates it when
 * there is none, while New makes further instances that Find does not return. Unload takes a form
 * out of the registry at once, but the object is destroyed only when the loop next runs. The loop
 * is virtual, so timers and destruction wait until a test moves it, and the host writes its calls
 * to a list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "platform/forms/forms_host.h"
#include "platform/forms/image.h"
#include "platform/forms/raise.h"
#include "platform/forms/timer_control.h"
#include "support/virtual_loop.h"

namespace kelmar {
namespace {

struct Dialog : Form {
  // Static, because the counts have to outlive the forms they describe. That also carries them
  // from test to test, so SetUp sets them back to 0.
  static inline int loads = 0;
  static inline int destroyed = 0;
  static inline int ticks = 0;
  Image Button{*this};
  TimerControl Blink{*this};

  Dialog() {
    Caption = "退出";
    Blink.Interval = 100;
    Blink.Timer = [] { ++ticks; };
    // Replaces the constructor's caption, so reading "loaded" proves that this handler ran after
    // construction.
    Load = [this] {
      ++loads;
      Caption = "loaded";
    };
  }
  ~Dialog() override { ++destroyed; }
};

// Its load handler reaches the form through the registry, as form code does.
struct SelfUser : Form {
  // Must be set before the form is first requested, since the load handler uses it during that
  // very call.
  static inline Forms* registry = nullptr;
  SelfUser* Seen = nullptr;
  SelfUser() {
    Load = [this] { Seen = &registry->Get<SelfUser>(); };
  }
};

struct Bubble : Form {
  Bubble() { Caption = "speakbox"; }
};

// A form of the program gets the state it works on through its constructor.
struct Board : Form {
  explicit Board(int& hands) : Hands(hands) {}
  int& Hands;
};

class RecordingHost : public FormsHost {
 public:
  std::vector<std::string> Calls;
  void FormShown(Form& f) override { Calls.push_back("shown " + f.Caption); }
  void FormHidden(Form& f) override { Calls.push_back("hidden " + f.Caption); }
  void FormUnloaded(Form& f) override { Calls.push_back("unloaded " + f.Caption); }
  void WindowStateChanged(Form&) override { Calls.push_back("state"); }
  // TopMost is read during the call, so the log shows that each write is reported at once. A
  // report held back until after both writes could only say "topmost off".
  void TopMostWritten(Form& f) override { Calls.push_back(f.TopMost ? "topmost on" : "topmost off"); }
  void SystemMove(Form&) override { Calls.push_back("move"); }
};

class FormsRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Dialog::loads = 0;
    Dialog::destroyed = 0;
    Dialog::ticks = 0;
  }

  // Members are destroyed in reverse order, so the registry goes first, while the loop and the
  // host it was given still exist.
  VirtualLoop loop;
  RecordingHost host;
  Forms forms{loop, &host};
};

TEST_F(FormsRegistryTest, AFormIsCreatedAndLoadedOnFirstUseOnly) {
  EXPECT_EQ(forms.Find<Dialog>(), nullptr);
  Dialog& first = forms.Get<Dialog>();
  Dialog& again = forms.Get<Dialog>();
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(Dialog::loads, 1);
  EXPECT_EQ(forms.Find<Dialog>(), &first);
}

TEST_F(FormsRegistryTest, UnloadThenUseAgainGivesAFreshlyLoadedForm) {
  Dialog& first = forms.Get<Dialog>();
  first.Caption = "changed";
  first.Button.Left = 99;
  first.Show();
  ASSERT_TRUE(forms.Unload<Dialog>());
  EXPECT_EQ(forms.Find<Dialog>(), nullptr);
  // The old form can still be read here because the loop has not run since the unload.
  EXPECT_TRUE(first.Unloaded());

  Dialog& second = forms.Get<Dialog>();
  EXPECT_EQ(Dialog::loads, 2);
  EXPECT_EQ(second.Caption, "loaded");
  EXPECT_EQ(second.Button.Left, 0);
  EXPECT_FALSE(second.Visible);
}

TEST_F(FormsRegistryTest, ConstructorArgumentsServeOnlyTheCreation) {
  int first = 1, second = 2;
  Board& board = forms.Get<Board>(first);
  EXPECT_EQ(&forms.Get<Board>(second), &board);
  EXPECT_EQ(&board.Hands, &first);
  forms.Unload(board);
  EXPECT_EQ(&forms.Get<Board>(second).Hands, &second);
}

TEST_F(FormsRegistryTest, UnloadingAFormThatIsNotLoadedDoesNotLoadIt) {
  // True means that the form is not loaded afterwards, not that something was unloaded. A
  // cancelled unload gives false.
  EXPECT_TRUE(forms.Unload<Dialog>());
  EXPECT_EQ(Dialog::loads, 0);
}

TEST_F(FormsRegistryTest, UnloadHandlerCanCancel) {
  Dialog& dialog = forms.Get<Dialog>();
  dialog.Unload = [](int& cancel) { cancel = 1; };
  EXPECT_FALSE(forms.Unload(dialog));
  EXPECT_EQ(forms.Find<Dialog>(), &dialog);
  EXPECT_FALSE(dialog.Unloaded());
}

TEST_F(FormsRegistryTest, LoadHandlerThatUsesItsOwnFormGetsTheSameInstance) {
  SelfUser::registry = &forms;
  // The form has to be registered before its load handler runs. Otherwise the nested Get would
  // find nothing and create another form, whose handler would do the same without end.
  SelfUser& probe = forms.Get<SelfUser>();
  EXPECT_EQ(probe.Seen, &probe);
  EXPECT_EQ(forms.All().size(), 1u);
}

TEST_F(FormsRegistryTest, AFormUnloadedByItsOwnHandlerLivesUntilTheHandlerHasReturned) {
  Dialog& dialog = forms.Get<Dialog>();
  bool aliveAfterUnload = false;
  dialog.Button.Click = [&] {
    // Destroying the form right here would also destroy the button and the handler that is still
    // running. That is why destruction waits for the loop, here until DoEvents.
    forms.Unload(dialog);
    aliveAfterUnload = Dialog::destroyed == 0;
    dialog.Button.Left = 1;  // still a valid object
  };
  RaiseClick(dialog.Button);
  EXPECT_TRUE(aliveAfterUnload);
  EXPECT_EQ(Dialog::destroyed, 0);
  loop.DoEvents();
  EXPECT_EQ(Dialog::destroyed, 1);
}

TEST_F(FormsRegistryTest, TimersRunOnlyWhileTheFormIsLoaded) {
  Dialog& dialog = forms.Get<Dialog>();
  loop.Advance(250);
  // At an interval of 100, an advance of 250 covers the ticks at 100 and 200.
  EXPECT_EQ(Dialog::ticks, 2);
  forms.Unload(dialog);
  loop.Advance(1000);
  EXPECT_EQ(Dialog::ticks, 2);
  // The advance that would have brought ten more ticks carried out the pending destruction
  // instead.
  EXPECT_EQ(Dialog::destroyed, 1);
}

TEST_F(FormsRegistryTest, FormsAreFoundByCaptionAndByTag) {
  for (int seat : {0, 3, 5}) forms.New<Bubble>().Tag = std::to_string(seat) + "speak";
  forms.Get<Dialog>();

  EXPECT_EQ(forms.WithCaption("speakbox").size(), 3u);
  ASSERT_EQ(forms.WithTag("3speak").size(), 1u);
  Form& three = *forms.WithTag("3speak")[0];
  EXPECT_TRUE(forms.WithTag("4speak").empty());
  EXPECT_EQ(forms.Find<Bubble>(), nullptr);  // New makes no default instance

  forms.Unload(three);
  EXPECT_TRUE(forms.WithTag("3speak").empty());
  EXPECT_EQ(forms.WithCaption("speakbox").size(), 2u);
  // Two bubbles and the dialog are left, so All covers default instances as well as those made by
  // New.
  EXPECT_EQ(forms.All().size(), 3u);
}

TEST_F(FormsRegistryTest, WindowStateChangesRaiseResize) {
  Dialog& dialog = forms.Get<Dialog>();
  std::vector<int> states;
  dialog.Resize = [&] { states.push_back(dialog.WindowState); };
  dialog.WindowState = kWindowMinimized;
  // Writing the state the form already has raises nothing: three writes, two events.
  dialog.WindowState = kWindowMinimized;
  dialog.WindowState = kWindowNormal;
  EXPECT_EQ(states, (std::vector<int>{kWindowMinimized, kWindowNormal}));
}

TEST_F(FormsRegistryTest, WindowActionsReachTheHost) {
  Dialog& dialog = forms.Get<Dialog>();
  int activations = 0;
  dialog.Activate = [&] { ++activations; };
  dialog.Show();
  // The form is visible already, so this adds neither an activation nor a host call.
  dialog.Show();
  // Topmost and at once not topmost: both writes reach the window.
  dialog.TopMost = true;
  dialog.TopMost = false;
  dialog.BeginSystemMove();
  dialog.Visible = false;
  forms.Unload(dialog);

  EXPECT_EQ(activations, 1);
  EXPECT_EQ(host.Calls, (std::vector<std::string>{"shown loaded", "topmost on", "topmost off", "move",
                                                  "hidden loaded", "unloaded loaded"}));
}

}  // namespace
}  // namespace kelmar
