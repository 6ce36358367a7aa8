/*
 * Raises cards in a prepared own hand, runs PlaySelectedCards and checks what follows: the command
 * sent, the play recorded as the one to beat, the pictures moved to the table, or the notice that
 * refuses the selection. The tests first fill the hand and open the turn, then set a free lead or
 * a play to beat, then raise cards by slot and play. Slots, picture items and positions in the
 * trick are three separate numberings, tied together by PictureItem and TrickCards. The notice is
 * also shown directly, to check its placing and its life across hiding and unloading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "own_hand_fixture.h"
#include "play/play.h"
#include "shared/messages/hand.h"

namespace kelmar {
namespace {

using OwnPlayTest = OwnHandFixture;

// A card of the command as the server reads it back.
struct SentCard {
  // Value is the card's own value. StandsFor is 0 for a natural card and otherwise the value the
  // wild card counts as, so a wild 18 beside a 10 is sent as 18 standing for 10. In FlagByte 0x10
  // marks a wild card and the low bits repeat the card's entry in the command's flags: a wild card
  // with flag 2 gives 0x12.
  std::uint8_t Value;
  std::uint8_t StandsFor;
  std::uint8_t Suit;
  std::uint8_t FlagByte;
};

// One selection with the message and frames it must produce. The expected flags and cards are
// listed in sent order, which can differ from the hand's order: a natural 9 raised from slot 2
// goes out ahead of the two wild cards in slots 0 and 1.
struct CommandCase {
  const char* what;
  std::vector<CardValue> hand;
  std::vector<int> raised;           // slots
  std::vector<CardValue> toBeat;     // empty: a free lead
  std::vector<std::uint8_t> flags;   // the command's flags
  std::vector<SentCard> cards;       // the command's cards
  // Indexes into cards, not into the hand. A wild card standing for its own value gets no frame:
  // of 15, 15 and 17 all standing for 15, only the 17 at position 2 is framed.
  std::vector<int> framedPositions;  // positions in the play that get a frame, in frame order
};

TEST_F(OwnPlayTest, TheCommandCarriesTheCardsInTheirSentOrderWithWhatEachWildCardStandsFor) {
  const CommandCase cases[] = {
      {"a single natural card on a free lead",
       {Natural(13), Natural(9, kClubs, 5), Natural(4)},
       {1},
       {},
       {5},
       {{9, 0, kClubs, 0x05}},
       {}},
      {"a natural 9 with two wild twos on a free lead: the 9 first, the twos standing for it",
       {Wild(15, kSpades, 2), Wild(15, kDiamonds), Natural(9, kHearts), Natural(4)},
       {0, 1, 2},
       {},
       {0, 2, 0},
       {{9, 0, kHearts, 0x00}, {15, 9, kSpades, 0x12}, {15, 9, kDiamonds, 0x10}},
       {1, 2}},
      {"wild cards only go out lowest first, each standing for the lowest",
       {Wild(17, 0), Wild(15, kSpades), Wild(15, kClubs), Natural(6)},
       {0, 1, 2},
       {},
       {0, 0, 0},
       {{15, 15, kSpades, 0x10}, {15, 15, kClubs, 0x10}, {17, 15, 0, 0x10}},
       {2}},
      {"a pair that beats, with a wild card standing for the pair's value",
       {Wild(18, 0), Natural(10, kSpades, 1), Natural(10, kClubs), Natural(3)},
       {0, 1},
       {Natural(7), Natural(7, kHearts)},
       {1, 0},
       {{10, 0, kSpades, 0x01}, {18, 10, 0, 0x10}},
       {1}},
      {"natural cards of one value by suit, spades first",
       {Natural(7, kClubs), Natural(7, kSpades), Natural(7, kDiamonds)},
       {0, 1, 2},
       {},
       {0, 0, 0},
       {{7, 0, kSpades, 0}, {7, 0, kClubs, 0}, {7, 0, kDiamonds, 0}},
       {}},
  };
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.what);
    NewHand();
    SeatRecord& own = client->Play.custom[0];
    for (std::size_t k = 0; k < c.hand.size(); ++k) {
      // Slot k gets picture item k, so in this test a slot number also names the picture that must
      // move.
      own.Slots[k] = {c.hand[k], static_cast<std::int16_t>(k)};
      // A card counts as raised by its picture's Top, so each one is put back on the hand's line
      // before the case raises its own selection.
      Picture(static_cast<int>(k)).Top = client->Play.OwnHandTop;
    }
    own.CardsHeld = static_cast<std::int16_t>(c.hand.size());
    OwnTurn();
    if (c.toBeat.empty()) {
      FreeLead();
    } else {
      LastPlay& last = client->Play.Last;
      // The reset brings LastPlayCount back to 0, which the loop below uses as its write index.
      last = LastPlay{};
      // A card to beat packs its value in the low 16 bits and its suit above them. All of them get
      // hearts here.
      for (CardValue card : c.toBeat)
        last.LastPlayCards[last.LastPlayCount++] = ValueOf(card) + kHearts * 65536;
      // For cards of one value the type equals the count: a pair is type 2 with count 2.
      last.LastPlayType = last.LastPlayCount;
    }
    for (int slot : c.raised) Raise({slot});
    PlaySelectedCards(*client);

    msg::PlayCommand command;
    command.SeatBit = kOwnSeat;
    command.Count = static_cast<std::uint8_t>(c.cards.size());
    // Each case plays cards that count as one value, so the play type is again the number of
    // cards.
    command.PlayType = static_cast<std::uint8_t>(c.cards.size());
    for (std::size_t k = 0; k < c.flags.size(); ++k) command.Flags.at(k) = c.flags[k];
    for (std::size_t k = 0; k < c.cards.size(); ++k) {
      const SentCard& card = c.cards[k];
      command.Cards.at(k) = WireCard{card.Value, card.StandsFor, card.Suit, card.FlagByte};
    }
    NetMessage expected = command.Build();
    // The token is taken from the fixture's expected message, because the comparison below covers
    // the whole message, token included.
    expected.SetServerToken(Expected(kPlaySubCode).ServerToken());
    const std::vector<NetMessage> sent = Commands();
    // Asserted, not merely expected, since the next line indexes the first message.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], expected);

    // Frames stand on the cards that were sent standing for another value.
    const TrickTable& trick = client->Play.TrickCards;
    int frame = 0;
    // The played cards are found through trick[0], whose entries are picture item numbers. The
    // frame numbers run from 0 without gaps, whatever positions they mark.
    for (int position : c.framedPositions) {
      Image& box = Form().imgQvkuang0[frame++];
      EXPECT_TRUE(box.Visible) << "frame " << frame - 1;
      EXPECT_EQ(box.Left, Picture(trick[0][position]).Left);
      EXPECT_EQ(box.Top, Picture(trick[0][position]).Top);
    }
    // Goes on from the first unused frame. After the case with two frames comes one with a single
    // frame, so frame 1 has to be hidden again there.
    for (; frame < kHandSize; ++frame) EXPECT_FALSE(Form().imgQvkuang0[frame].Visible) << "frame " << frame;
  }
}

TEST_F(OwnPlayTest, ASentPlayBecomesThePlayToBeatAndLeavesTheRestOfTheHandInOrder) {
  Deal({Natural(14), Natural(12, kHearts), Natural(9, kSpades), Natural(9, kClubs), Natural(8), Natural(6),
        Natural(5), Natural(4), Natural(3)});
  OwnTurn();
  ToBeat({Natural(7), Natural(7, kHearts)});
  // Seat 3 holds nothing, so of the three face-down hands only its one must stay hidden after the
  // play.
  client->Play.custom[3].CardsHeld = 0;
  // Made visible beforehand so that the check below can tell hiding from never having been shown.
  Form().shanImage[1].Visible = true;
  // Slots 2 and 3 hold the two nines, which beat the pair of sevens.
  Raise({2, 3});
  PlaySelectedCards(*client);

  // The opponents' face-down hands, for those that still hold cards.
  EXPECT_TRUE(Form().duishouImage1.Visible);
  EXPECT_FALSE(Form().duishouImage3.Visible);
  EXPECT_TRUE(Form().duishouImage5.Visible);
  EXPECT_FALSE(Form().shanImage[1].Visible);

  const PlayState& play = client->Play;
  // The slots close up without a new sort: the 8 dealt to slot 4 moves to slot 2 and brings its
  // picture item 4 with it.
  EXPECT_EQ(HandCards(), (std::vector<CardValue>{Natural(14), Natural(12, kHearts), Natural(8), Natural(6),
                                                 Natural(5), Natural(4), Natural(3)}));
  // The remaining slots keep their pictures; the played ones are on the table.
  EXPECT_EQ(play.custom[0].Slots[2].PictureItem, 4);
  EXPECT_EQ(play.Last.LastPlayType, 2);
  EXPECT_EQ(play.Last.LastPlayCount, 2);
  EXPECT_EQ(play.Last.LastPlayCards[0], 9 + kSpades * 65536);
  EXPECT_EQ(play.Last.LastPlayCards[1], 9 + kClubs * 65536);
  // The trick row stores the picture items of the played cards, here 2 and 3 from their old slots,
  // with the number of cards in its count entry.
  EXPECT_EQ(play.TrickCards[0][0], 2);
  EXPECT_EQ(play.TrickCards[0][1], 3);
  EXPECT_EQ(play.TrickCards[0][kTrickCountEntry], 2);
  EXPECT_TRUE(play.OwnPlaySent);
  EXPECT_FALSE(play.MyTurn);
  EXPECT_FALSE(play.CanPlay);

  // The turn's clock is over and the bar put away.
  const ConnectionState& c = client->Connection;
  EXPECT_FALSE(c.Timers[kTurnTimerTask].On);
  // The countdown returns to the full turn length, ready for the next turn, rather than staying
  // where the clock stopped.
  EXPECT_EQ(c.CountdownSeconds, c.TurnSeconds);
  EXPECT_FALSE(Form().Number.Visible);
  EXPECT_FALSE(Form().Time_Img.Visible);
  for (int button = 0; button <= 2; ++button) {
    EXPECT_FALSE(Form().Operation[button].Visible);
    EXPECT_FALSE(Form().Operation[button].Enabled);
  }

  // The play in front of the own seat, at the other seats' card size, left
  // of the row anchor; the second card is spaced by item 0's width, still a
  // hand card's 90.
  const SeatRecord& own = play.custom[0];
  // Cards overlap with a step of 0.22 of item 0's width: 0.22 * 90 = 19.8. Two cards then span
  // 19.8 + 90 = 109.8, and half of that is the 54.9 the first card lies left of the anchor; the
  // second lies at -54.9 + 19.8 = -35.1.
  const double playShift[2] = {-54.9, -35.1};
  for (int k = 0; k < 2; ++k) {
    const Image& card = Picture(play.TrickCards[0][k]);
    EXPECT_TRUE(card.Visible);
    EXPECT_EQ(card.Top, own.CardRowTop);
    EXPECT_EQ(card.Width, 80);
    EXPECT_EQ(card.Height, 108);
    EXPECT_NEAR(card.Left, own.CardRowLeft + playShift[k], 1e-9);
  }
  // Seven cards left lie from 370 on.
  const double handLeft[7] = {370, 389.8, 409.6, 429.4, 449.2, 469, 488.8};
  ASSERT_EQ(own.CardsHeld, 7);
  for (int k = 0; k < own.CardsHeld; ++k) {
    EXPECT_NEAR(Picture(own.Slots[k].PictureItem).Left, handLeft[k], 1e-9) << k;
    EXPECT_EQ(Picture(own.Slots[k].PictureItem).Top, play.OwnHandTop);
  }
  EXPECT_EQ(Commands().size(), 1u);
}

// Item 0 serves as the measure for every row, so playing it changes the step of the cards still in
// hand: 0.22 * 80 = 17.6 instead of 19.8.
TEST_F(OwnPlayTest, ThePlayedPicturesSpaceByTheirOwnWidthOnceItemZeroIsPlayed) {
  Deal({Natural(14), Natural(12), Natural(5)});
  OwnTurn();
  FreeLead();
  Raise({0});
  PlaySelectedCards(*client);
  // Two cards left lie from 430, spaced by item 0's width: 80 now that it
  // shows the play.
  ASSERT_EQ(client->Play.custom[0].CardsHeld, 2);
  EXPECT_DOUBLE_EQ(Picture(client->Play.custom[0].Slots[0].PictureItem).Left, 430);
  EXPECT_DOUBLE_EQ(Picture(client->Play.custom[0].Slots[1].PictureItem).Left, 447.6);

  // The first play ended the own turn. Without setting it again the second play would be accepted
  // but not sent, and the hand would keep both cards.
  client->Play.MyTurn = true;
  ToBeat({Natural(11)});
  Raise({0});
  PlaySelectedCards(*client);
  ASSERT_EQ(client->Play.custom[0].CardsHeld, 1);
  EXPECT_DOUBLE_EQ(Picture(client->Play.custom[0].Slots[0].PictureItem).Left, 450);
}

class SmallScreenOwnPlayTest : public OwnHandFixture {
 protected:
  void SetUp() override {
    // The screen size has to be set before the base SetUp, which leaves the scale in the
    // connection state. A width of 800 gives 800 / 1024 = 0.78125.
    screen.Width = 800;
    screen.Height = 600;
    OwnHandFixture::SetUp();
  }
};

// On a scaled screen a play spaces its cards by item 0's already scaled
// width, scaled once more; the shown play likewise.
TEST_F(SmallScreenOwnPlayTest, ThePlayAndTheRestOfTheHandAreSpacedByTheScaledWidthScaledAgain) {
  const double s = 0.78125;
  // An exact comparison is sound here: 0.78125 is 25 / 32, which binary floating point holds
  // without rounding.
  ASSERT_EQ(client->Connection.ScaleX, s);
  Deal({Natural(14), Natural(12), Natural(11), Natural(9), Natural(9, kHearts), Natural(8), Natural(6),
        Natural(5), Natural(3)});
  OwnTurn();
  FreeLead();
  Raise({3, 4});
  PlaySelectedCards(*client);
  const SeatRecord& own = client->Play.custom[0];
  ASSERT_EQ(own.CardsHeld, 7);
  // Item 0 is not part of this play, so it keeps the hand card's width: 90 * 0.78125 = 70.3125.
  ASSERT_DOUBLE_EQ(Form().cardImage0[0].Width, 70.3125);
  // The row starts at 370 * 0.78125 = 289.0625. The step is 0.22 * 70.3125 * 0.78125 =
  // 12.0849609375, so the scale enters it twice.
  const double handLeft[7] = {289.0625,     301.1474609375, 313.232421875, 325.3173828125,
                              337.40234375, 349.4873046875, 361.572265625};
  for (int k = 0; k < 7; ++k) {
    EXPECT_NEAR(Picture(own.Slots[k].PictureItem).Left, handLeft[k], 1e-9) << k;
  }
  const TrickTable& trick = client->Play.TrickCards;
  // The first shift is scaled once, 54.9 * 0.78125 = 42.890625, while the distance to the second
  // card is the twice scaled step of 12.0849609375.
  const double playShift[2] = {-42.890625, -30.8056640625};
  for (int k = 0; k < 2; ++k) {
    const Image& card = Picture(trick[0][k]);
    EXPECT_NEAR(card.Left, own.CardRowLeft + playShift[k], 1e-9) << k;
    EXPECT_DOUBLE_EQ(card.Width, 62.5);
    EXPECT_DOUBLE_EQ(card.Height, 84.375);
  }
}

// The place is taken from the running count of finished players: the first to empty a hand gets
// place 1 and the count becomes 1.
TEST_F(OwnPlayTest, PlayingTheLastCardsRecordsTheFinishingPlace) {
  Deal({Natural(13), Natural(13, kHearts)});
  OwnTurn();
  FreeLead();
  Raise({0, 1});
  PlaySelectedCards(*client);
  EXPECT_EQ(client->Play.custom[0].CardsHeld, 0);
  EXPECT_EQ(client->Play.custom[0].FinishingPlace, 1);
  EXPECT_EQ(client->Play.FinishCount, 1);
}

TEST_F(OwnPlayTest, AnAcceptedPlayOutsideTheOwnTurnEndsTheClockButSendsNothing) {
  Deal({Natural(13), Natural(9), Natural(4)});
  OwnTurn();
  // Only MyTurn is cleared; the clock and the buttons stay as OwnTurn left them, so the checks can
  // see the play put them away even though no command goes out and the card stays raised.
  client->Play.MyTurn = false;
  FreeLead();
  Raise({1});
  PlaySelectedCards(*client);
  EXPECT_FALSE(client->Play.CanPlay);
  EXPECT_FALSE(client->Connection.Timers[kTurnTimerTask].On);
  EXPECT_FALSE(Form().Operation[0].Visible);
  EXPECT_FALSE(client->Play.OwnPlaySent);
  EXPECT_EQ(client->Play.custom[0].CardsHeld, 3);
  EXPECT_EQ(RaisedItems(), std::vector<int>{1});
  EXPECT_TRUE(Commands().empty());
}

// The notice form does not even exist afterwards, which shows that an empty selection is left
// before the refusal path is reached.
TEST_F(OwnPlayTest, NothingRaisedIsNoPlayAndNoNotice) {
  Deal({Natural(13), Natural(9)});
  OwnTurn();
  FreeLead();
  PlaySelectedCards(*client);
  EXPECT_EQ(client->AppForms.Find<ChuPai>(), nullptr);
  EXPECT_TRUE(client->Play.MyTurn);
  EXPECT_TRUE(client->Connection.Timers[kTurnTimerTask].On);
  EXPECT_TRUE(Commands().empty());
}

struct RefusalCase {
  const char* what;
  std::vector<int> raised;  // slots of the hand below
  // Type, count and values are set separately so that they can disagree, as in the case with a
  // count of 200 and only two values. The first case leaves them at 0, so there is nothing to
  // beat.
  std::int16_t toBeatType;
  std::int16_t toBeatCount;
  std::vector<std::uint8_t> toBeatValues;
};

// The wild 15 in slot 0 makes a triple with the two nines, higher than the pair of fives but
// refused because the number of cards differs.
TEST_F(OwnPlayTest, ARefusedSelectionShowsTheNoticeAndLeavesTheTurnAsItWas) {
  const RefusalCase cases[] = {
      {"two natural cards of different values", {2, 3}, 0, 0, {}},
      {"a pair against a pair of the same value", {1, 2}, 2, 2, {9, 9}},
      {"a triple against a pair", {0, 1, 2}, 2, 2, {5, 5}},
      {"a single that does not beat", {4}, 1, 1, {12}},
      // A play to beat whose count is more than a play can hold is not read
      // past its nine cards: nothing beats it.
      {"a play to beat claiming 200 cards", {1, 2}, 2, 200, {5, 5}},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    NewHand();
    Deal({Wild(15), Natural(9, kSpades), Natural(9, kHearts), Natural(8), Natural(7)});
    // The turn starts with 12 seconds, so the check below can tell an untouched countdown from one
    // that was set anew.
    OwnTurn(12);
    LastPlay& last = client->Play.Last;
    last = LastPlay{};
    last.LastPlayType = c.toBeatType;
    last.LastPlayCount = c.toBeatCount;
    // Runs over the listed values, not over toBeatCount, which may be far larger than the array.
    for (std::size_t k = 0; k < c.toBeatValues.size(); ++k) last.LastPlayCards[k] = c.toBeatValues[k] + 65536;
    for (int slot : c.raised) Raise({slot});
    const std::vector<CardValue> before = HandCards();
    const std::vector<int> raisedBefore = RaisedItems();

    PlaySelectedCards(*client);

    ChuPai* notice = client->AppForms.Find<ChuPai>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->Visible);
    EXPECT_EQ(HandCards(), before);
    EXPECT_EQ(RaisedItems(), raisedBefore);
    const PlayState& play = client->Play;
    EXPECT_TRUE(play.MyTurn);
    EXPECT_TRUE(play.CanPlay);
    EXPECT_FALSE(play.OwnPlaySent);
    EXPECT_EQ(play.Last.LastPlayType, c.toBeatType);
    EXPECT_TRUE(client->Connection.Timers[kTurnTimerTask].On);
    EXPECT_EQ(client->Connection.CountdownSeconds, 12);
    EXPECT_TRUE(Form().Number.Visible);
    EXPECT_TRUE(Form().Operation[0].Visible);
    EXPECT_TRUE(Form().Operation[0].Enabled);
    EXPECT_TRUE(Commands().empty());
  }
}

TEST_F(OwnPlayTest, TheNoticeCentresOverTheTableOnItsFirstShowingOnly) {
  // The table is moved away from the origin, so a notice centred on the screen or at 0 would not
  // pass.
  Form().Left = 3000;
  Form().Top = 1500;
  ShowInvalidPlayNotice(*client);
  ChuPai& notice = *client->AppForms.Find<ChuPai>();
  EXPECT_EQ(notice.Caption, "出牌非法");
  EXPECT_EQ(notice.Label2.Caption, "不符合规则！");
  EXPECT_TRUE(notice.Label1.Caption.empty());
  // The window takes its size from the picture at 15 units a pixel: 178 * 15 = 2670 and 63 * 15 =
  // 945.
  EXPECT_EQ(notice.Width, 2670);
  EXPECT_EQ(notice.Height, 945);
  ASSERT_TRUE(notice.Picture.Get());
  EXPECT_EQ(notice.Picture->Width, 178);
  EXPECT_EQ(notice.Picture->Height, 63);
  EXPECT_TRUE(notice.TopMost);
  EXPECT_DOUBLE_EQ(notice.Left, 3000 + (Form().Width - 2670) / 2);
  EXPECT_DOUBLE_EQ(notice.Top, 1500 + (Form().Height - 945) / 2);

  // The corner label closes it; showing it again does not move it.
  notice.Left = 100;
  notice.Label1.Click();
  EXPECT_FALSE(notice.Visible);
  ShowInvalidPlayNotice(*client);
  EXPECT_TRUE(notice.Visible);
  EXPECT_EQ(notice.Left, 100);

  // Unloaded, it is made afresh and centred again.
  client->AppForms.Unload<ChuPai>();
  ShowInvalidPlayNotice(*client);
  // Looked up again because the reference above belongs to the form that was unloaded.
  EXPECT_DOUBLE_EQ(client->AppForms.Find<ChuPai>()->Left, 3000 + (Form().Width - 2670) / 2);
}

TEST_F(OwnPlayTest, AnAcceptedPlayHidesTheNoticeOfAnEarlierRefusal) {
  Deal({Natural(13), Natural(9), Natural(4)});
  OwnTurn();
  FreeLead();
  Raise({0, 1});
  PlaySelectedCards(*client);
  ASSERT_TRUE(client->AppForms.Find<ChuPai>()->Visible);
  // Lowering the 13 by hand leaves only the 9 raised, which turns the refused pair of unlike cards
  // into a legal single.
  Picture(0).Top = client->Play.OwnHandTop;
  PlaySelectedCards(*client);
  EXPECT_FALSE(client->AppForms.Find<ChuPai>()->Visible);
  EXPECT_EQ(Commands().size(), 1u);
}

}  // namespace
}  // namespace kelmar
