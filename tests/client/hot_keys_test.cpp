// The table's keys, by the handler that has them, the key, the key preview
// and the props plug-in: the exit dialog, the boss key, the plug-in's keys,
// the Alt-C chord and typing on the table.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client_fixture.h"
#include "key_plugin.h"
#include "platform/forms/constants.h"
#include "platform/forms/raise.h"
#include "social/social.h"
#include "table/table.h"
#include "view/exit_form.h"
#include "view/settings_form.h"
#include "view/talk_form.h"

namespace kelmar {
namespace {

enum class Focus { ChatBox, Table };

class HotKeysTest : public ClientFixture {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartLoggedIn()); }
  void RunPlugin() {
    client->Social.PropPlugin = std::make_unique<KeyPlugin>(calls);
    client->Social.PropPluginState = PropPluginMode::Running;
  }
  void FocusOn(Focus focus) {
    if (focus == Focus::ChatBox) {
      ASSERT_TRUE(Form().Chat.SetFocus());
    } else {
      ASSERT_TRUE(Form().Pic1.SetFocus());
    }
  }
  void Press(int keyCode) { RaiseKeyDown(Form(), keyCode, 0); }
  template <class T>
  bool Showing() {
    T* form = client->AppForms.Find<T>();
    return form && form->Visible;
  }
  bool Hidden() const { return client->Main().WindowState == kWindowMinimized; }
  PluginCalls calls;
};

struct KeyCase {
  const char* name;
  Focus focus;
  int key;
  bool preview;
  bool plugin;
  // What one press did.
  std::vector<std::int16_t> keys;  // handed to the plug-in
  bool exitShown;
  bool bossKey;
};

class KeyRoutingTest : public HotKeysTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyRoutingTest, OnePressActsOnce) {
  const KeyCase& c = GetParam();
  if (c.plugin) RunPlugin();
  Form().KeyPreview = c.preview;
  ASSERT_NO_FATAL_FAILURE(FocusOn(c.focus));
  Press(c.key);
  EXPECT_EQ(calls.keys, c.keys);
  EXPECT_EQ(Showing<frmExit>(), c.exitShown);
  EXPECT_EQ(Hidden(), c.bossKey);
  EXPECT_EQ(client->Connection.AutoPlay, c.bossKey);
  EXPECT_EQ(client->Connection.AutoPlayMinimized, c.bossKey);
  if (c.bossKey) { EXPECT_EQ(client->Connection.TurnSeconds, 0); }
  if (c.exitShown && c.plugin) { EXPECT_EQ(calls.banks, std::vector<std::int16_t>{2}); }
}

using K = std::vector<std::int16_t>;
constexpr bool kOn = true;
constexpr bool kOff = false;

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyRoutingTest,
    ::testing::Values(
        // Esc: the table opens the dialog; the chat box only once the preview is on.
        KeyCase{"EscOnTable", Focus::Table, kKeyEsc, kOff, kOn, K{}, true, false},
        KeyCase{"EscOnTablePreview", Focus::Table, kKeyEsc, kOn, kOn, K{}, true, false},
        KeyCase{"EscInChatBox", Focus::ChatBox, kKeyEsc, kOff, kOn, K{}, false, false},
        KeyCase{"EscInChatBoxPreview", Focus::ChatBox, kKeyEsc, kOn, kOff, K{}, true, false},
        // F1: the boss key, and the plug-in hears it once.
        KeyCase{"F1InChatBox", Focus::ChatBox, kKeyF1, kOff, kOn, K{112}, false, true},
        KeyCase{"F1InChatBoxPreview", Focus::ChatBox, kKeyF1, kOn, kOn, K{112}, false, true},
        KeyCase{"F1OnTable", Focus::Table, kKeyF1, kOff, kOn, K{112}, false, true},
        KeyCase{"F1OnTablePreview", Focus::Table, kKeyF1, kOn, kOn, K{112}, false, true},
        KeyCase{"F1WithoutPlugin", Focus::Table, kKeyF1, kOn, kOff, K{}, false, true},
        // F2..F6 go only to the plug-in.
        KeyCase{"F3InChatBox", Focus::ChatBox, 114, kOff, kOn, K{114}, false, false},
        KeyCase{"F3InChatBoxPreview", Focus::ChatBox, 114, kOn, kOn, K{114}, false, false},
        KeyCase{"F6OnTable", Focus::Table, kKeyF6, kOff, kOn, K{}, false, false},
        KeyCase{"F6OnTablePreview", Focus::Table, kKeyF6, kOn, kOn, K{117}, false, false},
        KeyCase{"F3WithoutPlugin", Focus::ChatBox, 114, kOn, kOff, K{}, false, false}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(HotKeysTest, EscClosesTheOpenExitDialogWhateverItsWarning) {
  Form().KeyPreview = true;
  ASSERT_NO_FATAL_FAILURE(FocusOn(Focus::Table));
  client->Connection.GameStarted = true;
  Press(kKeyEsc);
  ASSERT_TRUE(Showing<frmExit>());
  EXPECT_EQ(ExitForm(*client).Label2.Caption.Get(), kRoundNotOverEscWarning);
  Press(kKeyEsc);
  EXPECT_FALSE(Showing<frmExit>());
}

TEST_F(HotKeysTest, AltThenCShowsTheChatLogAndAnotherKeyBetweenCancelsTheChord) {
  ASSERT_NO_FATAL_FAILURE(FocusOn(Focus::Table));
  Press(kKeyAlt);
  Press(65);
  Press(kKeyC);
  EXPECT_FALSE(Showing<Talk>());
  Press(kKeyAlt);
  Press(kKeyC);
  EXPECT_TRUE(Showing<Talk>());
  Press(kKeyAlt);
  Press(kKeyC);
  EXPECT_TRUE(Showing<Talk>());  // shown, not toggled
}

TEST_F(HotKeysTest, TypingOnTheTableSendsTheCaretToTheChatBoxButNotEscNorWhileHidden) {
  MainForm& f = Form();
  f.Chat.Text = "你好ab";
  f.Chat.SelStart = 0;
  ASSERT_NO_FATAL_FAILURE(FocusOn(Focus::Table));
  RaiseKeyPress(f, kKeyEsc);
  EXPECT_EQ(f.ActiveControl(), &f.Pic1);
  f.WindowState = kWindowMinimized;
  int letter = 'x';
  Pic1_KeyPress(*client, letter);
  EXPECT_EQ(f.Chat.SelStart.Get(), 0);
  f.WindowState = kWindowNormal;
  ASSERT_NO_FATAL_FAILURE(FocusOn(Focus::Table));
  RaiseKeyPress(f, 'x');
  EXPECT_EQ(f.ActiveControl(), &f.Chat);
  EXPECT_EQ(f.Chat.SelStart.Get(), 4);
  EXPECT_EQ(f.Chat.Text.Get(), "你好ab");
}

// The settings dialog is discarded by the table's and the toolbar's boss
// key, only hidden by the chat box's and the small table's; restoring the
// window ends the boss state.
TEST_F(HotKeysTest, TheBossKeyVariantsCloseTheSideWindowsTheirWay) {
  struct Variant {
    const char* name;
    std::function<void(Client&)> press;
    bool settingsDiscarded;
    bool exitDiscarded;
  };
  const std::vector<Variant> variants{
      {"chat box", [](Client& cl) { int k = kKeyF1; Chat_KeyDown(cl, k, 0); }, false, false},
      {"table window", [](Client& cl) { int k = kKeyF1; MainForm_KeyDown(cl, k, 0); }, true, true},
      {"table", [](Client& cl) { int k = kKeyF1; Pic1_KeyDown(cl, k, 0); }, true, true},
      {"small table", [](Client& cl) { int k = kKeyF1; Pic2_KeyDown(cl, k, 0); }, false, true},
      {"hide button", [](Client& cl) { RaiseClick(cl.Main().AnNiu[kHideButton]); }, true, true},
  };
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.name);
    VosSet& settings = SettingsDialog(*client);
    settings.Visible = true;
    frmExit& exit = ExitForm(*client);
    exit.Visible = true;
    Talk& talk = client->Get<Talk>();
    talk.Visible = true;
    v.press(*client);
    EXPECT_TRUE(Hidden());
    EXPECT_EQ(client->Connection.TurnSeconds, 0);
    EXPECT_FALSE(talk.Visible);
    EXPECT_EQ(client->AppForms.Find<VosSet>() == nullptr, v.settingsDiscarded);
    if (!v.settingsDiscarded) { EXPECT_FALSE(settings.Visible); }
    EXPECT_EQ(client->AppForms.Find<frmExit>() == nullptr, v.exitDiscarded);
    if (!v.exitDiscarded) { EXPECT_FALSE(exit.Visible); }
    EXPECT_EQ(SysCommandsToLobby().back(), SC_MINIMIZE);

    Form().WindowState = kWindowNormal;
    EXPECT_FALSE(client->Connection.AutoPlay);
    EXPECT_FALSE(client->Connection.AutoPlayMinimized);
    EXPECT_EQ(client->Connection.TurnSeconds, 10);
  }
}

TEST_F(HotKeysTest, TheKeyPreviewGoesOnWithThePropsStartUp) {
  EXPECT_FALSE(Form().KeyPreview);
  InitProps(*client);
  EXPECT_TRUE(Form().KeyPreview);
}

}  // namespace
}  // namespace kelmar
