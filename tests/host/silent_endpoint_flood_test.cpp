// The whole client on the real loop and real endpoints while 40 connections
// to its table window say nothing: its keep-alives keep their 5 s rhythm
// and the lobby's messages are answered at once. Before, the table window
// read each connection on the event loop, waiting up to 2 s for its bytes.
//
// The lobby and the game server are a thread of this test on plain sockets,
// so the times they record are the times things reached them, whatever the
// client's loop was doing.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/start.h"
#include "host/local_window_system.h"
#include "host/qt_event_loop.h"
#include "host/tcp_socket.h"
#include "host/runtime_folder.h"
#include "host/window_endpoint_name.h"
#include "platform/window_endpoint_wire.h"
#include "runtime_dir_fixture.h"
#include "shared/message_codes.h"
#include "shared/messages/login.h"
#include "shared/net_message.h"
#include "state/client.h"
#include "support/fake_services.h"
#include "wait_until.h"

namespace kelmar {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSilentConnections = 40;
constexpr auto kFloodTime = std::chrono::seconds(17);
constexpr auto kQuestionEvery = std::chrono::milliseconds(400);

double MsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

int ConnectUnix(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
  if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
  if (fd >= 0) ::close(fd);
  return -1;
}

// Reads exactly size bytes within limitMs; false on a close, an error or the
// limit.
bool ReadFully(int fd, std::uint8_t* out, std::size_t size, int limitMs) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limitMs);
  std::size_t have = 0;
  while (have < size) {
    const int left = static_cast<int>(std::max(0.0, MsBetween(Clock::now(), deadline)));
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, left) <= 0) return false;
    const ssize_t got = ::read(fd, out + have, size - have);
    if (got <= 0) return false;
    have += static_cast<std::size_t>(got);
  }
  return true;
}

bool WriteFully(int fd, const std::uint8_t* data, std::size_t size) {
  return ::send(fd, data, size, MSG_NOSIGNAL) == static_cast<ssize_t>(size);
}

// The lobby's window, the game server and the silent senders, on one thread.
class Peers {
 public:
  struct Question {
    Clock::time_point Sent;
    Clock::time_point Answered;  // the sent message's 4 bytes came back
    Clock::time_point Told;      // the table window's posted answer reached the lobby
    bool GotAnswer = false;
    bool GotTold = false;
  };

  ~Peers() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    for (int fd : {lobbyFd_, serverFd_, gameFd_}) {
      if (fd >= 0) ::close(fd);
    }
    for (int fd : silent_) ::close(fd);
  }

  // Listens as the lobby's window and as the game server; the game port.
  int Listen() {
    const std::optional<std::string> folder = PrepareWindowEndpointFolder();
    if (!folder) return 0;
    lobbyPath_ = WindowEndpointPath(*folder, "Wendrowe");
    tablePath_ = WindowEndpointPath(*folder, "Vostrel");
    lobbyFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", lobbyPath_.c_str());
    if (::bind(lobbyFd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(lobbyFd_, 64) != 0) {
      return 0;
    }
    // A port of a quiet range, named in the launch line before the client starts.
    serverFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int yes = 1;
    ::setsockopt(serverFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    for (int port = 20000 + ::getpid() % 10000, tries = 0; tries < 200; ++tries, ++port) {
      sockaddr_in in{};
      in.sin_family = AF_INET;
      in.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      in.sin_port = htons(static_cast<std::uint16_t>(port));
      if (::bind(serverFd_, reinterpret_cast<const sockaddr*>(&in), sizeof in) == 0 && ::listen(serverFd_, 4) == 0) {
        return port;
      }
    }
    return 0;
  }

  void Run() { thread_ = std::thread([this] { Loop(); }); }
  bool Done() const { return done_; }
  void Join() {
    if (thread_.joinable()) thread_.join();
  }

  // Read once Done.
  std::vector<Clock::time_point> KeepAlives;
  std::vector<Question> Questions;
  Clock::time_point FloodStart;
  int SilentOpened = 0;
  int SilentDropped = 0;

 private:
  void Loop() {
    bool loggedIn = false;
    Clock::time_point nextQuestion;
    Clock::time_point floodEnd;
    while (!stop_) {
      if (loggedIn && !flooding_ && !fullyDone_) {
        // The table window is up once the client logs in: the flood begins.
        for (int i = 0; i < kSilentConnections; ++i) OpenSilent();
        flooding_ = true;
        FloodStart = Clock::now();
        floodEnd = FloodStart + kFloodTime;
        nextQuestion = FloodStart + kQuestionEvery;
      }
      if (flooding_ && Clock::now() >= floodEnd) {
        flooding_ = false;
        fullyDone_ = true;
        done_ = true;
        return;  // what it recorded is the test's from here
      }
      if (flooding_ && Clock::now() >= nextQuestion) {
        Ask();
        nextQuestion += kQuestionEvery;
      }

      std::vector<pollfd> fds{{lobbyFd_, POLLIN, 0}, {serverFd_, POLLIN, 0}};
      const bool gameWatched = gameFd_ >= 0;
      if (gameWatched) fds.push_back({gameFd_, POLLIN, 0});
      const std::size_t firstSilent = fds.size();
      for (int fd : silent_) fds.push_back({fd, POLLIN, 0});
      ::poll(fds.data(), fds.size(), 10);
      if (fds[0].revents) ServeLobby(Clock::now());
      if (fds[1].revents && gameFd_ < 0) gameFd_ = ::accept4(serverFd_, nullptr, nullptr, SOCK_CLOEXEC);
      // A game connection accepted just now is watched from the next turn.
      if (gameWatched && fds[2].revents) loggedIn |= ServeGame();
      // A silent connection the window gave up on is replaced, so that 40
      // wait all the time.
      for (std::size_t i = firstSilent; i < fds.size(); ++i) {
        if (!fds[i].revents) continue;
        std::uint8_t byte = 0;
        if (::read(fds[i].fd, &byte, 1) > 0) continue;
        ::close(fds[i].fd);
        silent_[i - firstSilent] = -1;
        ++SilentDropped;
      }
      std::erase(silent_, -1);
      if (flooding_) {
        while (static_cast<int>(silent_.size()) < kSilentConnections) OpenSilent();
      }
    }
  }

  void OpenSilent() {
    const int fd = ConnectUnix(tablePath_);
    if (fd < 0) return;
    silent_.push_back(fd);
    ++SilentOpened;
  }

  // One connection to the lobby's window: lookups send nothing, the
  // restore and minimize are sent, the table window's answers are posted.
  void ServeLobby(Clock::time_point now) {
    const int fd = ::accept4(lobbyFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return;
    std::array<std::uint8_t, kWindowMessageSize> bytes{};
    if (ReadFully(fd, bytes.data(), bytes.size(), 500)) {
      const std::optional<WindowMessage> message = DecodeWindowMessage(bytes);
      if (message && message->Kind == WindowMessageKind::Sent) {
        const auto answer = EncodeWindowAnswer(0);
        WriteFully(fd, answer.data(), answer.size());
      } else if (message && (message->Msg == LobbyMsgIdle || message->Msg == LobbyMsgInHand)) {
        for (Question& q : Questions) {
          if (q.GotTold) continue;
          q.Told = now;
          q.GotTold = true;
          break;
        }
      }
    }
    ::close(fd);
  }

  // The lobby's status question, sent and answered.
  void Ask() {
    Question q;
    q.Sent = Clock::now();
    const int fd = ConnectUnix(tablePath_);
    if (fd >= 0) {
      const auto bytes = EncodeWindowMessage({WindowMessageKind::Sent, LobbyMsgInHand, 0, 0, 0});
      std::array<std::uint8_t, 4> answer{};
      if (WriteFully(fd, bytes.data(), bytes.size()) && ReadFully(fd, answer.data(), answer.size(), 3000)) {
        q.Answered = Clock::now();
        q.GotAnswer = true;
      }
      ::close(fd);
    }
    Questions.push_back(q);
  }

  // True once the login has been answered.
  bool ServeGame() {
    const ssize_t got = ::read(gameFd_, frame_.data() + have_, frame_.size() - have_);
    if (got <= 0) {
      ::close(gameFd_);
      gameFd_ = -1;
      return false;
    }
    have_ += static_cast<std::size_t>(got);
    if (have_ < frame_.size()) return false;
    have_ = 0;
    NetMessage received;
    std::copy(frame_.begin(), frame_.end(), received.Bytes().begin());
    if (received.Code() == kKeepAliveMessage && flooding_) KeepAlives.push_back(Clock::now());
    if (received.Code() != kLoginMessage) return false;
    msg::LoginReply accepted;
    accepted.Result = msg::LoginReply::kAccepted;
    accepted.TurnSeconds = 15;
    accepted.TimeoutLimit = 3;
    const NetMessage reply = accepted.Build();
    WriteFully(gameFd_, reply.Bytes().data(), reply.Bytes().size());
    return true;
  }

  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> done_{false};
  bool flooding_ = false;
  bool fullyDone_ = false;
  std::string lobbyPath_;
  std::string tablePath_;
  int lobbyFd_ = -1;
  int serverFd_ = -1;
  int gameFd_ = -1;
  std::array<std::uint8_t, kNetMessageSize> frame_{};
  std::size_t have_ = 0;
  std::vector<int> silent_;
};

class SilentEndpointFloodTest : public RuntimeDirTest {};

TEST_F(SilentEndpointFloodTest, KeepAlivesKeepTheirRhythmAndTheLobbyIsAnsweredAtOnce) {
  Peers peers;
  const int port = peers.Listen();
  ASSERT_NE(port, 0);

  QtEventLoop loop;
  TcpSocket socket(loop);
  LocalWindowSystem windows;
  FakeSystemServices fakes;
  ClientServices services = fakes.ServicesOn(loop, socket);
  ClientServices real{loop,        socket,     windows,          services.MsgBox, services.Display,
                      services.Lock, services.Plugins, services.Disk, services.Env, services.Sound};
  Client client(real, "player$secret$127.0.0.1$" + std::to_string(port) + "$loc$");
  peers.Run();
  StartClient(client);
  ASSERT_TRUE(WaitUntil(loop, [&] { return peers.Done(); }, 60.0)) << "the login or the flood never came";
  peers.Join();

  // Every silent connection was dropped on its own time and replaced.
  EXPECT_GT(peers.SilentOpened, 2 * kSilentConnections);
  EXPECT_GT(peers.SilentDropped, kSilentConnections);

  ASSERT_GE(peers.KeepAlives.size(), 3u);
  for (std::size_t i = 1; i < peers.KeepAlives.size(); ++i) {
    SCOPED_TRACE(i);
    const double gap = MsBetween(peers.KeepAlives[i - 1], peers.KeepAlives[i]);
    EXPECT_GT(gap, 4800.0);
    EXPECT_LT(gap, 5400.0);
  }
  EXPECT_LT(MsBetween(peers.FloodStart, peers.KeepAlives.front()), 5400.0);

  ASSERT_GE(peers.Questions.size(), 30u);
  for (std::size_t i = 0; i < peers.Questions.size(); ++i) {
    SCOPED_TRACE(i);
    const Peers::Question& q = peers.Questions[i];
    ASSERT_TRUE(q.GotAnswer);
    EXPECT_LT(MsBetween(q.Sent, q.Answered), 100.0);
    // Not in a hand: the window tells the lobby it is idle.
    if (i + 1 < peers.Questions.size()) {
      ASSERT_TRUE(q.GotTold);
      EXPECT_LT(MsBetween(q.Sent, q.Told), 100.0);
    }
  }
}

}  // namespace
}  // namespace kelmar
