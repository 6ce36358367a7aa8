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
#include "key_handlers.h"
#include "key_plugin.h"
#include "platform/forms/constants.h"
#include "platform/forms/raise.h"
#include "play/play.h"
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
  // What one press did: the keys handed to the plug-in, the exit dialog,
  // and the boss key, which hides the table and plays on its own.
  void ExpectPressed(const std::vector<std::int16_t>& keys, bool exitShown, bool bossKey) {
    EXPECT_EQ(calls.keys, keys);
    EXPECT_EQ(Showing<frmExit>(), exitShown);
    EXPECT_EQ(Hidden(), bossKey);
    EXPECT_EQ(client->Connection.AutoPlay, bossKey);
  }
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

TEST_P(KeyRoutingTest, WhatOnePressDoes) {
  const KeyCase& c = GetParam();
  if (c.plugin) RunPlugin();
  Form().KeyPreview = c.preview;
  ASSERT_NO_FATAL_FAILURE(FocusOn(c.focus));
  Press(c.key);
  ExpectPressed(c.keys, c.exitShown, c.bossKey);
  EXPECT_EQ(client->Connection.AutoPlayMinimized, c.bossKey);
  if (c.bossKey) {
    EXPECT_EQ(client->Connection.TurnSeconds, 0);
  }
  if (c.exitShown && c.plugin) {
    EXPECT_EQ(calls.banks, std::vector<std::int16_t>{2});
  }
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
        // F1: the boss key; with the preview on the table window's handler
        // and then the focused control's each hand it to the plug-in.
        KeyCase{"F1InChatBox", Focus::ChatBox, kKeyF1, kOff, kOn, K{112}, false, true},
        KeyCase{"F1InChatBoxPreview", Focus::ChatBox, kKeyF1, kOn, kOn, K{112, 112}, false, true},
        KeyCase{"F1OnTable", Focus::Table, kKeyF1, kOff, kOn, K{112}, false, true},
        KeyCase{"F1OnTablePreview", Focus::Table, kKeyF1, kOn, kOn, K{112, 112}, false, true},
        KeyCase{"F1WithoutPlugin", Focus::Table, kKeyF1, kOn, kOff, K{}, false, true},
        // F2..F6 go only to the plug-in.
        KeyCase{"F3InChatBox", Focus::ChatBox, 114, kOff, kOn, K{114}, false, false},
        KeyCase{"F3InChatBoxPreview", Focus::ChatBox, 114, kOn, kOn, K{114}, false, false},
        KeyCase{"F6OnTable", Focus::Table, kKeyF6, kOff, kOn, K{}, false, false},
        KeyCase{"F6OnTablePreview", Focus::Table, kKeyF6, kOn, kOn, K{117}, false, false},
        KeyCase{"F3WithoutPlugin", Focus::ChatBox, 114, kOn, kOff, K{}, false, false}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// The pressed key goes by reference from the table window's and the chat
// box's handlers; the table's own boss key hands over F1 as a constant.
TEST_F(HotKeysTest, F1GoesByReferenceFromTheKeyHandlersAndByValueFromTheTable) {
  struct Case {
    const char* name;
    Focus focus;
    bool preview;
    std::vector<bool> byRef;
  };
  const Case cases[] = {
      {"chat box", Focus::ChatBox, kOff, {true}},
      {"chat box, preview", Focus::ChatBox, kOn, {true, true}},
      {"table", Focus::Table, kOff, {false}},
      {"table, preview", Focus::Table, kOn, {true, false}},
  };
  RunPlugin();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.keysByRef.clear();
    Form().WindowState = kWindowNormal;
    Form().KeyPreview = c.preview;
    ASSERT_NO_FATAL_FAILURE(FocusOn(c.focus));
    Press(kKeyF1);
    EXPECT_EQ(calls.keysByRef, c.byRef);
  }
}

// With the preview on, the table window answers Esc first; the chat box's
// own step for every key, hiding the invalid-play notice, still runs, and
// the dialog opens once.
TEST_F(HotKeysTest, EscInTheChatBoxOpensTheExitDialogOnceAndHidesTheInvalidPlayNotice) {
  RunPlugin();
  Form().KeyPreview = true;
  ShowInvalidPlayNotice(*client);
  ASSERT_TRUE(Showing<ChuPai>());
  ASSERT_NO_FATAL_FAILURE(FocusOn(Focus::ChatBox));
  Press(kKeyEsc);
  EXPECT_TRUE(Showing<frmExit>());
  EXPECT_FALSE(Showing<ChuPai>());
  EXPECT_EQ(calls.banks, std::vector<std::int16_t>{2});
  Press(kKeyEsc);
  EXPECT_FALSE(Showing<frmExit>());
}

// The plug-in may change or swallow the key it is handed by reference: the
// handlers after the call go on with the key it leaves.
struct WriteBackCase {
  const char* name;
  Focus focus;
  bool preview;
  int key;
  std::function<std::int16_t(std::int16_t)> answer;
  std::vector<std::int16_t> keys;  // handed to the plug-in
  bool exitShown;
  bool bossKey;
  bool noticeShown;  // the invalid-play notice afterwards
};

void PrintTo(const WriteBackCase& c, std::ostream* os) { *os << c.name; }

class KeyWriteBackTest : public HotKeysTest, public ::testing::WithParamInterface<WriteBackCase> {};

TEST_P(KeyWriteBackTest, TheHandlersGoOnWithTheKeyThePlugInLeaves) {
  const WriteBackCase& c = GetParam();
  RunPlugin();
  calls.answerKey = c.answer;
  Form().KeyPreview = c.preview;
  ShowInvalidPlayNotice(*client);
  ASSERT_NO_FATAL_FAILURE(FocusOn(c.focus));
  Press(c.key);
  ExpectPressed(c.keys, c.exitShown, c.bossKey);
  EXPECT_EQ(Showing<ChuPai>(), c.noticeShown);
}

std::int16_t Swallow(std::int16_t) { return 0; }
std::int16_t ToEsc(std::int16_t) { return kKeyEsc; }
std::int16_t ToF1(std::int16_t) { return kKeyF1; }
std::int16_t ToF2(std::int16_t) { return 113; }
std::int16_t ToLowest(std::int16_t) { return -32768; }

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyWriteBackTest,
    ::testing::Values(
        // Swallowed by the table window: no boss key, and the chat box never
        // sees the key.
        WriteBackCase{"F1SwallowedBeforeTheChatBox", Focus::ChatBox, kOn, kKeyF1, Swallow, K{112}, false,
                      false, true},
        // Swallowed by the chat box's own call: no boss key, but the box's
        // step for every key still hides the notice.
        WriteBackCase{"F1SwallowedInTheChatBox", Focus::ChatBox, kOff, kKeyF1, Swallow, K{112}, false, false,
                      false},
        // F1 turned into F2 by the table window: neither handler hides the
        // table, and the chat box hands on the F2 it got.
        WriteBackCase{"F1MadeF2BeforeTheChatBox", Focus::ChatBox, kOn, kKeyF1, ToF2, K{112, 113}, false,
                      false, false},
        WriteBackCase{"F1MadeF2BeforeTheTable", Focus::Table, kOn, kKeyF1, ToF2, K{112}, false, false, true},
        // F2 turned into Esc or F1 acts as that key.
        WriteBackCase{"F2MadeEscOnTheTable", Focus::Table, kOn, 113, ToEsc, K{113}, true, false, true},
        WriteBackCase{"F3MadeF1InTheChatBox", Focus::ChatBox, kOff, 114, ToF1, K{114}, false, true, false},
        WriteBackCase{"F1MadeAnUnknownKey", Focus::ChatBox, kOn, kKeyF1, ToLowest, K{112}, false, false,
                      false}),
    [](const ::testing::TestParamInfo<WriteBackCase>& info) { return std::string(info.param.name); });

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
      {"chat box", F1To(Chat_KeyDown), false, false},
      {"table window", F1To(MainForm_KeyDown), true, true},
      {"table", F1To(Pic1_KeyDown), true, true},
      {"small table", F1To(Pic2_KeyDown), false, true},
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
    if (!v.settingsDiscarded) {
      EXPECT_FALSE(settings.Visible);
    }
    EXPECT_EQ(client->AppForms.Find<frmExit>() == nullptr, v.exitDiscarded);
    if (!v.exitDiscarded) {
      EXPECT_FALSE(exit.Visible);
    }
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
