// The real client at the table server: a deal reaches the lobby as the
// start of a hand, and the turns that follow give the client its own turns,
// on which its clock plays the lowest card of the hand on a lead.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/e2e_support.h"

namespace kelmar {
namespace {

using Stream = ChildProcess::Stream;

constexpr double kLimit = 20.0;

// A card as the server's log writes it ("4D", "2S*", "BJ*=18"), as a rank
// in hand order: value first, then suit diamonds, clubs, hearts, spades.
int Rank(const std::string& card) {
  static const std::string kValues = "3456789TJQKA2";
  static const std::string kSuits = "DCHS";
  if (card.starts_with("SJ")) return 100;
  if (card.starts_with("BJ")) return 101;
  const std::size_t value = kValues.find(card[0]);
  const std::size_t suit = card.size() > 1 ? kSuits.find(card[1]) : std::string::npos;
  if (value == std::string::npos || suit == std::string::npos) return -1;
  return static_cast<int>(value * 4 + suit);
}

// The cards after "cards=" in a log line.
std::vector<std::string> LoggedCards(const std::string& line) {
  const std::size_t at = line.find("cards=");
  if (at == std::string::npos) return {};
  std::istringstream list(line.substr(at + 6, line.find(' ', at) - at - 6));
  std::vector<std::string> cards;
  for (std::string card; std::getline(list, card, ',');) cards.push_back(card);
  return cards;
}

std::string Base(const std::string& card) { return card.substr(0, card.find_first_of("*=")); }

TEST(CardsDealTest, ADealStartsTheHandAndTheClientLeadsItsLowestCard) {
  BecomeSubreaper();
  TempDir runtime;
  ASSERT_FALSE(runtime.Path().empty());
  int port = 0;
  std::unique_ptr<ChildProcess> server =
      StartTableServer({"--exit-after-client", "--stdin-commands", "--bot-delay-ms", "0", "--seed", "5",
                        "--turn-seconds", "2", "--max-seconds", "120"},
                       OffscreenEnv(runtime), port);
  ASSERT_TRUE(server) << "the table server did not come up";

  ClientPid client;
  ChildProcess lobby({.Args = {kLobbyPath, "--client", kKelmarPath, "--launch-line",
                               "e2e$ticket$127.0.0.1$" + std::to_string(port) + "$上海$"},
                      .Env = OffscreenEnv(runtime)});
  const std::optional<std::string> started =
      lobby.WaitForLineStartingWith(Stream::Out, "client started pid ", kLimit);
  ASSERT_TRUE(started.has_value());
  client.Pid = std::stoi(started->substr(19));

  // Seated: the table's status follows the six seats.
  ASSERT_TRUE(server->WaitForLineStartingWith(Stream::Err, "send code=16 table-status", kLimit));
  server->WriteLine("deal");
  const std::optional<std::string> deal =
      server->WaitForLineStartingWith(Stream::Err, "send code=1 deal", kLimit);
  ASSERT_TRUE(deal.has_value());
  const std::vector<std::string> hand = LoggedCards(*deal);
  ASSERT_EQ(hand.size(), 9u) << *deal;

  EXPECT_TRUE(lobby.WaitForLine(
      Stream::Out, [&](const std::string& line) { return line == GotPosted(0x467, client.Pid); }, kLimit))
      << "the lobby heard of no hand start";

  // The client leads; its clock runs out and plays the lowest card, the last
  // of its hand order.
  const std::optional<std::string> lead =
      server->WaitForLineStartingWith(Stream::Err, "recv code=7 play seat=0 count=1", kLimit);
  ASSERT_TRUE(lead.has_value()) << "the client's clock played nothing";
  const std::vector<std::string> led = LoggedCards(*lead);
  ASSERT_EQ(led.size(), 1u);
  const std::string lowest = *std::min_element(
      hand.begin(), hand.end(), [](const std::string& a, const std::string& b) { return Rank(a) < Rank(b); });
  EXPECT_EQ(Base(led[0]), Base(lowest)) << *deal;

  // The bots' turns come back round to the client, which acts again.
  int actions = 0;
  EXPECT_TRUE(server->WaitForLine(
      Stream::Err,
      [&](const std::string& line) { return line.starts_with("recv code=7 ") && ++actions == 2; }, kLimit))
      << "the client did not take its next turn";

  EndLobbyAndServer(lobby, *server, client.Pid, kLimit);
}

}  // namespace
}  // namespace kelmar
