// The boss key and the windows that float over the table: the speech
// bubbles and the phrase window go with the table, whichever key or button
// hid it, and the bubbles come back when the table does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chat_fixture.h"
#include "key_handlers.h"
#include "platform/forms/constants.h"
#include "platform/forms/raise.h"
#include "social/social.h"
#include "table/table.h"
#include "view/speak_box_form.h"
#include "view/table_buttons.h"

namespace kelmar {
namespace {

// Relative seat r is seat (2 + r) mod 6.
std::uint8_t BitOfRelativeSeat(int r) { return static_cast<std::uint8_t>(1 << ((kOwnSeat + r) % 6)); }

struct BossKeyCase {
  const char* Name;
  std::function<void(Client&)> Press;
};

void PrintTo(const BossKeyCase& c, std::ostream* os) { *os << c.Name; }

const BossKeyCase kBossKeyCases[] = {
    {"ChatBox", F1To(Chat_KeyDown)},
    {"TableWindow", F1To(MainForm_KeyDown)},
    {"Table", F1To(Pic1_KeyDown)},
    {"SmallTable", F1To(Pic2_KeyDown)},
    {"HideButton", [](Client& c) { RaiseClick(c.Main().AnNiu[kHideButton]); }},
};

class BossKeyWindowsTest : public ChatFixture, public ::testing::WithParamInterface<BossKeyCase> {
 protected:
  void SetUp() override { SitDown(); }
  void Say(int relativeSeat) {
    Receive({.SenderSeatBit = BitOfRelativeSeat(relativeSeat),
             .Phrase = true,
             .PhraseId = {1, 1, 1, 1, 0, 0, 1}});
  }
  std::vector<kelmar::Form*> Bubbles() { return client->AppForms.WithCaption(kSpeakBoxCaption); }
};

TEST_P(BossKeyWindowsTest, HidesTheBubblesAndThePhraseWindow) {
  Say(1);
  Say(4);
  ASSERT_EQ(Bubbles().size(), 2u);
  Form().word1.Click();
  huifu* phrases = client->AppForms.Find<huifu>();
  ASSERT_TRUE(phrases && phrases->Visible);

  GetParam().Press(*client);
  ASSERT_EQ(Form().WindowState, kWindowMinimized);
  for (kelmar::Form* bubble : Bubbles()) EXPECT_FALSE(bubble->Visible) << bubble->Tag;
  EXPECT_FALSE(phrases->Visible);

  // The table back: the bubbles show again, the phrase window stays hidden.
  Form().WindowState = kWindowNormal;
  for (kelmar::Form* bubble : Bubbles()) EXPECT_TRUE(bubble->Visible) << bubble->Tag;
  EXPECT_FALSE(phrases->Visible);
}

INSTANTIATE_TEST_SUITE_P(BossKey, BossKeyWindowsTest, ::testing::ValuesIn(kBossKeyCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace kelmar
