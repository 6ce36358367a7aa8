/*
 * Drives the hint button and the own turn's clock, then checks which cards rise and what goes to
 * the server. A test deals a hand, sets what must be beaten or a free lead, and starts the turn.
 * It then either presses the hint or advances the event loop until the clock has run out. Raised
 * pictures show the hint's choice, while the captured commands show a play or a pass.
 */
#include <gtest/gtest.h>

#include <vector>

#include "own_hand_fixture.h"
#include "play/play_bar.h"
#include "shared/messages/hand.h"

namespace kelmar {
namespace {

class HintTest : public OwnHandFixture {
 protected:
  void PressHint() { Form().Operation[kHintButton].Click(); }

  // Values from the highest, all spades; wild cards as the server deals
  // them, so that the hint's fillers are wild for the rules too.
  void DealValues(std::initializer_list<std::uint8_t> highFirst) {
    std::vector<CardValue> cards;
    for (std::uint8_t v : highFirst) cards.push_back(v >= 15 ? Wild(v, v >= 17 ? 0 : kSpades) : Natural(v));
    SeatRecord& own = client->Play.custom[0];
    own.CardsHeld = static_cast<std::int16_t>(cards.size());
    // Slot k points at picture k, and each picture starts lowered, so a card counts as raised only
    // when a later hint moves it.
    for (std::size_t k = 0; k < cards.size(); ++k) {
      own.Slots[k] = {cards[k], static_cast<std::int16_t>(k)};
      Picture(static_cast<int>(k)).Top = client->Play.OwnHandTop;
      Picture(static_cast<int>(k)).Visible = true;
    }
    for (int seat = 1; seat < kSeatCount; ++seat) client->Play.custom[seat].CardsHeld = 9;
  }

  // The values of the raised cards, lowest first, as the hint raised them.
  std::vector<int> RaisedValues() {
    std::vector<int> values;
    const SeatRecord& own = client->Play.custom[0];
    // Hands are dealt from the highest, so walking back from the last slot gives the values in
    // rising order.
    for (int k = own.CardsHeld - 1; k >= 0; --k) {
      const Image& picture = Picture(own.Slots[k].PictureItem);
      // A smaller Top is higher on the screen. The exact distance of 20 also shows that repeated
      // presses don't add up on one card.
      if (picture.Top < client->Play.OwnHandTop) {
        EXPECT_EQ(picture.Top, client->Play.OwnHandTop - 20);
        values.push_back(ValueOf(own.Slots[k].Value));
      }
    }
    return values;
  }
};

TEST_F(HintTest, RepeatedPressesStepThroughThePlaysThatBeatAndComeBackToTheLowest) {
  struct Case {
    const char* what;
    std::initializer_list<std::uint8_t> hand;  // high first
    std::initializer_list<CardValue> toBeat;
    // One entry per press. In the first case 11 comes twice because the hand holds two of them,
    // then 13, 15 and 17 follow, and the sixth press wraps back to 11.
    std::vector<std::vector<int>> presses;
  };
  const Case cases[] = {
      {"singles above a 10",
       {17, 15, 13, 11, 11, 9, 6, 6, 4},
       {Natural(10)},
       {{11}, {11}, {13}, {15}, {17}, {11}}},
      {"pairs above 7, fillers making up the pair",
       {17, 15, 13, 11, 11, 9, 6, 6, 4},
       {Natural(7), Natural(7, kHearts)},
       {{9, 15}, {11, 11}, {13, 15}, {15, 17}, {9, 15}}},
      {"the lowest group on a free lead, every press the same",
       {13, 9, 5, 5, 5, 5},
       {},
       {{5, 5, 5, 5}, {5, 5, 5, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewHand();
    DealValues(c.hand);
    OwnTurn();
    if (c.toBeat.size() == 0) {
      FreeLead();
    } else {
      ToBeat(c.toBeat);
    }
    for (std::size_t press = 0; press < c.presses.size(); ++press) {
      SCOPED_TRACE(press);
      PressHint();
      EXPECT_EQ(RaisedValues(), c.presses[press]);
    }
    // These hints only raise cards: the turn stays open and nothing is sent.
    EXPECT_TRUE(client->Play.MyTurn);
    EXPECT_TRUE(Commands().empty());
  }
}

// The highest card held is 14 and there is no wild card, so the single 15 can't be beaten and the
// hint itself sends the pass.
TEST_F(HintTest, AHintThatPassesEndsTheTurnsClockSoNoTimeoutFollows) {
  DealValues({14, 13, 12, 11, 10});
  OwnTurn(15);
  ToBeat({Wild(15)});
  PressHint();
  EXPECT_TRUE(RaisedValues().empty());
  EXPECT_FALSE(client->Play.MyTurn);
  EXPECT_FALSE(client->Play.CanPlay);
  EXPECT_FALSE(client->Connection.Timers[kTurnTimerTask].On);
  EXPECT_FALSE(Form().Number.Visible);
  EXPECT_FALSE(Form().Time_Img.Visible);
  for (int button = 0; button <= 2; ++button) EXPECT_FALSE(Form().Operation[button].Visible);
  std::vector<NetMessage> sent = Commands();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], Expected(kPassSubCode));

  // Where the turn's fifteen seconds would have run out.
  loop.Advance(20000);
  EXPECT_TRUE(Commands().empty());
  EXPECT_EQ(client->Connection.TimeoutCount, 0);
}

class AutoPlayTest : public HintTest {
 protected:
  // Lets the own turn's clock run out through the pump.
  std::vector<NetMessage> RunOut(std::int16_t seconds) {
    // The sent commands are cleared after the turn starts, so only what happens while the clock
    // runs is returned. The two extra seconds carry the loop past the end: a turn of 3 seconds
    // advances 5000 ms.
    OwnTurn(seconds);
    socket.ClearSent();
    loop.Advance((seconds + 2) * 1000);
    return Commands();
  }
};

TEST_F(AutoPlayTest, AfterTheAllowedTimeoutsTheClientPlaysTheHintsChoiceByItself) {
  // The login allowed three timeouts: passes on two follows, the lowest card
  // on a lead.
  DealValues({17, 15, 13, 11, 11, 9, 6, 6, 4});
  const int limit = client->Connection.TimeoutLimit;
  ASSERT_EQ(limit, 3);
  for (int timeout = 1; timeout <= limit; ++timeout) {
    SCOPED_TRACE(timeout);
    EXPECT_FALSE(client->Connection.AutoPlay);
    if (timeout == 2) {
      FreeLead();
    } else {
      // The hand could beat this 12 with its 13, but before auto-play is on a timeout on a follow
      // still passes.
      ToBeat({Natural(12)});
    }
    const std::vector<NetMessage> sent = RunOut(3);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].SubCode(), timeout == 2 ? kPlaySubCode : kPassSubCode);
  }
  EXPECT_EQ(client->Play.custom[0].CardsHeld, 8);  // the lead gave up the 4
  EXPECT_TRUE(client->Connection.AutoPlay);
  EXPECT_EQ(client->Connection.TimeoutCount, 0);

  // The turns share one hand, so their order matters. From 17 15 13 11 11 9 6 6 the lead takes
  // both sixes, the follow one 11, and the pair 9 with 15 as filler. That leaves 17 13 11, which
  // can't beat three kings.
  struct Turn {
    const char* what;
    std::vector<CardValue> toBeat;     // empty: a free lead
    std::vector<std::uint8_t> played;  // as sent; empty: a pass
  };
  const Turn turns[] = {
      {"a lead plays the lowest group", {}, {6, 6}},
      {"a follow plays the lowest single that beats", {Natural(10)}, {11}},
      {"a pair beaten with a natural and a filler", {Natural(8), Natural(8)}, {9, 15}},
      {"nothing beats a triple of kings: a pass", {Natural(13), Natural(13), Natural(13)}, {}},
  };
  for (const Turn& t : turns) {
    SCOPED_TRACE(t.what);
    if (t.toBeat.empty()) {
      FreeLead();
    } else {
      LastPlay& last = client->Play.Last;
      // Starting from an empty record puts the new cards at index 0 with none left from the turn
      // before. The type equals the card count here: 1, 2 or 3.
      last = LastPlay{};
      for (CardValue card : t.toBeat) last.LastPlayCards[last.LastPlayCount++] = ValueOf(card) + 65536;
      last.LastPlayType = last.LastPlayCount;
      client->Play.MustLead = false;
    }
    const int heldBefore = client->Play.custom[0].CardsHeld;
    const std::vector<NetMessage> sent = RunOut(1);
    ASSERT_EQ(sent.size(), 1u);
    if (t.played.empty()) {
      EXPECT_EQ(sent[0], Expected(kPassSubCode));
    } else {
      EXPECT_EQ(sent[0].SubCode(), kPlaySubCode);
      ASSERT_EQ(msg::PlayCommand::Parse(sent[0]).Count, t.played.size());
      for (std::size_t k = 0; k < t.played.size(); ++k) EXPECT_EQ(msg::PlayCommand::Parse(sent[0]).Cards.at(k).Value, t.played[k]) << k;
    }
    EXPECT_EQ(client->Play.custom[0].CardsHeld, heldBefore - static_cast<int>(t.played.size()));
    EXPECT_FALSE(client->Play.MyTurn);
    EXPECT_FALSE(client->Connection.Timers[kTurnTimerTask].On);
    // Turns played automatically don't count as new timeouts.
    EXPECT_EQ(client->Connection.TimeoutCount, 0);
    EXPECT_TRUE(RaisedItems().empty());
  }
}

TEST_F(AutoPlayTest, TheTimeoutsHintStartsWhereTheUsersPressesLeftTheCursor) {
  DealValues({17, 15, 13, 11, 11, 9, 6, 6, 4});
  // Setting the flag directly skips the three timeouts that would otherwise be needed.
  client->Connection.AutoPlay = true;
  ToBeat({Natural(10)});
  OwnTurn(2);
  PressHint();  // the first J, cursor 5
  PressHint();  // the second J, cursor 6
  socket.ClearSent();
  loop.Advance(4000);
  const std::vector<NetMessage> sent = Commands();
  ASSERT_EQ(sent.size(), 1u);
  // The cursor counts from the low end, where the two jacks are the fifth and sixth cards. The
  // timeout's hint goes on from there to the king, where a fresh search would have played a jack.
  EXPECT_EQ(msg::PlayCommand::Parse(sent[0]).Cards[0].Value, 13);
}

}  // namespace
}  // namespace kelmar
