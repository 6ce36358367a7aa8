// A plug-in that always has a message to send: the client's own traffic
// still gets out on time.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "own_hand_fixture.h"
#include "play/play.h"

namespace kelmar {
namespace {

// Always one more prop command waiting.
class FloodingPlugin : public NullPropPlugin {
 public:
  std::int16_t CheckSendBuff() override { return 32767; }
  void GetSendBuff(PicturePtr&, std::string&, std::vector<std::uint8_t>& message, std::int16_t& kind,
                   std::vector<std::int32_t>&, std::vector<std::int32_t>&) override {
    NetMessage command;
    command.SetCode(kPropCommand);
    message.assign(command.Bytes().begin(), command.Bytes().end());
    kind = 2;
  }
};

class PropsFloodTest : public OwnHandFixture {
 protected:
  void SetUp() override {
    OwnHandFixture::SetUp();
    client->Social.PropPlugin = std::make_unique<FloodingPlugin>();
    client->Social.PropPluginState = PropPluginMode::Running;
    client->Social.PropPolling = true;
  }

  // Runs the pump tick by tick and notes when each message of the code
  // reached the socket.
  std::vector<std::uint64_t> ArrivalsOver(std::uint64_t ms, std::uint8_t code) {
    std::vector<std::uint64_t> at;
    std::size_t seen = Sent().size();
    for (std::uint64_t t = 0; t < ms; t += kTickMs) {
      loop.Advance(kTickMs);
      const std::vector<NetMessage> sent = Sent();
      for (; seen < sent.size(); ++seen) {
        if (sent[seen].Code() == code) at.push_back(loop.Now());
        if (sent[seen].Code() == kPropCommand) ++propCommands;
      }
    }
    return at;
  }
  int propCommands = 0;
};

TEST_F(PropsFloodTest, KeepAlivesKeepTheirRhythmAndAnOwnPlayGoesOutWhileThePluginFloods) {
  const std::uint64_t start = loop.Now();
  const std::vector<std::uint64_t> keepAlives = ArrivalsOver(22000, kKeepAliveMessage);
  ASSERT_FALSE(keepAlives.empty()) << "no keep-alive reached the server";
  // Each waits behind at most the plug-in's share of the queue.
  EXPECT_LE(keepAlives.front() - start, 5000u + 1000u);
  for (std::size_t k = 1; k < keepAlives.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_GE(keepAlives[k] - keepAlives[k - 1], 5000u - 1000u);
    EXPECT_LE(keepAlives[k] - keepAlives[k - 1], 5000u + 1000u);
  }
  EXPECT_LE(loop.Now() - keepAlives.back(), 5000u + 1000u) << "the keep-alives stopped";
  EXPECT_GT(propCommands, 0) << "the plug-in's commands go out as well";

  Deal({Natural(13), Natural(9), Natural(4)});
  OwnTurn();
  FreeLead();
  Raise({1});
  socket.ClearSent();
  PlaySelectedCards(*client);
  const std::vector<std::uint64_t> plays = ArrivalsOver(1000, kPlayCommand);
  ASSERT_EQ(plays.size(), 1u) << "the own play did not reach the server";
  NetMessage play;
  for (const NetMessage& m : Sent()) {
    if (m.Code() == kPlayCommand) play = m;
  }
  EXPECT_EQ(play.SubCode(), kPlaySubCode);
}

}  // namespace
}  // namespace kelmar
