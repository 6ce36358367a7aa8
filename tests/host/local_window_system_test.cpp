// Window endpoints within one process, the malformed connections a window
// must survive, and the privacy of the endpoint folder.
#include "host/local_window_system.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>

#include "host/qt_event_loop.h"
#include "host/runtime_folder.h"
#include "platform/window_endpoint_wire.h"
#include "runtime_dir_fixture.h"
#include "wait_until.h"

namespace kelmar {
namespace {

class LocalWindowSystemTest : public RuntimeDirTest {
 protected:
  QtEventLoop loop_;
  LocalWindowSystem windows_;
};

TEST_F(LocalWindowSystemTest, OwnWindowAnswersSentAndQueuesPosted) {
  std::vector<WindowMessage> got;
  auto endpoint = windows_.Listen("Self", [&](const WindowMessage& m) {
    got.push_back(m);
    return static_cast<std::int32_t>(m.Msg) * 2;
  });
  ASSERT_TRUE(endpoint);
  EXPECT_EQ(endpoint->Caption(), "Self");
  EXPECT_FALSE(windows_.Listen("Self", [](const WindowMessage&) { return 0; })) << "caption is taken";

  EXPECT_EQ(windows_.SendMessage("Self", 21, 0, 0).Answer, 42);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].SenderPid, ::getpid());

  EXPECT_TRUE(windows_.PostMessage("Self", LobbyMsgHandStart, 0, 0));
  EXPECT_EQ(got.size(), 1u) << "a posted message waits for the event loop";
  ASSERT_TRUE(WaitUntil(loop_, [&] { return got.size() == 2; }));
  EXPECT_EQ(got[1].Kind, WindowMessageKind::Posted);
  EXPECT_EQ(got[1].Msg, LobbyMsgHandStart);
}

// A posted message that arrives while this process waits in SendMessage is
// not run inside that wait: only sent messages are.
TEST_F(LocalWindowSystemTest, PostedMessagesWaitOutASend) {
  int postedSeen = 0;
  auto other = windows_.Listen("Other", [&](const WindowMessage&) { return ++postedSeen; });
  auto self = windows_.Listen("Self", [&](const WindowMessage&) {
    windows_.PostMessage("Other", LobbyMsgIdle, 0, 0);
    return 1;
  });
  ASSERT_TRUE(other && self);
  EXPECT_EQ(windows_.SendMessage("Self", LobbyMsgConnected, 0, 0).Answer, 1);
  EXPECT_EQ(postedSeen, 0);
  EXPECT_TRUE(WaitUntil(loop_, [&] { return postedSeen == 1; }));
}

TEST_F(LocalWindowSystemTest, HandlerMayCloseItsOwnWindow) {
  std::unique_ptr<WindowEndpoint> endpoint;
  endpoint = windows_.Listen("Closing", [&](const WindowMessage&) {
    endpoint.reset();
    return 9;
  });
  ASSERT_TRUE(endpoint);
  EXPECT_EQ(windows_.SendMessage("Closing", LobbyMsgIdle, 0, 0).Answer, 9);
  EXPECT_FALSE(windows_.FindWindow("Closing"));
  loop_.DoEvents();  // the deferred clean-up runs safely
}

void ConnectAndWrite(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
  ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  if (!bytes.empty()) {
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  ::close(fd);
}

TEST_F(LocalWindowSystemTest, MalformedConnectionsAreDroppedAndTheWindowLivesOn) {
  int calls = 0;
  auto endpoint = windows_.Listen("Sturdy", [&](const WindowMessage&) { return ++calls; });
  ASSERT_TRUE(endpoint);
  const std::string path = WindowEndpointPath(WindowEndpointFolderPath(), "Sturdy");

  auto unknownKind = EncodeWindowMessage({WindowMessageKind::Posted, LobbyMsgIdle, 0, 0, 0});
  unknownKind[0] = 2;
  const std::vector<std::vector<std::uint8_t>> kBad = {
      {},                                        // a lookup: connects, says nothing
      {1, 0, 0},                                 // cut short
      {unknownKind.begin(), unknownKind.end()},  // neither posted nor sent
  };
  for (const auto& bytes : kBad) ConnectAndWrite(path, bytes);
  for (int i = 0; i < 5; ++i) loop_.DoEvents();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(windows_.SendMessage("Sturdy", LobbyMsgInHand, 0, 0).Answer, 1);
  for (int i = 0; i < 5; ++i) loop_.DoEvents();
  EXPECT_EQ(calls, 1);
}

TEST_F(LocalWindowSystemTest, EndpointFolderIsPrivate) {
  const std::string folder = WindowEndpointFolderPath();
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  ::chmod(folder.c_str(), 0755);
  auto endpoint = windows_.Listen("Private", [](const WindowMessage&) { return 0; });
  ASSERT_TRUE(endpoint);
  struct stat info {};
  ASSERT_EQ(::stat(folder.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(LocalWindowSystemTest, SymlinkedEndpointFolderIsRefused) {
  const std::string folder = WindowEndpointFolderPath();
  const std::string elsewhere = RuntimeDir() + "/elsewhere";
  ASSERT_TRUE(std::filesystem::create_directory(elsewhere));
  ::chmod(elsewhere.c_str(), 0700);
  std::filesystem::create_directory_symlink(elsewhere, folder);
  EXPECT_FALSE(windows_.Listen("Diverted", [](const WindowMessage&) { return 0; }));
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
}

}  // namespace
}  // namespace kelmar
