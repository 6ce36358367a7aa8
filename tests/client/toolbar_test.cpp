// The toolbar: what each button sends, shows, tells the props plug-in and
// opens, by the state of the table; and the hover pictures with the
// surfaces that put the normal pictures back.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client_fixture.h"
#include "key_plugin.h"
#include "connection/connection.h"
#include "platform/forms/constants.h"
#include "platform/forms/raise.h"
#include "platform/resources.h"
#include "play/play.h"
#include "table/table.h"
#include "view/exit_form.h"
#include "view/score_forms.h"
#include "view/settings_form.h"
#include "view/table_buttons.h"
#include "view/talk_form.h"

namespace kelmar {
namespace {

// One value for both ends: SetUp stores it as the seat of custom[0], and ReadyBytes expects it
// back in byte 6 of the message.
constexpr std::uint8_t kOwnSeatBit = 4;

PicturePtr Gif(int id) { return LoadResourcePicture(id, "GIF"); }

class ToolbarTest : public ClientFixture {
 protected:
  // Leaves the table as it is between hands, with the ready button unlocked, so a plain click on
  // it sends. The macro is needed because a fatal failure inside StartLoggedIn returns from that
  // helper only; without it, SetUp would go on to use the client.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartLoggedIn());
    client->Play.custom[0].seat = kOwnSeatBit;
    client->Table.ToolbarState[kReadyButton] = false;
    client->Connection.TableCleared = true;
  }
  // Installs a plug-in that records into calls and marks it as running. Call it before the click
  // whose banks and keys are compared.
  void RunPlugin() {
    client->Social.PropPlugin = std::make_unique<KeyPlugin>(calls);
    client->Social.PropPluginState = PropPluginMode::Running;
  }
  // A click, and the pump's ticks that write what it queued.
  void Click(int button) {
    RaiseClick(Form().AnNiu[button]);
    loop.Advance(2 * kTickMs);
  }
  template <class T>
  bool Showing() {
    // Find gives null when there is no such form, so a form that was never opened and one that is
    // hidden both count as not showing.
    T* form = client->AppForms.Find<T>();
    return form && form->Visible;
  }
  PluginCalls calls;
};

// The ready message as the server should get it, except for the server token, which the caller
// copies in. The 16 in byte 3 is the code by which the tests pick ready messages out of Sent().
NetMessage ReadyBytes() {
  NetMessage ready;
  ready.Bytes()[3] = 16;
  ready.Bytes()[6] = kOwnSeatBit;
  ready.Bytes()[15] = 1;
  return ready;
}

// One click and everything it may cause. Each row fills in every outcome, so an empty list or a
// false is itself a check that the button does nothing of that kind.
struct ToolbarCase {
  const char* name;
  int button;
  std::function<void(Client&)> state;  // the table before the click
  int readyMessages;                   // ready messages the server receives
  bool exitShown;
  bool minimized;
  std::vector<std::int16_t> banks;
  std::vector<std::int16_t> keys;
  std::vector<std::string> urls;
};

// For rows that keep the state from SetUp. The test calls state without looking, and an empty
// std::function would throw there.
void NoState(Client&) {}

class ToolbarCaseTest : public ToolbarTest, public ::testing::WithParamInterface<ToolbarCase> {};

TEST_P(ToolbarCaseTest, AClickSendsShowsTellsAndOpens) {
  const ToolbarCase& c = GetParam();
  RunPlugin();
  c.state(*client);
  Click(c.button);
  int ready = 0;
  for (const NetMessage& m : Sent()) {
    if (m.Code() == 16) {
      NetMessage expected = ReadyBytes();
      // The token is taken from the message under test, so the comparison covers every byte but
      // can't fail on the token.
      expected.SetServerToken(m.ServerToken());
      EXPECT_EQ(m.Bytes(), expected.Bytes());
      ++ready;
    }
  }
  EXPECT_EQ(ready, c.readyMessages);
  EXPECT_EQ(Showing<frmExit>(), c.exitShown);
  EXPECT_EQ(Form().WindowState == kWindowMinimized, c.minimized);
  EXPECT_EQ(calls.banks, c.banks);
  EXPECT_EQ(calls.keys, c.keys);
  EXPECT_EQ(shell.Opened, c.urls);
}

const std::string kInfoPage = "http://www.oberquill.example/gameinfo/kelmar/index.php";

// A ready press sends only in the first of its three rows; a locked button or a running hand gives
// 0. The exit button appears twice because it toggles its form. The row names become test names,
// so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ToolbarCaseTest,
    ::testing::Values(
        ToolbarCase{"ReadyBetweenHands", kReadyButton, NoState, 1, false, false, {}, {}, {}},
        ToolbarCase{"ReadyLocked", kReadyButton,
                    [](Client& cl) { cl.Table.ToolbarState[kReadyButton] = true; }, 0, false, false, {}, {}, {}},
        ToolbarCase{"ReadyDuringAHand", kReadyButton, [](Client& cl) { cl.Play.HandInProgress = true; }, 0, false,
                    false, {}, {}, {}},
        ToolbarCase{"Hide", kHideButton, NoState, 0, false, true, {}, {112}, {}},
        ToolbarCase{"GameInformation", kGameInfoButton, NoState, 0, false, false, {}, {}, {kInfoPage}},
        ToolbarCase{"ExitOpens", kExitButton, NoState, 0, true, false, {2}, {}, {}},
        ToolbarCase{"ExitCloses", kExitButton, [](Client& cl) { ExitForm(cl).Visible = true; }, 0, false, false, {2},
                    {}, {}},
        ToolbarCase{"ScoreBoard", kScoreButton, NoState, 0, false, false, {2}, {}, {}},
        ToolbarCase{"Settings", kSettingsButton, NoState, 0, false, false, {2}, {}, {}}),
    [](const ::testing::TestParamInfo<ToolbarCase>& info) { return std::string(info.param.name); });

// Presses twice and expects one message: the first press sets ToolbarState, which makes the second
// do nothing. The timer and Time_Img are switched on beforehand, since otherwise the checks that
// they are off would pass without the press doing anything.
TEST_F(ToolbarTest, TheReadyPressLocksTheButtonForTheHandAndShowsTheMark) {
  client->Connection.Timers[kReadyTimerTask].On = true;
  Form().Time_Img.Visible = true;
  Click(kReadyButton);
  Click(kReadyButton);
  int ready = 0;
  for (const NetMessage& m : Sent()) ready += m.Code() == 16;
  EXPECT_EQ(ready, 1);
  EXPECT_TRUE(client->Table.ToolbarState[kReadyButton]);
  EXPECT_FALSE(client->Table.StartPending);
  EXPECT_TRUE(Form().OK[0].Visible.Get());
  EXPECT_FALSE(Form().Time_Img.Visible.Get());
  EXPECT_FALSE(client->Connection.Timers[kReadyTimerTask].On);
  // Picture 156 belongs to StartPending being false, as the hover test below shows; 154 is its
  // counterpart while it is true.
  EXPECT_EQ(Form().AnNiu[kReadyButton].Picture.Get(), Gif(156));
}

// With ReturnToLobby set, the same button minimizes the table and restores the lobby window
// instead of sending a ready message. Once the lobby window is removed, the press ends the
// program.
TEST_F(ToolbarTest, AfterTheTableClosedTheReadyButtonReturnsToTheLobbyOrEndsWithoutIt) {
  client->Table.ReturnToLobby = true;
  Click(kReadyButton);
  EXPECT_EQ(Form().WindowState, kWindowMinimized);
  EXPECT_EQ(SysCommandsToLobby(), std::vector<std::uint32_t>{SC_RESTORE});
  for (const NetMessage& m : Sent()) EXPECT_NE(m.Code(), 16);

  windows.RemoveWindow("Wendrowe");
  client->Table.ReturnToLobby = true;
  // Raised directly and not through Click: the exception leaves the handler itself, so no ticks
  // are needed.
  EXPECT_THROW(RaiseClick(Form().AnNiu[kReadyButton]), ProgramEnded);
}

TEST_F(ToolbarTest, TheGameInformationPageOpensOnlyForAPlainHostName) {
  // Only the first host is accepted, which shows that a port is allowed. A space, a path with a
  // query and a leading hyphen are refused, and a refused host opens nothing at all, not even the
  // default page.
  for (const std::string host : {"info.example:8080", "bad host", "evil.example/x?y", "-x.example"}) {
    environment.Variables["KELMAR_OPERATOR_WEB_HOST"] = host;
    Click(kGameInfoButton);
  }
  EXPECT_EQ(shell.Opened, std::vector<std::string>{"http://info.example:8080/gameinfo/kelmar/index.php"});
  EXPECT_FALSE(IsWebAddress("file:///etc/passwd"));
  EXPECT_FALSE(IsWebAddress("javascript:alert(1)"));
  EXPECT_TRUE(IsWebAddress("https://x.example/a"));
}

TEST_F(ToolbarTest, TheExitButtonHidesTheSideWindowsAndClosesTheBubblesBothWays) {
  client->Play.HandInProgress = true;
  Talk& talk = client->Get<Talk>();
  talk.Visible = true;
  // The first click opens the exit form and the second closes it. Each round needs a new bubble,
  // because the click before has closed the last one; bubbles are found by their tag.
  for (int round = 0; round < 2; ++round) {
    kelmar::Form& bubble = client->AppForms.New<kelmar::Form>();
    bubble.Tag = "3speak";
    Click(kExitButton);
    EXPECT_TRUE(client->AppForms.WithTag("3speak").empty());
  }
  EXPECT_FALSE(talk.Visible);
  EXPECT_EQ(ExitForm(*client).Label2.Caption.Get(), kRunningHandWarning);
}

// Hover: the button's own move shows the hover picture once; the table and
// the bottom panel put the normal one back, the ready button's Start or
// Continue by the state.
TEST_F(ToolbarTest, HoverPicturesAndTheirResets) {
  MainForm& f = Form();
  RaiseMouseMove(f.AnNiu[kReadyButton], 0, 0, 1, 1);
  EXPECT_EQ(f.AnNiu[kReadyButton].Picture.Get(), Gif(155));
  RaiseMouseMove(f.AnNiu[kExitButton], 0, 0, 1, 1);
  EXPECT_EQ(f.AnNiu[kExitButton].Picture.Get(), Gif(169));
  // One move over the bottom panel resets both buttons, not just the one hovered last.
  RaiseMouseMove(f.imgDilan, 0, 0, 1, 1);
  EXPECT_EQ(f.AnNiu[kReadyButton].Picture.Get(), Gif(154));
  EXPECT_EQ(f.AnNiu[kExitButton].Picture.Get(), Gif(168));

  // StartPending selects the picture pair of the ready button: 154 and 155 while true, 156 and 157
  // while false, the hover picture being the higher number.
  client->Table.StartPending = false;
  RaiseMouseMove(f.AnNiu[kReadyButton], 0, 0, 1, 1);
  EXPECT_EQ(f.AnNiu[kReadyButton].Picture.Get(), Gif(157));
  Pic1_MouseMove(*client);
  EXPECT_EQ(f.AnNiu[kReadyButton].Picture.Get(), Gif(156));

  // The pass button keeps its picture on hover, but the reset reloads it.
  f.Operation[kPassButton].Picture = nullptr;
  // The picture was cleared first so that both results can be seen: it stays null after the hover
  // and becomes 184 only when the reset loads it.
  Operation_MouseMove(*client, kPassButton);
  EXPECT_EQ(f.Operation[kPassButton].Picture.Get(), nullptr);
  Operation_MouseMove(*client, kHintButton);
  EXPECT_EQ(f.Operation[kHintButton].Picture.Get(), Gif(182));
  imgDilan_MouseMove(*client);
  EXPECT_EQ(f.Operation[kPassButton].Picture.Get(), Gif(184));
  EXPECT_EQ(f.Operation[kHintButton].Picture.Get(), Gif(181));

  Bank_MouseMove(*client);
  EXPECT_EQ(f.Bank.Picture.Get(), Gif(401));
  word1_MouseMove(*client);
  EXPECT_EQ(f.word1.Picture.Get(), Gif(102));
  // A single handler puts back both the bank and the word1 pictures.
  imgLocation_MouseMove(*client);
  EXPECT_EQ(f.Bank.Picture.Get(), Gif(400));
  EXPECT_EQ(f.word1.Picture.Get(), Gif(100));

  // ImgClose[1] holds the normal picture that the reset gives to ImgClose[0]; 168 just makes it
  // recognizable. ChromeHover reads the other way round from its name: the reset sets it to true.
  f.ImgClose[1].Picture = Gif(168);
  client->Table.ChromeHover = false;  // a title-bar button shows its hover picture
  MainForm_MouseMove(*client);
  EXPECT_TRUE(client->Table.ChromeHover);
  EXPECT_EQ(f.ImgClose[0].Picture.Get(), Gif(168));
}

}  // namespace
}  // namespace kelmar
