// Reconnecting to a server that neither accepts nor refuses: every attempt
// waits in the connect task, and the form's next attempts come inside that
// wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "connection/pump.h"
#include "reconnect_fixture.h"
#include "transport/connect_wait.h"

namespace kelmar {
namespace {

class SilentServerTest : public ReconnectFixture {
 protected:
  void SetUp() override { Begin(); }

  // In a hand, the link lost; kManual: a connect stays under way until the
  // test answers it.
  void Begin() {
    StartInHand();
    socket.SetConnectMode(FakeSocket::ConnectMode::kManual);
    LoseLink();
    noticedAt = loop.Now();
  }

  // When each attempt of the reconnect began, in ms after the loss was
  // noticed.
  std::vector<std::uint64_t> AttemptTimes() const {
    std::vector<std::uint64_t> times;
    const auto& attempts = socket.ConnectAttempts();
    for (std::size_t k = attemptsBefore; k < attempts.size(); ++k)
      times.push_back(static_cast<std::uint64_t>(std::llround(attempts[k].AtSeconds * 1000)) - noticedAt);
    return times;
  }

  // Runs once, at this time after the loss was noticed, from the event
  // loop: also inside the connect task's wait.
  void At(std::uint64_t afterNoticeMs, std::function<void()> work) {
    const TimerId id = loop.CreateTimer([this, work = std::move(work)] {
      loop.SetTimer(once_, 0, false);
      work();
    });
    once_ = id;
    loop.SetTimer(id, static_cast<std::uint32_t>(noticedAt + afterNoticeMs - loop.Now()), true);
  }

  std::uint64_t noticedAt = 0;
  TimerId once_{};
};

TEST_F(SilentServerTest, AttemptsKeepTheirPaceInsideTheConnectWaitAndStopAtTheLimit) {
  std::uint64_t endedAt = 0;
  try {
    loop.Advance(100000);
  } catch (const ProgramEnded&) {
    endedAt = loop.Now() - noticedAt;
  }
  // Six attempts fit in one connect wait; a wait that runs out does not
  // start the count again, so the limit still comes.
  const std::vector<std::uint64_t> times = AttemptTimes();
  ASSERT_EQ(times.size(), static_cast<std::size_t>(kMaxReconnectAttempts));
  EXPECT_GE(times[0], kAttemptIntervalMs);
  EXPECT_LE(times[0], kAttemptIntervalMs + 2);
  for (std::size_t k = 1; k < times.size(); ++k) EXPECT_EQ(times[k] - times[k - 1], kAttemptIntervalMs) << k;
  const auto inFirstWait = static_cast<std::size_t>(
      std::count_if(times.begin(), times.end(), [&](std::uint64_t t) {
        return t > times[0] && t < times[0] + static_cast<std::uint64_t>(kConnectWaitSeconds * 1000);
      }));
  EXPECT_GE(inFirstWait, 6u) << "attempts land inside the connect wait";
  ASSERT_NE(endedAt, 0u) << "the client gave up";
  EXPECT_EQ(endedAt - times.back(), kAttemptIntervalMs);
  EXPECT_EQ(client->Connection.ReconnectAttempts, kMaxReconnectAttempts);
  ASSERT_EQ(box.Boxes.size(), 1u);
  EXPECT_EQ(box.Boxes[0].Text, "重连失败，请检查您的网络！");
  EXPECT_EQ(SysCommandsToLobby().back(), SC_RESTORE);
  EXPECT_TRUE(SentOfCode(kReconnectMessage).empty());
  EXPECT_TRUE(SentOfCode(kLoginMessage).empty());
}

// The connection comes at last: inside the first connect wait, and after
// that wait ran out while a later attempt waits again.
TEST_F(SilentServerTest, ALateSuccessSendsTheRequestOnceAndEndsTheAttempts) {
  for (const std::uint64_t attempts : {std::uint64_t{3}, std::uint64_t{9}}) {
    SCOPED_TRACE(attempts);
    client.reset();
    Begin();
    At(attempts * kAttemptIntervalMs + kAttemptIntervalMs / 2, [this] {
      ASSERT_EQ(socket.State(), kSockConnecting);
      socket.AcceptConnect();
    });
    ASSERT_NO_THROW(loop.Advance(attempts * kAttemptIntervalMs + kAttemptIntervalMs / 2 + 4 * kTickMs + 10));
    EXPECT_EQ(Attempts(), attempts);
    EXPECT_EQ(SentOfCode(kReconnectMessage).size(), 1u);
    EXPECT_EQ(socket.State(), kSockConnected);

    // The next tick of the attempts finds the link up and ends them.
    ASSERT_NO_THROW(loop.Advance(kAttemptIntervalMs));
    EXPECT_EQ(ReconnectForm(), nullptr);
    ASSERT_NO_THROW(loop.Advance(70000));
    EXPECT_EQ(Attempts(), attempts);
    EXPECT_EQ(SentOfCode(kReconnectMessage).size(), 1u);
    EXPECT_TRUE(SentOfCode(kLoginMessage).empty());
    EXPECT_TRUE(box.Boxes.empty());
    EXPECT_EQ(socket.State(), kSockConnected);
    EXPECT_TRUE(client->Connection.Timers[kLinkCheckTask].On);
    EXPECT_TRUE(Form().TimerBong.Enabled);

    socket.ServerSends(Wire({ReconnectReply(1)}));
    loop.Advance(2 * kTickMs);
    EXPECT_TRUE(client->Connection.LoggedIn);
  }
}

}  // namespace
}  // namespace kelmar
