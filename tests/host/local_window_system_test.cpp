// Window endpoints within one process, the malformed, silent and flooding
// connections a window must survive, and the privacy of the endpoint folder.
#include "host/local_window_system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "host/qt_event_loop.h"
#include "host/runtime_folder.h"
#include "host/window_endpoint_name.h"
#include "platform/window_endpoint_wire.h"
#include "runtime_dir_fixture.h"
#include "wait_until.h"

namespace kelmar {
namespace {

// windows_ is declared after loop_, so it is built later and destroyed first; the endpoints are
// locals of the test bodies and go before both.
class LocalWindowSystemTest : public RuntimeDirTest {
 protected:
  QtEventLoop loop_;
  LocalWindowSystem windows_;
};

TEST_F(LocalWindowSystemTest, OwnWindowAnswersSentAndQueuesPosted) {
  std::vector<WindowMessage> got;
  // The handler doubles the message number, so the answer 42 to message 21 below can only have
  // come through this call. It fills got by reference, which is why got is declared before the
  // endpoint and outlives it.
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
  // Nothing but the running loop delivers a posted message, so the test has to turn it here; the
  // sent one above was answered without that.
  ASSERT_TRUE(WaitUntil(loop_, [&] { return got.size() == 2; }));
  EXPECT_EQ(got[1].Kind, WindowMessageKind::Posted);
  EXPECT_EQ(got[1].Msg, LobbyMsgHandStart);
}

// A posted message that arrives while this process waits in SendMessage is
// not run inside that wait: only sent messages are.
TEST_F(LocalWindowSystemTest, PostedMessagesWaitOutASend) {
  // The post is made from inside Self's handler, that is, in the middle of the send. The count is
  // still 0 when SendMessage returns and becomes 1 once the loop runs, so the message was held
  // back, not lost.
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
  // Declared empty and assigned afterwards, because the handler needs a reference to the variable
  // that will own its window.
  std::unique_ptr<WindowEndpoint> endpoint;
  endpoint = windows_.Listen("Closing", [&](const WindowMessage&) {
    // This destroys the endpoint whose handler is still running. The 9 returned afterwards must
    // reach the sender all the same, and the caption must be gone as soon as the send is over.
    endpoint.reset();
    return 9;
  });
  ASSERT_TRUE(endpoint);
  EXPECT_EQ(windows_.SendMessage("Closing", LobbyMsgIdle, 0, 0).Answer, 9);
  EXPECT_FALSE(windows_.FindWindow("Closing"));
  loop_.DoEvents();  // the deferred clean-up runs safely
}

// Connecting succeeds as soon as the connection is in the listener's queue, before anyone accepts
// it, so this needs no running loop. The function returns void because the ASSERT macros demand
// it; a failed one leaves this helper but not the test that called it.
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

  // Starts from a well-formed message and changes just its first byte, which holds the kind, so
  // that the kind is the one thing wrong with it.
  auto unknownKind = EncodeWindowMessage({WindowMessageKind::Posted, LobbyMsgIdle, 0, 0, 0});
  unknownKind[0] = 2;
  const std::vector<std::vector<std::uint8_t>> kBad = {
      {},                                        // a lookup: connects, says nothing
      {1, 0, 0},                                 // cut short
      {unknownKind.begin(), unknownKind.end()},  // neither posted nor sent
  };
  for (const auto& bytes : kBad) ConnectAndWrite(path, bytes);
  // The test is for a call that does not come, so there is no condition to wait for; a fixed
  // number of turns gives the window its chance to read all three connections.
  for (int i = 0; i < 5; ++i) loop_.DoEvents();
  EXPECT_EQ(calls, 0);
  // The handler returns its own call count, so an answer of 1 also proves that no malformed
  // connection reached it before.
  EXPECT_EQ(windows_.SendMessage("Sturdy", LobbyMsgInHand, 0, 0).Answer, 1);
  for (int i = 0; i < 5; ++i) loop_.DoEvents();
  EXPECT_EQ(calls, 1);
}

// A connection to an endpoint from any program of the user, written to and
// watched without blocking, so the test's own event loop keeps running.
class RawConnection {
 public:
  // The connection is made while the socket still blocks, and O_NONBLOCK is set only afterwards,
  // for the reads and writes. A failure doesn't throw: it leaves connected_ false, which the tests
  // check through Connected().
  explicit RawConnection(const std::string& path) {
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    connected_ = fd_ >= 0 && ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (connected_) ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
  }
  ~RawConnection() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same descriptor a second time.
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool Connected() const { return connected_; }
  // True only when all the bytes went in one call; a partial write counts as failure and is not
  // continued.
  bool Write(std::span<const std::uint8_t> bytes) {
    return ::write(fd_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  }
  // Takes what has arrived; true once the window has closed its end.
  bool Closed() {
    std::uint8_t buffer[64];
    // Reads until nothing is left. An interrupted read is tried again, EAGAIN means open but quiet
    // for now, and end of file or any other error counts as closed. Once set, closed_ stays set
    // and the descriptor is not read again.
    while (!closed_) {
      ssize_t got = ::read(fd_, buffer, sizeof buffer);
      if (got > 0) {
        received_.insert(received_.end(), buffer, buffer + got);
      } else if (got == 0 || errno != EINTR) {
        closed_ = got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        break;
      }
    }
    return closed_;
  }
  // Grows only while Closed() is being called, so ask that first.
  const std::vector<std::uint8_t>& Received() const { return received_; }

 private:
  int fd_ = -1;
  bool connected_ = false;
  bool closed_ = false;
  std::vector<std::uint8_t> received_;
};

// Connections that say nothing are each waited for alone: meanwhile timers
// tick and other senders are answered, and the silent ones go after their
// time. Before, each was read on the event loop, 2 s apiece.
TEST_F(LocalWindowSystemTest, SilentConnectionsHoldUpNobody) {
  std::vector<WindowMessage> got;
  auto endpoint = windows_.Listen("Table", [&](const WindowMessage& m) {
    got.push_back(m);
    return 0x465;
  });
  ASSERT_TRUE(endpoint);
  const std::string path = WindowEndpointPath(WindowEndpointFolderPath(), "Table");
  int ticks = 0;
  TimerId keepAlive = loop_.CreateTimer([&] { ++ticks; });
  loop_.SetTimer(keepAlive, 50, true);

  std::vector<std::unique_ptr<RawConnection>> silent;
  for (int i = 0; i < 40; ++i) {
    silent.push_back(std::make_unique<RawConnection>(path));
    ASSERT_TRUE(silent.back()->Connected());
  }
  // Asking also reads from the connections, and any_of stops at the first closed one, so those
  // behind it may not have been read yet.
  auto anyDropped = [&] {
    return std::any_of(silent.begin(), silent.end(), [](auto& c) { return c->Closed(); });
  };
  // One sender sends its message in two pieces, with the loop running between.
  const auto message = EncodeWindowMessage({WindowMessageKind::Sent, LobbyMsgConnected, 7, 8, 0});
  RawConnection sender(path);
  ASSERT_TRUE(sender.Connected());
  // Six bytes are not yet a whole message, so the handler must stay uncalled through the turns
  // that follow, and the window must keep this beginning until the rest arrives.
  ASSERT_TRUE(sender.Write(std::span(message).first(6)));
  for (int i = 0; i < 3; ++i) loop_.DoEvents();
  EXPECT_TRUE(got.empty());
  ASSERT_TRUE(sender.Write(std::span(message).subspan(6)));

  // The wait ends on either event, so that a silent connection dropped too early shows up in the
  // next two checks instead of as a plain timeout.
  ASSERT_TRUE(WaitUntil(loop_, [&] { return sender.Closed() || anyDropped(); }));
  EXPECT_TRUE(sender.Closed());
  EXPECT_FALSE(anyDropped()) << "the sender was answered before any silent connection timed out";
  EXPECT_EQ(DecodeWindowAnswer(sender.Received()), 0x465);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].Msg, LobbyMsgConnected);
  EXPECT_EQ(got[0].WParam, 7u);
  EXPECT_EQ(got[0].LParam, 8u);
  // The raw connection belongs to this same process, and none of the values given to the encoder
  // above was its pid.
  EXPECT_EQ(got[0].SenderPid, ::getpid());

  // Counting starts afresh here, so the five ticks asked for below must all fall between the
  // answer and the first dropped connection.
  const int ticksAtAnswer = ticks;
  ASSERT_TRUE(WaitUntil(loop_, anyDropped));
  EXPECT_GE(ticks - ticksAtAnswer, 5) << "the timer kept ticking while the silent ones waited";
  ASSERT_TRUE(WaitUntil(
      loop_, [&] { return std::all_of(silent.begin(), silent.end(), [](auto& c) { return c->Closed(); }); }));
  // A silent connection is closed without a single byte of answer, and the count of got below
  // shows that its end is not taken for a message.
  for (auto& c : silent) EXPECT_TRUE(c->Received().empty());
  EXPECT_EQ(got.size(), 1u);
  // The timer's callback refers to the local ticks, while loop_ belongs to the fixture and
  // outlives this body.
  loop_.DestroyTimer(keepAlive);
}

// A flood of connections keeps only the newest waiting; the oldest are
// dropped at once rather than after their time, and the window lives on.
TEST_F(LocalWindowSystemTest, FloodOfConnectionsKeepsOnlyTheNewestWaiting) {
  int calls = 0;
  auto endpoint = windows_.Listen("Flooded", [&](const WindowMessage&) { return ++calls; });
  ASSERT_TRUE(endpoint);
  const std::string path = WindowEndpointPath(WindowEndpointFolderPath(), "Flooded");
  // The number of waiting connections the window is expected to keep. With 20 more there are 84:
  // numbers 0 to 19 must be closed and 20 to 83 must stay open.
  constexpr std::size_t kKept = 64;
  constexpr std::size_t kExtra = 20;
  std::vector<std::unique_ptr<RawConnection>> flood;
  for (std::size_t i = 0; i < kKept + kExtra; ++i) {
    flood.push_back(std::make_unique<RawConnection>(path));
    ASSERT_TRUE(flood.back()->Connected());
  }
  auto closedOf = [&](std::size_t from, std::size_t to) {
    std::size_t n = 0;
    for (std::size_t i = from; i < to; ++i) n += flood[i]->Closed() ? 1 : 0;
    return n;
  };
  // Ends when all of the oldest are closed or as soon as one of the newest is, so a wrong choice
  // fails at once in the checks below.
  ASSERT_TRUE(
      WaitUntil(loop_, [&] { return closedOf(0, kExtra) == kExtra || closedOf(kExtra, flood.size()) > 0; }));
  EXPECT_EQ(closedOf(0, kExtra), kExtra);
  EXPECT_EQ(closedOf(kExtra, flood.size()), 0u) << "the newest still wait for their message";
  EXPECT_EQ(windows_.SendMessage("Flooded", LobbyMsgInHand, 0, 0).Answer, 1);
}

TEST_F(LocalWindowSystemTest, EndpointFolderIsPrivate) {
  const std::string folder = WindowEndpointFolderPath();
  // The folder is made beforehand with wider rights, so this shows that Listen tightens a folder
  // it finds, not just one it makes itself.
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  ::chmod(folder.c_str(), 0755);
  auto endpoint = windows_.Listen("Private", [](const WindowMessage&) { return 0; });
  ASSERT_TRUE(endpoint);
  struct stat info {};
  ASSERT_EQ(::stat(folder.c_str(), &info), 0);
  // st_mode holds the file type as well, and the mask leaves just the permission bits.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(LocalWindowSystemTest, SymlinkedEndpointFolderIsRefused) {
  const std::string folder = WindowEndpointFolderPath();
  const std::string elsewhere = RuntimeDir() + "/elsewhere";
  // The target is a private folder of the same user, so the link itself is what remains as the
  // ground for refusal; the last check shows that nothing was created through it.
  ASSERT_TRUE(std::filesystem::create_directory(elsewhere));
  ::chmod(elsewhere.c_str(), 0700);
  std::filesystem::create_directory_symlink(elsewhere, folder);
  EXPECT_FALSE(windows_.Listen("Diverted", [](const WindowMessage&) { return 0; }));
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
}

// An endpoint file that this test makes by hand, in each state a window's
// endpoint can be found in; a live one is served by a thread that answers
// a sent message with the given bytes and then closes.
enum class Endpoint { StaleSocketFile, PlainFile, FullQueue, Answering };

class HandMadeEndpoint {
 public:
  // Each kind returns as soon as its state is reached. The thread starts last, when listener_ and
  // answer_, which it reads, have their final values.
  HandMadeEndpoint(Endpoint kind, const std::string& path, std::vector<std::uint8_t> answer)
      : answer_(std::move(answer)) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (kind == Endpoint::PlainFile) {
      ::close(::open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600));
      return;
    }
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    if (::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return;
    if (kind == Endpoint::StaleSocketFile) {
      ::close(listener_);  // the file stays, nobody listens on it
      listener_ = -1;
      return;
    }
    // A queue of one, taken by a connection nobody accepts.
    ::listen(listener_, kind == Endpoint::FullQueue ? 0 : 8);
    if (kind == Endpoint::FullQueue) {
      filler_ = std::make_unique<RawConnection>(path);
      return;
    }
    server_ = std::thread([this] { Serve(); });
  }
  ~HandMadeEndpoint() {
    // The order matters: the thread must have ended before the listener it polls is closed. When
    // idle it notices stop_ within one 20 ms poll.
    stop_ = true;
    if (server_.joinable()) server_.join();
    filler_.reset();
    if (listener_ >= 0) ::close(listener_);
  }
  HandMadeEndpoint(const HandMadeEndpoint&) = delete;
  HandMadeEndpoint& operator=(const HandMadeEndpoint&) = delete;

 private:
  void Serve() {
    while (!stop_) {
      pollfd waiting{listener_, POLLIN, 0};
      if (::poll(&waiting, 1, 20) <= 0) continue;
      const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) continue;
      std::array<std::uint8_t, kWindowMessageSize> message{};
      std::size_t have = 0;
      pollfd readable{fd, POLLIN, 0};
      // Collects a message that may come in pieces, and gives up at the end of the stream or after
      // 500 ms without new bytes.
      while (have < message.size() && ::poll(&readable, 1, 500) > 0) {
        const ssize_t got = ::read(fd, message.data() + have, message.size() - have);
        if (got <= 0) break;
        have += static_cast<std::size_t>(got);
      }
      const std::optional<WindowMessage> decoded = DecodeWindowMessage(message);
      // The buffer starts zeroed and is decoded even when cut short, so the length is checked too.
      // Lookups and posted messages get no bytes, just the close.
      if (have == message.size() && decoded && decoded->Kind == WindowMessageKind::Sent) {
        [[maybe_unused]] ssize_t sent = ::write(fd, answer_.data(), answer_.size());
      }
      ::close(fd);
    }
  }

  std::vector<std::uint8_t> answer_;
  int listener_ = -1;
  std::unique_ptr<RawConnection> filler_;
  // Set by the test's thread and read by the server's, hence atomic.
  std::atomic<bool> stop_ = false;
  std::thread server_;
};

struct EndpointCase {
  const char* Name;
  Endpoint Kind;
  std::vector<std::uint8_t> Answer;  // a live window's reply to a sent message
  bool Found;
  SendOutcome Outcome;
  std::int32_t Result;
  bool Posted;
  bool OwnerKnown;
  bool CaptionTaken;  // a window of ours may not listen in its place
};

// GoogleTest finds this by the type's namespace and prints the name instead of the raw bytes of
// the struct.
void PrintTo(const EndpointCase& c, std::ostream* os) { *os << c.Name; }

class LocalWindowSystemEndpoint : public RuntimeDirTest,
                                  public ::testing::WithParamInterface<EndpointCase> {};

// Only an endpoint that refuses the connection is a window gone; one whose
// queue is full is there but busy, and a reply cut short is no answer.
TEST_P(LocalWindowSystemEndpoint, IsFoundAnsweredAndHeldAsItsStateSays) {
  const EndpointCase& c = GetParam();
  QtEventLoop loop;
  LocalWindowSystem windows;
  const std::string caption = "Hand made";
  HandMadeEndpoint endpoint(c.Kind, WindowEndpointPath(WindowEndpointFolderPath(), caption), c.Answer);

  // The questions come before Listen, which may put our own window in place of the hand-made file
  // and so change the answers.
  EXPECT_EQ(windows.FindWindow(caption), c.Found);
  const SendResult sent = windows.SendMessage(caption, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_EQ(sent.Outcome, c.Outcome);
  EXPECT_EQ(sent.Answer, c.Result);
  EXPECT_EQ(windows.PostMessage(caption, LobbyMsgIdle, 0, 0), c.Posted);
  const std::optional<int> owner = windows.OwnerPid(caption);
  EXPECT_EQ(owner.has_value(), c.OwnerKnown);
  if (owner) {
    EXPECT_EQ(*owner, ::getpid());
  }
  auto ours = windows.Listen(caption, [](const WindowMessage&) { return 9; });
  EXPECT_EQ(ours == nullptr, c.CaptionTaken);
  if (ours) {
    // The 9 comes from our own handler, so the caption now leads to the new window and no longer
    // to the leftover file.
    EXPECT_EQ(windows.SendMessage(caption, LobbyMsgInHand, 0, 0).Answer, 9);
  }
}

// An answer is four bytes, lowest first: {5, 1, 0, 0, 7, 7} gives 5 + 1 x 256 = 0x105 and the two
// extra bytes are ignored, while {5, 0} is too short and counts as unanswered. The names use
// underscores because GoogleTest allows no spaces or dashes in them.
INSTANTIATE_TEST_SUITE_P(
    States, LocalWindowSystemEndpoint,
    ::testing::Values(
        EndpointCase{"stale_socket_file",
                     Endpoint::StaleSocketFile,
                     {},
                     false,
                     SendOutcome::Refused,
                     0,
                     false,
                     false,
                     false},
        EndpointCase{
            "plain_file", Endpoint::PlainFile, {}, false, SendOutcome::Refused, 0, false, false, false},
        EndpointCase{
            "full_queue", Endpoint::FullQueue, {}, true, SendOutcome::Unanswered, 0, false, false, true},
        EndpointCase{"answer_cut_short",
                     Endpoint::Answering,
                     {5, 0},
                     true,
                     SendOutcome::Unanswered,
                     0,
                     true,
                     true,
                     true},
        EndpointCase{"answer_and_more",
                     Endpoint::Answering,
                     {5, 1, 0, 0, 7, 7},
                     true,
                     SendOutcome::Answered,
                     0x105,
                     true,
                     true,
                     true}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace kelmar
