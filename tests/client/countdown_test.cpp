/*
 * Runs the client's countdowns on the virtual clock and checks what they show and what they send
 * once they run out. A test sets up the state of a turn or of a wait for ready, arms the timer
 * with a number of seconds, advances the loop, then reads the form, the connection state and the
 * messages written to the fake socket. The state has to be in place before the loop moves, since
 * the ticks act on what they find. The number reaches 0 first and the timeout acts a second later.
 * The chat button's blink timer is tested the same way at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_fixture.h"
#include "platform/forms/colour.h"
#include "platform/forms/constants.h"
#include "shared/numeric.h"
#include "shared/messages/hand.h"

namespace kelmar {
namespace {

// A seat is given as a bit, 1 << s, so 4 is seat 2. The messages sent for the user must carry this
// bit.
constexpr std::uint8_t kOwnSeatBit = 4;
constexpr std::int16_t kHandTop = 565;

class CountdownTest : public ClientFixture {
 protected:
  void SetUp() override {
    StartLoggedIn();
    client->Play.custom[0].seat = kOwnSeatBit;
    client->Play.OwnHandTop = kHandTop;
  }

  // The own hand from high to low, shown by items 1, 2, ...
  void DealOwnHand(std::initializer_list<std::uint8_t> values) {
    // Slots count from 0 but picture items from 1: {13, 9, 4} fills slots 0 to 2 with items 1 to 3
    // and sets CardsHeld to 3. Slots beyond the dealt ones are not cleared, so CardsHeld alone
    // marks where the hand ends.
    SeatRecord& own = client->Play.custom[0];
    int slot = 0;
    for (std::uint8_t value : values) {
      const std::int16_t item = static_cast<std::int16_t>(slot + 1);
      own.Slots[slot] = {MakeCardValue(value, kSpades), item};
      Form().cardImage0[item].Top = kHandTop;
      Form().cardImage0[item].Height = 120;
      ++slot;
    }
    own.CardsHeld = static_cast<std::int16_t>(slot);
  }

  // Puts the client into the user's turn directly, with no server message. With 0 seconds the next
  // second to pass is already the timeout, which spares a test the whole count.
  void StartTurn(std::int16_t seconds, bool lead) {
    ConnectionState& c = client->Connection;
    c.CountdownSeconds = seconds;
    c.Timers[kTurnTimerTask] = SoftTimer{true, 0};
    client->Play.MyTurn = true;
    client->Play.MustAct = true;
    client->Play.MustLead = lead;
    client->Play.HintCursor = 0;
    LastPlay& last = client->Play.Last;
    if (lead) {
      last = LastPlay{};
    } else {
      last.LastPlayType = 1;
      last.LastPlayCount = 1;
      last.LastPlayCards = {};
      // A card is its value plus its suit times 65536, so the low 16 bits hold the 5. A 9 beats
      // this single card and a 4 does not.
      last.LastPlayCards[0] = 5 + kSpades * 65536;
    }
  }

  // What the client sent for the user, the keep-alives left out.
  std::vector<NetMessage> SentForUser() {
    // Keep-alives depend on the time advanced, not on the turn, and would upset the exact message
    // counts the tests expect.
    std::vector<NetMessage> out;
    for (const NetMessage& m : Sent()) {
      if (m.Code() != kKeepAliveMessage) out.push_back(m);
    }
    return out;
  }

  std::vector<NetMessage> SentWithCode(std::uint8_t code) {
    std::vector<NetMessage> out;
    for (const NetMessage& m : Sent()) {
      if (m.Code() == code) out.push_back(m);
    }
    return out;
  }
};

TEST_F(CountdownTest, AFollowTurnCountsDownWarnsInItsLastSecondsAndPassesAfterItsEnd) {
  DealOwnHand({13, 9, 4});
  StartTurn(15, false);
  TableState& table = client->Table;
  // Each second: the seconds shown, and whether they warn (red, with the
  // warning sound).
  const struct {
    const char* Shown;
    bool Warns;
  } seconds[] = {{"14", false}, {"13", false}, {"12", false}, {"11", false}, {"10", false},
                 {"9", false},  {"8", false},  {"7", false},  {"6", false},  {"5", true},
                 {"4", true},   {"3", true},   {"2", true},   {"1", true},   {"0", true}};
  for (const auto& second : seconds) {
    SCOPED_TRACE(second.Shown);
    // Cleared each second, so that a sound found below was loaded in this second and is not left
    // from the one before.
    table.SoundFileLoaded.clear();
    loop.Advance(1000);
    EXPECT_EQ(Form().Number.Caption, second.Shown);
    EXPECT_EQ(Form().Number.ForeColor, second.Warns ? Rgb(255, 0, 0) : Rgb(0, 255, 0));
    EXPECT_EQ(table.SoundFileLoaded, second.Warns ? table.SoundFiles[6] : "");
    EXPECT_TRUE(SentWithCode(kPassCommand).empty());
  }
  // The pass does not go out when 0 appears but a second later: a turn of 15 s shows 0 after 15 s
  // and ends at 16 s. The extra tick leaves room for the message to reach the socket.
  loop.Advance(1000 + kTickMs);
  const std::vector<NetMessage> passes = SentWithCode(kPassCommand);
  ASSERT_EQ(passes.size(), 1u);
  EXPECT_EQ(passes[0].SeatBit(), kOwnSeatBit);
  EXPECT_EQ(passes[0].SubCode(), kPassSubCode);
  EXPECT_EQ(TokenOf(passes[0].ServerToken()), 0x0101);
  const ConnectionState& c = client->Connection;
  EXPECT_EQ(c.TimeoutCount, 1);
  EXPECT_FALSE(client->Play.MyTurn);
  EXPECT_FALSE(c.Timers[kTurnTimerTask].On);
  // The countdown is set back to the full turn time, ready for the next turn.
  EXPECT_EQ(c.CountdownSeconds, c.TurnSeconds);
  EXPECT_FALSE(Form().Number.Visible);
  EXPECT_FALSE(c.AutoPlay);
}

TEST_F(CountdownTest, TheLastAllowedTimeoutSwitchesToAutoPlayAndHidesBothWindows) {
  DealOwnHand({13, 9, 4});
  // One more timeout makes 3 and reaches the limit. The switch to auto-play then sets the count
  // back to 0.
  client->Connection.TimeoutCount = 2;  // the limit from the login is 3
  StartTurn(0, false);
  loop.Advance(1000);
  const ConnectionState& c = client->Connection;
  EXPECT_TRUE(c.AutoPlay);
  EXPECT_TRUE(c.AutoPlayMinimized);
  EXPECT_EQ(c.TimeoutCount, 0);
  EXPECT_EQ(Form().WindowState, kWindowMinimized);
  EXPECT_EQ(SysCommandsToLobby(), std::vector<std::uint32_t>{SC_MINIMIZE});

  // Restoring the table ends the auto-play that hiding it began.
  Form().WindowState = kWindowNormal;
  EXPECT_FALSE(client->Connection.AutoPlay);
  EXPECT_FALSE(client->Connection.AutoPlayMinimized);
  EXPECT_EQ(client->Connection.TurnSeconds, 10);
}

TEST_F(CountdownTest, RestoringTheTableKeepsAutoPlayBegunOtherwise) {
  // AutoPlayMinimized stays false here, which tells this auto-play from the one a timeout begins.
  // The single SC_MINIMIZE expected below also shows that restoring the table sends the lobby no
  // further system command.
  client->Connection.AutoPlay = true;
  Form().WindowState = kWindowMinimized;
  Form().WindowState = kWindowNormal;
  EXPECT_TRUE(client->Connection.AutoPlay);
  EXPECT_EQ(SysCommandsToLobby(), std::vector<std::uint32_t>{SC_MINIMIZE});
}

struct TimeoutPlayCase {
  const char* what;
  bool autoPlay;
  bool lead;
  std::vector<std::uint8_t> playToBeat;  // empty: a free lead
  std::vector<std::uint8_t> played;      // empty: a pass
};

// With the hand {13, 9, 4, 4} a user who times out on a lead loses one 4, while auto-play leads
// both. Against a 5 auto-play skips the 4s and takes the 9; against a 14 not even the 13 is
// enough, so it passes.
TEST_F(CountdownTest, ATimedOutTurnPlaysOrPassesForTheUser) {
  const TimeoutPlayCase cases[] = {
      {"a lead plays the lowest card", false, true, {}, {4}},
      {"auto-play leads the lowest group", true, true, {}, {4, 4}},
      {"auto-play follows with the lowest card that beats", true, false, {5}, {9}},
      {"auto-play passes when nothing beats", true, false, {14}, {}},
  };
  for (const TimeoutPlayCase& c : cases) {
    SCOPED_TRACE(c.what);
    socket.ClearSent();
    client->Connection.AutoPlay = c.autoPlay;
    // Dealt anew for each case, because a play from the case before has lowered CardsHeld.
    DealOwnHand({13, 9, 4, 4});
    StartTurn(0, c.lead);
    if (!c.playToBeat.empty()) {
      LastPlay& last = client->Play.Last;
      last.LastPlayCount = static_cast<std::int16_t>(c.playToBeat.size());
      // For these single cards the type equals the count, 1, as in StartTurn.
      last.LastPlayType = last.LastPlayCount;
      for (std::size_t k = 0; k < c.playToBeat.size(); ++k)
        last.LastPlayCards[k] = c.playToBeat[k] + 8 * 65536;
    }
    loop.Advance(1000 + kTickMs);
    const std::vector<NetMessage> sent = SentForUser();
    ASSERT_EQ(sent.size(), 1u);
    if (c.played.empty()) {
      EXPECT_EQ(sent[0].Code(), kPassCommand);
      EXPECT_EQ(sent[0].SubCode(), kPassSubCode);
    } else {
      EXPECT_EQ(sent[0].SubCode(), kPlaySubCode);
      ASSERT_EQ(msg::PlayCommand::Parse(sent[0]).Count, c.played.size());
      for (std::size_t k = 0; k < c.played.size(); ++k) EXPECT_EQ(msg::PlayCommand::Parse(sent[0]).Cards.at(k).Value, c.played[k]);
      EXPECT_EQ(client->Play.custom[0].CardsHeld, static_cast<std::int16_t>(4 - c.played.size()));
    }
    EXPECT_FALSE(client->Play.MyTurn);
  }
}

TEST_F(CountdownTest, ATurnThatCameBeforeTheLoginRunsAtTheFirstTickAfterIt) {
  client->Connection.LoggedIn = false;
  DealOwnHand({9});
  StartTurn(5, false);
  // Three seconds pass without a login and none of them is counted. After the login a single 50 ms
  // tick takes the number from 5 to 4: the second is already due, but the missed ones are not made
  // up.
  loop.Advance(3000);
  EXPECT_EQ(client->Connection.CountdownSeconds, 5);
  client->Connection.LoggedIn = true;
  loop.Advance(kTickMs);
  EXPECT_EQ(client->Connection.CountdownSeconds, 4);
}

TEST_F(CountdownTest, TheReadyCountdownSendsReadyAtItsEndWithoutASound) {
  for (bool cleared : {false, true}) {
    SCOPED_TRACE(cleared);
    socket.ClearSent();
    ConnectionState& c = client->Connection;
    c.TableCleared = cleared;
    // The first pass leaves the lock and the picture set, and the second expects neither, so both
    // are reset here.
    client->Table.ToolbarState[2] = false;
    Form().AnNiu[2].Picture = nullptr;
    c.CountdownSeconds = 3;
    c.Timers[kReadyTimerTask] = SoftTimer{true, 0};
    client->Table.SoundFileLoaded.clear();
    loop.Advance(3000);
    EXPECT_EQ(Form().Number.Caption, "0");
    EXPECT_TRUE(SentWithCode(kReadyMessage).empty());
    loop.Advance(1000 + kTickMs);
    const std::vector<NetMessage> sent = SentWithCode(kReadyMessage);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Code(), kReadyMessage);
    EXPECT_EQ(sent[0].SubCode(), kReadySubCode);
    EXPECT_EQ(sent[0].SeatBit(), kOwnSeatBit);
    // The count ran through 3, 2, 1 and 0, seconds in which a turn would have given the warning
    // sound.
    EXPECT_TRUE(client->Table.SoundFileLoaded.empty());
    EXPECT_FALSE(c.Timers[kReadyTimerTask].On);
    EXPECT_FALSE(Form().Number.Visible);
    EXPECT_TRUE(c.TableCleared);
    // Only a table not yet cleared gets the Continue picture and the lock.
    EXPECT_EQ(client->Table.ToolbarState[2], !cleared);
    EXPECT_EQ(static_cast<bool>(Form().AnNiu[2].Picture), !cleared);
    if (!cleared) {
      EXPECT_EQ(Form().AnNiu[2].Picture->ResourceId, TextToInt16(client->Play.Ids.ToolbarPictureIds[6]));
    }
  }
}

}  // namespace
}  // namespace kelmar

namespace kelmar {
namespace {

using BlinkTest = ClientFixture;

// No login reply arrives in this test, so the blinking is shown to work without one. A step takes
// 8 ticks, 400 ms, and the ten samples cover the 8 steps and two more at rest.
TEST_F(BlinkTest, TheChatButtonBlinksEightStepsAndRestsOnItsNormalPicture) {
  socket.SetConnectMode(FakeSocket::ConnectMode::kAccept);
  ASSERT_TRUE(Start());
  const int normal = TextToInt16(client->Play.Ids.ToolbarPictureIds[2]);
  const int hover = TextToInt16(client->Play.Ids.ToolbarPictureIds[3]);
  // With equal pictures the alternation below would prove nothing.
  ASSERT_NE(normal, hover);
  client->Social.ChatBlinkCount = 8;
  client->Connection.Timers[kBlinkTask] = SoftTimer{true, 0};
  std::vector<int> shown;
  for (int step = 0; step < 10; ++step) {
    loop.Advance(8 * kTickMs);
    const PicturePtr& picture = Form().AnNiu[1].Picture;
    // A missing picture is recorded as 0 and so fails the comparison instead of being
    // dereferenced.
    shown.push_back(picture ? picture->ResourceId : 0);
  }
  EXPECT_EQ(shown,
            (std::vector<int>{hover, normal, hover, normal, hover, normal, hover, normal, normal, normal}));
  EXPECT_FALSE(client->Connection.Timers[kBlinkTask].On);
}

}  // namespace
}  // namespace kelmar
