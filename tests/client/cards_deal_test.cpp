/*
 * Deals hands to a logged-in client and checks the whole table afterwards: controls, play state,
 * connection flags, timers, sound, and messages to the lobby and the server. The tests first dirty
 * the state a deal must reset, then call Deal, which hands a built message straight to HandleDeal,
 * and read the results from the form and the client. MixedHand arrives unsorted, so the layout
 * test also covers the sort that a deal performs. Tests that loop over cases keep one client
 * throughout and must restore their starting state on each pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards_fixture.h"
#include "platform/forms/constants.h"
#include "play/card_pictures.h"

namespace kelmar {
namespace {

// MixedHand in hand order, with the picture each card shows on the large and
// the small screen.
struct Expected {
  CardValue Card;
  int LargeId;
  int SmallId;
};
// For plain cards the large id is 16 x suit index + value, with diamonds, clubs, hearts and spades
// counted from 0: the king of hearts is 16 x 2 + 13 = 45. The high three of hearts shows 35, the
// same face as a plain three (32 + 3), although it sorts above the two.
const Expected kSorted[] = {
    {MakeCardValue(kBigJoker, kDiamonds), 17, 354},
    {MakeCardValue(kHighThree, kHearts), 35, 329},
    {MakeCardValue(kTwo, kDiamonds), 15, 302},
    {MakeCardValue(kAce, kSpades), 62, 340},
    {MakeCardValue(13, kHearts), 45, 339},
    {MakeCardValue(9, kDiamonds), 9, 309},
    {MakeCardValue(5, kSpades), 53, 344},
    {MakeCardValue(5, kClubs), 21, 318},
    {MakeCardValue(3, kClubs), 19, 316},
};

// One screen size with the layout expected on it. Name becomes part of the test's name, so it must
// be unique and hold letters, digits or underscores.
struct Screen {
  const char* Name;
  int Width;
  int Height;
  bool Small;
  double FirstLeft;
  double Spacing;
  int HandTop;
};

class DealLayoutTest : public CardsFixture, public testing::WithParamInterface<Screen> {
 protected:
  // Replaces the base SetUp instead of extending it, because that one would already start the
  // client on a 1024 x 768 screen.
  void SetUp() override { Seat(GetParam().Width, GetParam().Height); }
};

TEST_P(DealLayoutTest, OwnCardsFaceUpInHandOrderAndEveryOtherSeatFaceDown) {
  const Screen& s = GetParam();
  Deal(MixedHand(), 12345);
  const PlayState& play = client->Play;
  const SeatRecord& own = play.custom[0];
  // Fatal on purpose: the loop below indexes slots and pictures by this count.
  ASSERT_EQ(own.CardsHeld, 9);
  EXPECT_EQ(play.OwnHandTop, s.HandTop);
  for (int slot = 0; slot < 9; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(own.Slots[slot].Value, kSorted[slot].Card);
    // Codes moved between slots, pictures did not: slot j keeps item j.
    ASSERT_EQ(own.Slots[slot].PictureItem, slot);
    const Image& card = Form().cardImage0[slot];
    // The screen size picks the picture set as well as the scale, so each card has two ids.
    EXPECT_EQ(ShownId(card), s.Small ? kSorted[slot].SmallId : kSorted[slot].LargeId);
    EXPECT_TRUE(card.Visible);
    EXPECT_TRUE(card.Stretch);
    // Slot 8 lands at 360 + 19.8 x 8 = 518.4 on the large screen and at about 413.09 on the small
    // one. Left is fractional, hence the tolerance.
    EXPECT_NEAR(card.Left, s.FirstLeft + s.Spacing * slot, 0.01);
    EXPECT_EQ(card.Top, s.HandTop);
  }
  // The message names only the own seat and its cards, yet the other five seats must also start
  // with nine cards linked to items 0 to 8.
  for (int seat = 1; seat < kSeatCount; ++seat) {
    SCOPED_TRACE(seat);
    EXPECT_EQ(play.custom[seat].CardsHeld, 9);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(play.custom[seat].Slots[k].PictureItem, k);
    const Image& hand = Form().shanImage[seat];
    EXPECT_EQ(ShownId(hand), kCardBackCode);
    EXPECT_FALSE(hand.Stretch);
    // Partners show their hand picture, opponents their face-down hand.
    EXPECT_EQ(hand.Visible, seat == 2 || seat == 4);
  }
  for (const Image* faceDown : {&Form().duishouImage1, &Form().duishouImage3, &Form().duishouImage5}) {
    EXPECT_EQ(ShownId(*faceDown), kCardBackCode);
    EXPECT_TRUE(faceDown->Visible);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, DealLayoutTest,
                         testing::Values(Screen{"Large", 1024, 768, false, 360, 19.8, 565},
                                         // (360 + 0.3 x 90 x 0.78125 x j) x 0.78125
                                         Screen{"Small", 800, 600, true, 281.25, 16.4794921875, 441}),
                         [](const testing::TestParamInfo<Screen>& info) { return info.param.Name; });

// Each flag, timer and button touched here is set to the opposite of what the deal must leave, so
// that an expectation cannot hold merely because of a default.
TEST_F(CardsFixture, DealStartsTheHandAndStopsTheCountdowns) {
  Form().OK[3].Visible = true;
  Form().Operation[4].Visible = true;
  Form().Operation[4].Enabled = true;
  client->Connection.Timers[kReadyTimerTask] = SoftTimer{true, 7};
  client->Connection.Timers[kTurnTimerTask] = SoftTimer{true, 7};
  client->Connection.HandOver = true;
  client->Connection.RoundFinishedByStatus = true;
  client->Play.MustLead = true;
  client->Play.CanPlay = true;

  // 0x3039 is 12345, the number expected in GameNumber below. Its two bytes differ, so swapped
  // bytes would show.
  Deal(MixedHand(), 0x3039);

  const ConnectionState& c = client->Connection;
  const PlayState& play = client->Play;
  EXPECT_EQ(play.GameNumber, 12345);
  EXPECT_TRUE(play.HandInProgress);
  EXPECT_TRUE(play.SortArmed);
  EXPECT_TRUE(play.LastTrickAllowed);
  EXPECT_FALSE(play.MustLead);
  EXPECT_FALSE(play.CanPlay);
  EXPECT_TRUE(c.GameStarted);
  EXPECT_FALSE(c.HandOver);
  EXPECT_FALSE(c.RoundFinishedByStatus);
  EXPECT_EQ(c.InGame, 1);
  EXPECT_TRUE(c.StatusIntroPending);
  EXPECT_TRUE(client->Table.ToolbarState[2]);
  EXPECT_FALSE(Form().TimerKeepAlive.Enabled);
  EXPECT_FALSE(c.Timers[kReadyTimerTask].On);
  // The counter must return from 7 to 0 as well, or the next countdown could start with ticks
  // already counted.
  EXPECT_EQ(c.Timers[kReadyTimerTask].Counter, 0);
  EXPECT_FALSE(c.Timers[kTurnTimerTask].On);
  EXPECT_FALSE(Form().OK[3].Visible);
  for (int button = 3; button <= 5; ++button) {
    EXPECT_FALSE(Form().Operation[button].Visible);
    EXPECT_FALSE(Form().Operation[button].Enabled);
  }
  for (int mark = 0; mark <= 1; ++mark) {
    EXPECT_TRUE(Form().shou[mark].Visible);
    EXPECT_EQ(ShownId(Form().shou[mark]), 1);
  }
  // Compares the complete list, so a second message to the lobby during the deal would fail the
  // test too.
  EXPECT_EQ(ToLobby(), std::vector<std::uint32_t>{LobbyMsgHandStart});
  const TableState& t = client->Table;
  EXPECT_EQ(t.SoundPath, client->Connection.ProgramFolder + "/../common/voices/sys010.wav");
  EXPECT_EQ(sound.LastStarted(), t.SoundPath);
  EXPECT_FALSE(sound.Latest(kSoundFileChannel).Looped);
  EXPECT_EQ(sound.Latest(kSoundFileChannel).Volume, 0);
}

TEST_F(CardsFixture, DealClearsWhatTheLastHandLeftOnTheTable) {
  // The first deal puts a hand in progress, so the second one meets a table in use.
  Deal(MixedHand());
  PlayState& play = client->Play;
  // A trick row lists the picture items of a seat's play and keeps their number in its last entry:
  // items 0 and 1, count 2.
  play.TrickCards[3] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 2};
  play.PlayedCardCount[3] = 2;
  play.FinishCount = 2;
  Form().cardImage3[1].Visible = true;
  Form().imgQvkuang3[1].Visible = true;
  Form().imgGuo[4].Visible = true;
  Form().MC_img[2].Visible = true;
  Form().Time_Img.Visible = true;
  Form().Operation[0].Visible = true;

  Deal(MixedHand());

  EXPECT_EQ(play.TrickCards, TrickTable{});
  EXPECT_EQ(play.PlayedCardCount[3], 0);
  EXPECT_EQ(play.FinishCount, 0);
  for (const Control* hidden :
       std::initializer_list<const Control*>{&Form().cardImage3[1], &Form().imgQvkuang3[1], &Form().imgGuo[4],
                                             &Form().MC_img[2], &Form().Time_Img, &Form().Operation[0]}) {
    EXPECT_FALSE(hidden->Visible) << hidden->Name << " " << hidden->Index;
  }
  // Nine and not eighteen: a deal sets the counts anew and does not add to those of the hand
  // before.
  EXPECT_EQ(play.custom[0].CardsHeld, 9);
  EXPECT_EQ(play.custom[4].CardsHeld, 9);
}

TEST_F(CardsFixture, DealSendsTheParkedPropCommandsWhoseBufferIsNoLongerArmed) {
  struct Case {
    bool Armed1;
    std::uint8_t Code1;
    bool Armed2;
    std::uint8_t Code2;
    std::vector<std::uint8_t> SentTags;  // byte 20 of each sent prop command
    bool StillArmed1;
  };
  // The deal disarms the second buffer before it would look at it again.
  const Case cases[] = {
      {false, 45, false, 45, {1, 2}, false},
      {true, 45, false, 45, {2}, true},
      {false, 0, true, 45, {}, false},
      {true, 0, true, 0, {}, true},
  };
  // The cases share one client, so both buffers, both flags and the list of sent messages are
  // reset before each deal. A command goes out when its flag is off and its code is not 0: with
  // both flags off and code 45 in both, tags 1 and 2 are sent in that order.
  for (const Case& k : cases) {
    ConnectionState& c = client->Connection;
    c.HeldPropArmed1 = k.Armed1;
    c.HeldPropArmed2 = k.Armed2;
    c.HeldPropCommand[0].Clear();
    c.HeldPropCommand[1].Clear();
    c.HeldPropCommand[0].SetCode(k.Code1);
    c.HeldPropCommand[0].SetU8(20, 1);
    c.HeldPropCommand[1].SetCode(k.Code2);
    c.HeldPropCommand[1].SetU8(20, 2);
    socket.ClearSent();
    Deal(MixedHand());
    // Runs the loop for four ticks before reading the sent messages, so that a command leaving on
    // a later tick is still counted.
    loop.Advance(4 * kTickMs);

    std::vector<std::uint8_t> tags;
    for (const NetMessage& m : Sent()) {
      if (m.Code() == kPropCommand) tags.push_back(m.U8(20));
    }
    EXPECT_EQ(tags, k.SentTags) << k.Armed1 << int{k.Code1} << k.Armed2 << int{k.Code2};
    EXPECT_EQ(c.HeldPropArmed1, k.StillArmed1);
    EXPECT_FALSE(c.HeldPropArmed2);
    // A sent buffer is emptied; a waiting one keeps its command.
    EXPECT_EQ(c.HeldPropCommand[0].Code(), k.Armed1 ? k.Code1 : 0);
  }
}

// When the table comes back, the last system command to the lobby minimizes it, so the two windows
// swap places. With AutoPlayMinimized set, neither window may be touched.
TEST_F(CardsFixture, DealBringsAMinimizedTableBackUnlessAutoPlayHidIt) {
  for (bool autoPlayMinimized : {false, true}) {
    Form().WindowState = kWindowMinimized;
    client->Connection.AutoPlayMinimized = autoPlayMinimized;
    windows.Delivered.clear();
    Deal(MixedHand());
    EXPECT_EQ(Form().WindowState, autoPlayMinimized ? kWindowMinimized : kWindowNormal);
    if (autoPlayMinimized) {
      EXPECT_TRUE(SysCommandsToLobby().empty());
    } else {
      EXPECT_EQ(SysCommandsToLobby().back(), SC_MINIMIZE);
    }
  }
}

// Cards no deck holds: a joker of another suit, values below the three, and
// value bytes past the jokers, which the plain code rule would turn into
// another card's face (20 of diamonds: the four of clubs) or past the 64
// pictures (50 of spades: 98).
TEST_F(CardsFixture, ImpossibleCardsInADealAreRefusedAndTheDealGoesOn) {
  const CardValue impossible[] = {MakeCardValue(kSmallJoker, kClubs), MakeCardValue(0, kDiamonds),
                                  MakeCardValue(2, kClubs),           MakeCardValue(20, kDiamonds),
                                  MakeCardValue(50, kSpades),         MakeCardValue(255, kSpades)};
  for (CardValue bad : impossible) {
    SCOPED_TRACE(ValueOf(bad));
    Form().WindowState = kWindowNormal;
    // Empties the pictures so that a face left by the previous case cannot pass for one drawn by
    // this deal.
    for (int item = 0; item < 9; ++item) Form().cardImage0[item].Picture = nullptr;
    windows.Delivered.clear();
    std::vector<CardValue> hand = MixedHand();
    // Takes the place of the ace of spades. The hand is still nine cards long, and the refused
    // card keeps its slot and counts as held.
    hand[4] = bad;
    Deal(hand);

    const SeatRecord& own = client->Play.custom[0];
    ASSERT_EQ(own.CardsHeld, 9);
    // A lower bound, since the test does not fix how often a deal tries to draw the refused card.
    EXPECT_GE(LobbyRestores(), 1);
    EXPECT_EQ(Form().WindowState, kWindowMinimized);
    for (int slot = 0; slot < 9; ++slot) {
      // Looks the picture up through the slot, because the bad card's place after sorting depends
      // on its value.
      const Image& card = Form().cardImage0[own.Slots[slot].PictureItem];
      EXPECT_TRUE(card.Visible);
      if (own.Slots[slot].Value == bad) {
        // The item keeps what it showed before, never the face of the
        // plain rule's code.
        EXPECT_NE(ShownId(card), 16 * SeatFromBit(SuitBitOf(bad)) + ValueOf(bad));
      } else {
        EXPECT_EQ(ShownId(card), CardPictureCode(own.Slots[slot].Value));
      }
    }
  }
}

}  // namespace
}  // namespace kelmar
