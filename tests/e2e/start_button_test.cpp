// The toolbar's start button of the real client on a real X server: a click
// on it says "ready" to the table server, which deals the hand on that
// alone. The button's states and messages are the unit tests'
// (tests/client/toolbar_test.cpp).
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/e2e_support.h"

namespace kelmar {
namespace {

using Stream = ChildProcess::Stream;

constexpr double kLimit = 20.0;

class StartButtonTest : public RealWindowTest {};

bool HasLineStartingWith(const std::vector<std::string>& lines, const std::string& start) {
  for (const std::string& line : lines) {
    if (line.starts_with(start)) return true;
  }
  return false;
}

TEST_F(StartButtonTest, AClickOnStartSendsTheReadyAndTheServerDeals) {
  Seated seated;
  ASSERT_NO_FATAL_FAILURE(SeatClient(seated, "11", kLimit));
  ChildProcess& server = *seated.Server;
  const std::string& table = seated.Table;
  // Seated, the table waits: nobody has said ready and nothing is dealt.
  usleep(1500 * 1000);
  EXPECT_FALSE(HasLineStartingWith(server.Lines(Stream::Err), "recv code=16 ready"));
  EXPECT_FALSE(HasLineStartingWith(server.Lines(Stream::Err), "send code=1 deal"));

  // The start button (开始) lies at 718, 699, 60 x 30 of the 1024 x 768 table.
  ASSERT_TRUE(ClickAt(table, 748, 714));
  EXPECT_TRUE(server.WaitForLineStartingWith(Stream::Err, "recv code=16 ready seat=0", kLimit))
      << "the click did not say ready";
  EXPECT_TRUE(server.WaitForLineStartingWith(Stream::Err, "send code=1 deal", kLimit))
      << "the server did not deal on the ready";

  EndSeated(seated, kLimit);
}

}  // namespace
}  // namespace kelmar
