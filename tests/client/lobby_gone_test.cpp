// The client ends within a few seconds of its lobby's window going, in
// every state it can rest in: before the login, between tables after the
// lobby's own leave, after the own out-of-coins notice, after a link lost
// outside a hand, and at a running table.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "connection/connection.h"
#include "dispatch_fixture.h"
#include "platform/forms/constants.h"
#include "shared/messages/table.h"

namespace kelmar {
namespace {

// Longer than any idle wait the client might still be in the middle of.
constexpr std::uint64_t kSettleMs = 30'000;
constexpr std::uint64_t kNoticeLimitMs = 5'000;

enum class Rest { AfterTheLobbysLeave, AfterTheOwnOutOfCoinsNotice, AfterALinkLostOutsideAHand,
                  UnconnectedForAnUnknownProxyType, AtASeatedTable };

NetMessage OwnOutOfCoins() {
  msg::TableStatus status;
  status.Kind = 3;
  status.OutOfCoinsSeats = 1;  // the user's seat, seat 0
  return status.Build();
}

class LobbyGoneTest : public DispatchFixture, public ::testing::WithParamInterface<Rest> {
 protected:
  void Enter(Rest rest) {
    switch (rest) {
      case Rest::AfterTheLobbysLeave:
        SeatTable(0);
        FromLobby(LobbyMsgIdle);
        ASSERT_EQ(Form().WindowState, kWindowMinimized);
        break;
      case Rest::AfterTheOwnOutOfCoinsNotice:
        SeatTable(0);
        Dispatch(OwnOutOfCoins());
        ASSERT_EQ(socket.State(), kSockClosed);
        break;
      case Rest::AfterALinkLostOutsideAHand:
        SeatTable(0);
        Form().TimerBong.Enabled = true;
        socket.ServerCloses();
        break;
      case Rest::UnconnectedForAnUnknownProxyType:
        client.reset();
        ASSERT_TRUE(Start("n$t$1.2.3.4$8000$loc$3$"));
        break;
      case Rest::AtASeatedTable:
        SeatTable(0);
        Form().TimerBong.Enabled = true;
        Form().TimerKeepAlive.Enabled = true;
        break;
    }
  }

  // Moves the clock until the program ends or the limit passes; the time it
  // took, or nothing.
  std::optional<std::uint64_t> EndsWithin(std::uint64_t limitMs) {
    const std::uint64_t from = loop.Now();
    try {
      while (loop.Now() - from <= limitMs) loop.Advance(kTickMs);
    } catch (const ProgramEnded& ended) {
      EXPECT_EQ(ended.Code, 0);
      return loop.Now() - from;
    }
    return std::nullopt;
  }
};

TEST_P(LobbyGoneTest, EndsWithinFiveSecondsOfTheLobby) {
  ASSERT_NO_FATAL_FAILURE(Enter(GetParam()));
  // The state is a resting one: with the lobby there, nothing ends it.
  ASSERT_EQ(EndsWithin(kSettleMs), std::nullopt);
  windows.RemoveWindow("Wendrowe");
  const std::optional<std::uint64_t> took = EndsWithin(kNoticeLimitMs + kTickMs);
  ASSERT_TRUE(took.has_value()) << "the client outlived its lobby";
  EXPECT_LE(*took, kNoticeLimitMs);
}

std::string RestName(const ::testing::TestParamInfo<Rest>& info) {
  static const char* const kNames[] = {"AfterTheLobbysLeave", "AfterTheOwnOutOfCoinsNotice",
                                       "AfterALinkLostOutsideAHand", "UnconnectedForAnUnknownProxyType",
                                       "AtASeatedTable"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(RestingStates, LobbyGoneTest,
                         ::testing::Values(Rest::AfterTheLobbysLeave, Rest::AfterTheOwnOutOfCoinsNotice,
                                           Rest::AfterALinkLostOutsideAHand,
                                           Rest::UnconnectedForAnUnknownProxyType, Rest::AtASeatedTable),
                         RestName);

}  // namespace
}  // namespace kelmar
