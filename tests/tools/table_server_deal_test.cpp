/*
 * Checks dealing at two levels: the deck functions by themselves, then the deal message and hands
 * of a table core. Cards are mostly compared as sets of deck identities, so the order within a
 * hand does not matter. With a core, login has to come first and then the ready command with the
 * client's own seat bit; the deal message, code 1, is then picked out of the outbox.
 */
#include <gtest/gtest.h>

#include <set>

#include "table-server/deck.h"
#include "table-server/table_core.h"
#include "table_client_script.h"

namespace kelmar {
namespace {

// A repeated card collapses into one entry, so a set smaller than the input reveals a duplicate.
std::set<CardValue> Identities(const std::vector<CardValue>& cards) {
  std::set<CardValue> set;
  for (CardValue card : cards) set.insert(DeckIdentity(card));
  return set;
}

TEST(TableServerDeal, EverySeedDealsTheWholeDeckNineToASeat) {
  const Deck ordered = OrderedDeck();
  const std::set<CardValue> deck = Identities({ordered.begin(), ordered.end()});
  ASSERT_EQ(deck.size(), 54u);
  for (std::uint32_t seed : {0u, 1u, 2u, 12345u, 0xFFFFFFFFu}) {
    std::mt19937 engine(seed);
    // Each seed starts from a fresh ordered deck, so its result does not depend on the seeds
    // before it.
    Deck shuffled = OrderedDeck();
    ShuffleDeck(shuffled, engine);
    const SeatHands hands = DealHands(shuffled);
    std::vector<CardValue> all;
    for (const auto& hand : hands) {
      EXPECT_EQ(hand.size(), 9u) << "seed " << seed;
      all.insert(all.end(), hand.begin(), hand.end());
    }
    // With nine cards in each hand, matching all 54 identities also means that there are six hands
    // and no card is dealt twice.
    EXPECT_EQ(Identities(all), deck) << "seed " << seed;
  }
}

TEST(TableServerDeal, OnlyTwosAndJokersAreWild) {
  for (CardValue card : OrderedDeck()) {
    // The comparison with kSmallJoker takes in the values from the small joker upwards.
    const bool wildValue = ValueOf(card) == kTwo || ValueOf(card) >= kSmallJoker;
    EXPECT_EQ(WildNibbleOf(card), wildValue ? 1 : 0) << std::hex << card;
    EXPECT_EQ(StandsForOf(card), 0);
    EXPECT_NE(ValueOf(card), kHighThree);
  }
}

TEST(TableServerDeal, ASeedRepeatsItsDealsAndAnotherSeedDoesNot) {
  // Each call builds a new core, so nothing but the seed can carry over. If no deal was sent,
  // at(0) throws and the test fails.
  auto firstDeal = [](std::uint32_t seed) {
    TableConfig config;
    config.Seed = seed;
    TableCore core(config);
    core.Receive(test::ClientLogin("ann", "secret"));
    core.Receive(test::ClientCommand(16, 1, 1));
    return test::OfCode(core.TakeOutbox(), 1).at(0);
  };
  EXPECT_EQ(firstDeal(77), firstDeal(77));
  EXPECT_NE(test::DealtCards(firstDeal(77)), test::DealtCards(firstDeal(78)));
}

TEST(TableServerDeal, TheClientGetsItsOwnNineCardsAndTheSeatsShareTheDeck) {
  for (int seat : {0, 4}) {
    TableConfig config;
    config.ClientSeat = seat;
    config.Seed = 9;
    TableCore core(config);
    core.Receive(test::ClientLogin("ann", "secret"));
    core.Receive(test::ClientCommand(16, static_cast<std::uint8_t>(1u << seat), 1));
    const std::vector<NetMessage> deals = test::OfCode(core.TakeOutbox(), 1);
    ASSERT_EQ(deals.size(), 1u);
    const NetMessage& deal = deals[0];
    EXPECT_EQ(msg::Deal::Parse(deal).SeatBit, 1u << seat);
    EXPECT_EQ(msg::Deal::Parse(deal).GameNumber, kFirstGameNumber);
    ASSERT_NE(core.Hand(), nullptr);
    // Both sides are sets because the message and the core may hold the same hand in different
    // orders.
    EXPECT_EQ(Identities(test::DealtCards(deal)), Identities(core.Hand()->Hand(seat)));
    std::vector<CardValue> all;
    for (int s = 0; s < kSeatCount; ++s) {
      EXPECT_EQ(core.Hand()->Hand(s).size(), 9u);
      all.insert(all.end(), core.Hand()->Hand(s).begin(), core.Hand()->Hand(s).end());
    }
    EXPECT_EQ(Identities(all).size(), 54u);
  }
}

}  // namespace
}  // namespace kelmar
