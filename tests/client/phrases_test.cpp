// The canned phrases: the phrase window behind the two phrase buttons, what
// a double click sends and speaks, and what a received phrase shows and
// plays, partners and opponents each with their own recording set.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "chat_fixture.h"
#include "platform/forms/constants.h"
#include "platform/forms/raise.h"
#include "social/phrase_ids.h"
#include "table/table.h"
#include "view/table_buttons.h"

namespace kelmar {
namespace {

// Relative seat 2 is seat 4 (bit 16, 玩家4, a partner); relative seat 3 is
// seat 5 (bit 32, 玩家5, an opponent).
class PhraseTest : public ChatFixture {
 protected:
  void SetUp() override { SitDown(); }
  // Looked up at each use, because the form can be missing; the result is then null, so a phrase
  // button has to be clicked before DoubleClick.
  huifu* Window() { return client->AppForms.Find<huifu>(); }
  // The choice is set before the event is fired, as the handler acts on the list's current entry.
  // An index of -1 stands for no choice.
  void DoubleClick(int listNumber, int index) {
    huifu& w = *Window();
    ListBox& list = listNumber == 1 ? w.List1 : w.List2;
    list.ListIndex = index;
    list.DblClick();
  }
  std::string Voice(const std::string& name) const {
    return client->Table.SoundFiles[kPhraseVoiceFolder] + name;
  }
  // Checks the file as well as the channel, since a spoken phrase of the user takes over the same
  // channel.
  bool BackgroundPlays() const {
    const std::map<int, std::string> playing = sound.PlayingByChannel();
    auto it = playing.find(kSoundFileChannel);
    return it != playing.end() && it->second == client->Table.SoundFiles[kBackgroundSound];
  }
  // Leaves out the sound-file channel, so what remains is keyed by relative seat.
  std::map<int, std::string> SeatVoices() const {
    std::map<int, std::string> voices = sound.PlayingByChannel();
    voices.erase(kSoundFileChannel);
    return voices;
  }
};

// The lists are numbered from 1 and their phrases from 0, so the last phrase of list 2 has index
// 17. A number outside 1 and 2 yields an empty list rather than an error.
TEST(PhraseLists, HoldSixteenAndEighteenPhrases) {
  EXPECT_EQ(PhraseList(1).size(), 16u);
  EXPECT_EQ(PhraseList(2).size(), 18u);
  EXPECT_EQ(PhraseList(1)[1], "规矩");
  EXPECT_EQ(PhraseList(2)[17], "江湖险恶我先撤");
  EXPECT_TRUE(PhraseList(0).empty());
  EXPECT_TRUE(PhraseList(3).empty());
}

struct SendCase {
  const char* Name;
  std::uint8_t Sex;
  int ClickedAvatar;  // -1 none
  int ListNumber;
  int Index;
  // Pairs of byte offset and value. Offsets that are not listed are expected to be zero.
  WireBytes Sent;  // without code and token
  std::string Voice;
};

// Makes a failing case print its name instead of a dump of the struct's bytes.
void PrintTo(const SendCase& c, std::ostream* os) { *os << c.Name; }

// Lays the digits on consecutive offsets from 16, so the seven digits of an id fill offsets 16 to
// 22.
WireBytes Id(std::initializer_list<std::uint8_t> digits) {
  WireBytes bytes;
  std::size_t at = 16;
  for (std::uint8_t d : digits) bytes = bytes + WireBytes{{at++, d}};
  return bytes;
}

// The second digit follows the user's Sex, the fourth is the list number and the last three are
// the index in decimal: list 2, index 17 ends in 2 0 1 7. The same seven digits name the voice
// file. Only the private case sets offset 5; a public phrase still carries the avatar clicked last
// at offset 7.
const SendCase kSendCases[] = {
    {"MaleUsersSecondPhraseOfListOne", 1, -1, 1, 1,
     WireBytes{{6, kOwnSeatBit}, {11, 1}} + Id({1, 1, 1, 1, 0, 0, 1}), "1111001.wav"},
    {"FemaleUsersLastPhraseOfListTwo", 0, -1, 2, 17,
     WireBytes{{6, kOwnSeatBit}, {11, 1}} + Id({1, 0, 1, 2, 0, 1, 7}), "1012017.wav"},
    {"PrivateAfterAnAvatarClick", 1, 2, 1, 0,
     WireBytes{{5, 1}, {6, kOwnSeatBit}, {7, 16}, {8, 16}, {11, 1}} + Id({1, 1, 1, 1, 0, 0, 0}),
     "1111000.wav"},
    {"PublicCarriesTheAvatarClickedLast", 1, 0, 2, 10,
     WireBytes{{6, kOwnSeatBit}, {7, kOwnSeatBit}, {11, 1}} + Id({1, 1, 1, 2, 0, 1, 0}), "1112010.wav"},
};

class PhraseSendTest : public PhraseTest, public ::testing::WithParamInterface<SendCase> {};

TEST_P(PhraseSendTest, SendsTheIdAndSpeaksTheUsersOwnVoice) {
  const SendCase& c = GetParam();
  client->Connection.Players[0].Sex = c.Sex;
  // New buffers start below full volume, so the volume of 0 found later must have been set by the
  // sending code.
  sound.NewBufferVolume = -1000;
  ChatUser user = User();
  // The avatar has to be clicked before the phrase is sent, as the click decides whom the message
  // is addressed to.
  if (c.ClickedAvatar >= 0) user.ClickAvatar(c.ClickedAvatar);
  (c.ListNumber == 1 ? Form().word1 : Form().word2).Click();
  ASSERT_TRUE(Window() && Window()->Visible);
  // Makes sure the background sound is running first; otherwise its replacement by the voice would
  // prove nothing.
  ASSERT_TRUE(BackgroundPlays());
  DoubleClick(c.ListNumber, c.Index);

  const std::vector<NetMessage> sent = SentChat();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(NonZero(sent[0]), NonZero(WithBytes(SentChatBytes(c.Sent))));
  // In the one sound-file buffer: the background sound has ended.
  EXPECT_EQ(sound.PlayingByChannel()[kSoundFileChannel], Voice(c.Voice));
  // At full volume (3000): nothing below it.
  EXPECT_EQ(sound.Latest(kSoundFileChannel).Volume, 0);
  // Sending closes the phrase window and also ends a private chat, so the next message is public
  // again.
  EXPECT_FALSE(Window()->Visible);
  EXPECT_FALSE(client->Social.PrivateChat);
  EXPECT_EQ(Form().Chat.Text, "");
}

INSTANTIATE_TEST_SUITE_P(Phrases, PhraseSendTest, ::testing::ValuesIn(kSendCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The window stays open, so the user can still choose a phrase.
TEST_F(PhraseTest, ADoubleClickWithNothingChosenSendsNothing) {
  Form().word1.Click();
  DoubleClick(1, -1);
  EXPECT_TRUE(SentChat().empty());
  EXPECT_TRUE(Window()->Visible);
}

TEST_F(PhraseTest, TheOtherButtonHidesTheWindowThenShowsItsOwnList) {
  // Opens the chat log first, because a phrase button must close it before its own window appears.
  User().Toolbar(kChatLogButton);
  ASSERT_TRUE(client->AppForms.Find<Talk>()->Visible);
  Form().word1.Click();
  EXPECT_FALSE(client->AppForms.Find<Talk>()->Visible);
  ASSERT_TRUE(Window()->Visible);
  EXPECT_TRUE(Window()->List1.Visible);
  EXPECT_FALSE(Window()->List2.Visible);
  // With the window open, a click on either phrase button only hides it. It takes a second click
  // to bring up list 2.
  Form().word2.Click();
  EXPECT_FALSE(Window()->Visible);
  Form().word2.Click();
  EXPECT_TRUE(Window()->Visible);
  EXPECT_TRUE(Window()->List2.Visible);
  EXPECT_FALSE(Window()->List1.Visible);
  // Both lists are filled whichever one is shown; the buttons only switch their visibility.
  EXPECT_EQ(Window()->List2.ListCount(), 18);
  EXPECT_EQ(Window()->List1.ListCount(), 16);
}

TEST_F(PhraseTest, TheChatLogLabelHidesThePhraseWindowAndShowsTheLog) {
  Form().word1.Click();
  ASSERT_TRUE(Window()->Visible);
  RaiseClick(Form().Lbchat);
  EXPECT_FALSE(Window()->Visible);
  EXPECT_TRUE(client->AppForms.Find<Talk>()->Visible);
}

struct PlaceCase {
  const char* Name;
  // Selects the rule: 1 is a full screen, anything smaller here a small one.
  float ScaleX;
  // For the full screen this comes to 750 + 300 + 5940 = 6990 and 1500 + 120 + 3600 = 5220, for
  // the small one to 6690 and 4941. The table picture's offset is added in both.
  double Top, Left;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.Name; }

// The table window at 1500, 750, 12300 x 9400; the table picture at 120,
// 300, 12000 x 9000 inside it. A full screen goes by the table picture's
// size, a small one by the window's.
const PlaceCase kPlaceCases[] = {
    {"FullScreen", 1.0f, 750 + 300 + 0.66 * 9000, 1500 + 120 + 0.30 * 12000},
    {"SmallScreen", 0.78125f, 750 + 300 + 0.60 * 9400, 1500 + 120 + 0.27 * 12300},
};

class PhrasePlaceTest : public PhraseTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PhrasePlaceTest, TheWindowOpensBelowAndRightOfTheTablesCorner) {
  const PlaceCase& c = GetParam();
  // Set after the table is up, so it changes the rule for the window's place but not the sizes,
  // which the test assigns itself.
  client->Connection.ScaleX = c.ScaleX;
  MainForm& f = Form();
  f.Left = 1500;
  f.Top = 750;
  f.Width = 12300;
  f.Height = 9400;
  f.Pic1.Left = 120;
  f.Pic1.Top = 300;
  f.Pic1.Width = 12000;
  f.Pic1.Height = 9000;
  for (Image* button : {&f.word1, &f.word2}) {
    button->Click();
    ASSERT_TRUE(Window()->Visible);
    EXPECT_DOUBLE_EQ(Window()->Top.Get(), c.Top);
    EXPECT_DOUBLE_EQ(Window()->Left.Get(), c.Left);
    // Closes the window again; left open, it would be hidden by the second button's click instead
    // of being placed and shown.
    button->Click();
  }
}

INSTANTIATE_TEST_SUITE_P(Phrases, PhrasePlaceTest, ::testing::ValuesIn(kPlaceCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct ReceivedCase {
  const char* Name;
  std::uint8_t SenderBit;
  // The id as the sender wrote it. The listener's side may change its third digit before a voice
  // is chosen.
  PhraseId Id;
  std::vector<std::string> Log;
  std::map<int, std::string> Voices;  // seat channel: voice file name
};

void PrintTo(const ReceivedCase& c, std::ostream* os) { *os << c.Name; }

// An opponent's voice has 0 as its third digit: 1111001 is played as 1101001. The lists end at
// index 15 and 17, so 016 and 018 are just past them. Index 257 would become 1, a real phrase, if
// it were cut down to a byte. A bad id still logs the sender's line, only without a text.
const ReceivedCase kReceivedCases[] = {
    {"PartnerHearsTheNameAsSent", 16, {1, 1, 1, 1, 0, 0, 1}, {" 玩家4说道： 规矩"}, {{2, "1111001.wav"}}},
    {"OpponentHearsTheSecondSet", 32, {1, 1, 1, 1, 0, 0, 1}, {" 玩家5说道： 规矩"}, {{3, "1101001.wav"}}},
    {"FemaleOpponentsLastPhrase",
     32,
     {1, 0, 1, 2, 0, 1, 7},
     {" 玩家5说道： 江湖险恶我先撤"},
     {{3, "1002017.wav"}}},
    {"TheUsersOwnPhraseIsNotSpokenAgain", kOwnSeatBit, {1, 1, 1, 1, 0, 0, 1}, {" 你说道： 规矩"}, {}},
    // Ids that name no phrase: neither a voice nor a text.
    {"IndexPastListOne", 16, {1, 1, 1, 1, 0, 1, 6}, {" 玩家4说道： "}, {}},
    {"IndexPastListTwo", 16, {1, 1, 1, 2, 0, 1, 8}, {" 玩家4说道： "}, {}},
    {"IndexBeyondAByte", 16, {1, 1, 1, 1, 2, 5, 7}, {" 玩家4说道： "}, {}},
    {"NoSuchList", 16, {1, 1, 1, 3, 0, 0, 1}, {" 玩家4说道： "}, {}},
    {"ANameByteThatIsNoDigit", 16, {1, '/', 1, 1, 0, 0, 1}, {" 玩家4说道： "}, {}},
    {"AnIndexByteThatIsNoDigit", 16, {1, 1, 1, 1, 0, 0, 0xF1}, {" 玩家4说道： "}, {}},
};

class PhraseReceivedTest : public PhraseTest, public ::testing::WithParamInterface<ReceivedCase> {};

TEST_P(PhraseReceivedTest, ShowsTheTextAndPlaysTheSendersVoice) {
  const ReceivedCase& c = GetParam();
  Receive({.SenderSeatBit = c.SenderBit, .Phrase = true, .PhraseId = c.Id});
  EXPECT_EQ(User().Log(), c.Log);
  // The maps are compared whole, so a voice on a further seat's channel fails the case too.
  std::map<int, std::string> voices;
  for (const auto& [channel, name] : c.Voices) voices[channel] = Voice(name);
  EXPECT_EQ(SeatVoices(), voices);
  // On the seats' own channels, beside the background sound.
  EXPECT_TRUE(BackgroundPlays());
}

INSTANTIATE_TEST_SUITE_P(Phrases, PhraseReceivedTest, ::testing::ValuesIn(kReceivedCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Each seat has one channel, so the third message replaces the first on channel 2 while seat 3's
// voice goes on.
TEST_F(PhraseTest, PhrasesOfTwoPlayersPlayTogetherAndASecondOfOneCutsItsFirst) {
  Receive({.SenderSeatBit = 16, .Phrase = true, .PhraseId = {1, 1, 1, 1, 0, 0, 1}});
  Receive({.SenderSeatBit = 32, .Phrase = true, .PhraseId = {1, 1, 1, 2, 0, 0, 3}});
  Receive({.SenderSeatBit = 16, .Phrase = true, .PhraseId = {1, 1, 1, 1, 0, 0, 2}});
  EXPECT_EQ(SeatVoices(), (std::map<int, std::string>{{2, Voice("1111002.wav")}, {3, Voice("1102003.wav")}}));
}

TEST_F(PhraseTest, AMinimizedTableStillSpeaksAndLogs) {
  Form().WindowState = kWindowMinimized;
  Receive({.SenderSeatBit = 16, .Phrase = true, .PhraseId = {1, 1, 1, 1, 0, 0, 1}});
  EXPECT_EQ(User().Log(), (std::vector<std::string>{" 玩家4说道： 规矩"}));
  EXPECT_EQ(SeatVoices(), (std::map<int, std::string>{{2, Voice("1111001.wav")}}));
}

}  // namespace
}  // namespace kelmar
