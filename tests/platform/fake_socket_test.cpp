/*
 * Pins down how the fake socket behaves, so that tests built on it can rely on its order of
 * events. The test plays the server through calls such as AcceptConnect and ServerSends, which
 * only queue work. Callbacks run, and the state and received bytes change, when the virtual loop
 * is run. The fixture's callbacks write to one list of strings, which the tests compare in order.
 */
#include "support/fake_socket.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/virtual_loop.h"

namespace kelmar {
namespace {

class FakeSocketTest : public ::testing::Test {
 protected:
  FakeSocketTest() {
    socket.RemoteHost = "10.0.0.5";
    socket.RemotePort = 7001;
    socket.OnConnect = [this] { events.push_back("connect"); };
    socket.OnClose = [this] { events.push_back("close"); };
    socket.OnError = [this](int number, const std::string&) {
      events.push_back("error " + std::to_string(number));
    };
    socket.DataArrival = [this](std::size_t total) { events.push_back("data " + std::to_string(total)); };
  }

  // Leaves the socket connected with an empty event list, so a test sees only what happens
  // afterwards. Advance(0) is needed because the accept takes effect only on the loop.
  void Connected() {
    socket.Connect();
    socket.AcceptConnect();
    loop.Advance(0);
    events.clear();
  }

  // The socket is built on the loop, so the loop is declared first and outlives it.
  VirtualLoop loop;
  FakeSocket socket{loop};
  std::vector<std::string> events;
};

TEST_F(FakeSocketTest, ConnectWaitsForTheServersAnswerOnTheLoop) {
  socket.Connect();
  EXPECT_EQ(socket.State(), kSockConnecting);
  ASSERT_EQ(socket.ConnectAttempts().size(), 1u);
  EXPECT_EQ(socket.ConnectAttempts()[0].Host, "10.0.0.5");
  EXPECT_EQ(socket.ConnectAttempts()[0].Port, 7001);
  // Time alone settles nothing: in the default mode the attempt stays open until the test answers
  // it.
  loop.Advance(1000);
  EXPECT_EQ(socket.State(), kSockConnecting);

  socket.AcceptConnect();
  EXPECT_EQ(socket.State(), kSockConnecting) << "the answer comes through the loop";
  while (socket.State() != kSockConnected) loop.DoEvents();
  EXPECT_EQ(events, (std::vector<std::string>{"connect"}));
}

TEST_F(FakeSocketTest, ConnectModesAnswerByThemselves) {
  socket.SetConnectMode(FakeSocket::ConnectMode::kRefuse);
  socket.Connect();
  loop.Advance(0);
  EXPECT_EQ(socket.State(), kSockError);
  socket.SetConnectMode(FakeSocket::ConnectMode::kAccept);
  // Connecting again straight from the error state works without a Close in between.
  socket.Connect();
  loop.Advance(0);
  EXPECT_EQ(socket.State(), kSockConnected);
  EXPECT_EQ(events, (std::vector<std::string>{"error " + std::to_string(kSockErrRefused), "connect"}));
  EXPECT_EQ(socket.ConnectAttempts().size(), 2u);
}

TEST_F(FakeSocketTest, BytesArriveInTheChunksTheServerChose) {
  Connected();
  socket.ServerSends(std::vector<std::uint8_t>(100, 1));
  socket.ServerSends(std::vector<std::uint8_t>(172, 2));
  EXPECT_EQ(socket.BytesReceived(), 0u);
  loop.DoEvents();
  // The number is the total waiting to be read, not the size of the new chunk: 100, then 100 + 172
  // = 272, since nothing was read in between.
  EXPECT_EQ(events, (std::vector<std::string>{"data 100", "data 272"}));

  // The three old bytes show that GetData replaces the vector's content instead of appending. A
  // second read returns 0 and empties it.
  std::vector<std::uint8_t> got{9, 9, 9};
  EXPECT_EQ(socket.GetData(got), 272u);
  ASSERT_EQ(got.size(), 272u);
  EXPECT_EQ(got[99], 1);
  EXPECT_EQ(got[100], 2);
  EXPECT_EQ(socket.BytesReceived(), 0u);
  EXPECT_EQ(socket.GetData(got), 0u);
  EXPECT_TRUE(got.empty());
}

TEST_F(FakeSocketTest, ServerCloseLeavesTheLastBytesReadable) {
  Connected();
  socket.OnClose = [this] {
    events.push_back("close in state " + std::to_string(socket.State()));
    std::vector<std::uint8_t> rest;
    socket.GetData(rest);
    events.push_back("read " + std::to_string(rest.size()));
    // Closing from inside the close handler, even twice, must not raise another close event; the
    // list below holds just one.
    socket.Close();
    socket.Close();
  };
  socket.ServerSends({1, 2, 3});
  socket.ServerCloses();
  loop.Advance(0);
  EXPECT_EQ(events, (std::vector<std::string>{"data 3", "close in state 0", "read 3"}));
  EXPECT_EQ(socket.State(), kSockClosed);
}

TEST_F(FakeSocketTest, NothingOfAClosedConnectionArrivesAfterClose) {
  Connected();
  socket.ServerSends({1, 2, 3});
  socket.ServerCloses();
  // Both the bytes and the server's close are still queued here, and Close must discard them
  // before the new connection starts.
  socket.Close();
  socket.Connect();  // a new connection must not see the old one's events
  loop.Advance(0);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(socket.State(), kSockConnecting);
  EXPECT_EQ(socket.BytesReceived(), 0u);
}

TEST_F(FakeSocketTest, SendDataRecordsOnlyWhatWentOut) {
  const std::vector<std::uint8_t> message(272, 7);
  EXPECT_FALSE(socket.SendData(message)) << "not connected";
  Connected();
  EXPECT_TRUE(socket.SendData(message));
  EXPECT_TRUE(socket.SendData({1, 2}));
  socket.SetSendFails(true);
  EXPECT_FALSE(socket.SendData({3}));
  socket.SetSendFails(false);
  socket.ServerCloses();
  loop.Advance(0);
  EXPECT_FALSE(socket.SendData({4}));
  // Five sends were tried, and the three that returned false left no trace: 272 + 2 = 274 bytes.
  ASSERT_EQ(socket.Writes().size(), 2u);
  EXPECT_EQ(socket.Writes()[0], message);
  EXPECT_EQ(socket.SentBytes().size(), 274u);
  EXPECT_EQ(socket.SentBytes().back(), 2);
}

TEST(FakeSocketLifetime, PendingEventsOfADestroyedSocketAreDropped) {
  VirtualLoop loop;
  auto socket = std::make_unique<FakeSocket>(loop);
  socket->SetConnectMode(FakeSocket::ConnectMode::kAccept);
  socket->Connect();
  socket->ServerSends({1});
  // The accept and the byte are still queued. Running them now would reach a destroyed object, so
  // they must be gone from the loop.
  socket.reset();
  loop.Advance(0);
  EXPECT_EQ(loop.PendingCount(), 0u);
}

}  // namespace
}  // namespace kelmar
