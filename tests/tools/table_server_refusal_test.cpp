/*
 * Checks which plays and passes are refused, and that a refusal leaves the hand as it was. Most
 * tests use HandPlay directly with the fixed hands from FollowHands, where seat 0 leads and seat 1
 * follows; they also cover who leads after a trick. The last one goes through TableCore with
 * client messages and checks the turn message that answers a refused and an accepted play.
 */
#include <gtest/gtest.h>

#include "table-server/hand_play.h"
#include "table_client_script.h"

namespace kelmar {
namespace {

CardValue N(std::uint8_t value, std::uint8_t suit) { return MakeCardValue(value, suit); }
// The last argument marks the card as wild, which lets it stand in for another value.
CardValue W(std::uint8_t value, std::uint8_t suit) { return MakeCardValue(value, suit, 0, 0, 1); }

// Seat 0 has led the nine of clubs; seat 1 is to follow.
SeatHands FollowHands() {
  // Each seat gets nine cards, the number the size checks below count from. Seats 2 to 5 all hold
  // the same spades from 3 to 11, so this is not a real deal, and the nine of clubs is still in
  // seat 0's hand until a test plays it.
  SeatHands hands;
  hands[0] = {N(9, kClubs),    N(4, kDiamonds), N(4, kClubs),    N(5, kDiamonds), N(5, kClubs),
              N(6, kDiamonds), N(6, kClubs),    N(3, kDiamonds), N(3, kClubs)};
  hands[1] = {N(8, kDiamonds),    N(9, kHearts),    N(10, kSpades),   N(7, kClubs),    N(7, kHearts),
              W(kTwo, kDiamonds), N(13, kDiamonds), N(12, kDiamonds), N(11, kDiamonds)};
  for (int s = 2; s < kSeatCount; ++s) {
    for (std::uint8_t v = 3; v < 12; ++v) hands[s].push_back(N(v, kSpades));
  }
  return hands;
}

// One attempt made after seat 0's lead, with the answer it should get. Seat may be a seat that is
// not on turn.
struct RefusalCase {
  const char* Name;
  int Seat;
  std::vector<CardValue> Cards;  // empty with Pass
  bool Pass;
  PlayRefusal Expected;
};

TEST(TableServerRefusal, APlayTheRulesOrTheHandDoNotAllowChangesNothing) {
  // The nine of clubs is on the table. An equal value does not beat it whatever its suit, so the
  // nine of hearts is refused, while the ten and the wild two go through.
  const RefusalCase cases[] = {
      {"a card not held", 1, {N(12, kSpades)}, false, PlayRefusal::NotHeld},
      {"one card twice", 1, {N(10, kSpades), N(10, kSpades)}, false, PlayRefusal::NotHeld},
      {"a lower single", 1, {N(8, kDiamonds)}, false, PlayRefusal::DoesNotBeat},
      {"an equal single", 1, {N(9, kHearts)}, false, PlayRefusal::DoesNotBeat},
      {"a pair on a single", 1, {N(7, kClubs), N(7, kHearts)}, false, PlayRefusal::DoesNotBeat},
      {"two values", 1, {N(7, kClubs), N(8, kDiamonds)}, false, PlayRefusal::NotAPlay},
      {"no cards", 1, {}, false, PlayRefusal::BadCount},
      {"out of turn", 2, {N(11, kSpades)}, false, PlayRefusal::NotYourTurn},
      {"a pass out of turn", 3, {}, true, PlayRefusal::NotYourTurn},
      {"a higher single", 1, {N(10, kSpades)}, false, PlayRefusal::None},
      {"a wild two", 1, {W(kTwo, kDiamonds)}, false, PlayRefusal::None},
      {"a pass", 1, {}, true, PlayRefusal::None},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Every case starts from a fresh hand, so an accepted play cannot affect the next case.
    HandPlay hand(FollowHands(), 0);
    int type = 0;
    ASSERT_EQ(hand.Play(0, {N(9, kClubs)}, type), PlayRefusal::None);
    ASSERT_EQ(hand.TurnSeat(), 1);
    // A copy taken before the attempt, to compare with the state after a refusal.
    const LastPlay before = hand.ToBeat();
    const PlayRefusal refusal = c.Pass ? hand.Pass(c.Seat) : hand.Play(c.Seat, c.Cards, type);
    EXPECT_EQ(refusal, c.Expected) << RefusalText(refusal);
    if (c.Expected != PlayRefusal::None) {
      EXPECT_EQ(hand.TurnSeat(), 1);
      EXPECT_EQ(hand.Hand(1).size(), 9u);
      // For the out-of-turn cases this is another hand than seat 1's, and it must keep its nine
      // cards too.
      EXPECT_EQ(hand.Hand(c.Seat).size(), 9u);
      EXPECT_EQ(hand.ToBeat().LastPlayCards, before.LastPlayCards);
      EXPECT_EQ(hand.TrickState(), kTrickFollow);
    } else {
      EXPECT_EQ(hand.TurnSeat(), 2);
      // A pass uses up the turn but no card; a single leaves 9 - 1 = 8.
      EXPECT_EQ(hand.Hand(1).size(), c.Pass ? 9u : 8u);
    }
  }
}

TEST(TableServerRefusal, AFreeLeadMustBePlayed) {
  HandPlay hand(FollowHands(), 0);
  // A leader has nothing to pass on. The refusal leaves the lead with seat 0, so the same hand
  // serves for the next attempt.
  EXPECT_EQ(hand.Pass(0), PlayRefusal::MustLead);
  int type = 0;
  EXPECT_EQ(hand.Play(0, {N(4, kDiamonds), N(5, kDiamonds)}, type), PlayRefusal::NotAPlay);
  // A wild card stands in for the missing third four.
  SeatHands hands = FollowHands();
  // Replaces the nine of clubs, so seat 0 holds two fours and the joker, which together count as
  // three of a kind, type 3.
  hands[0][0] = W(kSmallJoker, 0);
  HandPlay withJoker(hands, 0);
  EXPECT_EQ(withJoker.Play(0, {N(4, kDiamonds), N(4, kClubs), W(kSmallJoker, 0)}, type), PlayRefusal::None);
  EXPECT_EQ(type, 3);
  EXPECT_EQ(withJoker.TurnSeat(), 1);
}

TEST(TableServerRefusal, ATrickWonGoesBackToItsWinnerOrOnWhenTheWinnerIsOut) {
  SeatHands hands = FollowHands();
  // With a single card, seat 3 is out as soon as it plays, and it takes first place.
  hands[3] = {N(14, kHearts)};  // seat 3 plays out with its ace
  HandPlay hand(hands, 0);
  int type = 0;
  ASSERT_EQ(hand.Play(0, {N(9, kClubs)}, type), PlayRefusal::None);
  ASSERT_EQ(hand.Pass(1), PlayRefusal::None);
  ASSERT_EQ(hand.Pass(2), PlayRefusal::None);
  ASSERT_EQ(hand.Play(3, {N(14, kHearts)}, type), PlayRefusal::None);
  EXPECT_EQ(hand.Place(3), 1);
  // The trick stays open until the five other seats have passed. Seat 2 comes last, and its pass
  // closes it.
  for (int s : {4, 5, 0, 1}) ASSERT_EQ(hand.Pass(s), PlayRefusal::None) << s;
  // Seat 2 is the first after seat 3 with cards; seat 3 took the trick.
  ASSERT_EQ(hand.Pass(2), PlayRefusal::None);
  EXPECT_EQ(hand.TrickState(), kTrickLeadOn);
  // Seat 3 has no cards left to lead with, so the lead moves on to seat 4, the next one round.
  // Type 0 below means there is nothing to beat.
  EXPECT_EQ(hand.TurnSeat(), 4);
  EXPECT_EQ(hand.ToBeat().LastPlayType, 0);

  // The other outcome: the winner still holds cards, so after five passes the lead returns to seat
  // 0.
  HandPlay back(FollowHands(), 0);
  ASSERT_EQ(back.Play(0, {N(9, kClubs)}, type), PlayRefusal::None);
  for (int s = 1; s < 6; ++s) ASSERT_EQ(back.Pass(s), PlayRefusal::None);
  EXPECT_EQ(back.TrickState(), kTrickLead);
  EXPECT_EQ(back.TurnSeat(), 0);
}

TEST(TableServerRefusal, TheClientsPlayOfACardNotHeldIsRefusedAndItsTurnRepeated) {
  TableConfig config;
  config.Seed = 5;
  TableCore core(config);
  core.Receive(test::ClientLogin("ann", "t"));
  core.Receive(test::ClientCommand(16, 1, 1));
  core.TakeOutbox();
  ASSERT_EQ(core.Hand()->TurnSeat(), 0);

  // Taken from seat 1's hand, so the client names a card that it was not dealt. The seed keeps the
  // deal the same on every run.
  const CardValue notHeld = core.Hand()->Hand(1).front();
  core.Receive(test::ClientPlay(1, {notHeld}));
  EXPECT_EQ(core.LastRefusal(), PlayRefusal::NotHeld);
  std::vector<NetMessage> out = core.TakeOutbox();
  // The refusal is answered by one turn message that names seat 0 both as the actor and as next,
  // with no cards played.
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].Code(), 6);
  const msg::Turn again = msg::Turn::Parse(out[0]);
  EXPECT_EQ(again.ActorSeatBit, 1);
  EXPECT_EQ(again.NextSeatBit, 1) << "the client's turn again";
  EXPECT_EQ(again.TrickState, kTrickLead);
  EXPECT_EQ(again.PlayedCount, 0);
  EXPECT_EQ(core.Hand()->Hand(0).size(), 9u);
  EXPECT_EQ(core.Hand()->Hand(1).size(), 9u);

  const CardValue held = core.Hand()->Hand(0).back();
  core.Receive(test::ClientPlay(1, {held}));
  EXPECT_EQ(core.LastRefusal(), PlayRefusal::None);
  out = core.TakeOutbox();
  // Only the client's own play is sent here; the bot in seat 1 has not moved yet.
  ASSERT_EQ(out.size(), 1u);
  const msg::Turn turn = msg::Turn::Parse(out[0]);
  EXPECT_EQ(turn.ActorSeatBit, 1);
  EXPECT_EQ(turn.NextSeatBit, 2);
  EXPECT_EQ(turn.TrickState, kTrickFollow);
  EXPECT_EQ(turn.PlayedCount, 1);
  EXPECT_EQ(turn.PlayType, 1);
  // The card on the wire is converted back first, and the two are then compared by deck identity.
  EXPECT_EQ(DeckIdentity(CardFromWire(turn.Cards[0])), DeckIdentity(held));
  EXPECT_EQ(core.Hand()->Hand(0).size(), 8u);
}

}  // namespace
}  // namespace kelmar
