#include "host/local_window_system.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "host/peer_credentials.h"
#include "host/runtime_folder.h"
#include "host/window_endpoint_name.h"
#include "platform/window_endpoint_wire.h"

namespace kelmar {
namespace {

// How long an accepted connection may take to send its 16 bytes.
constexpr int kMessageReadTimeoutMs = kWindowAnswerTimeoutMs;
// Connections still sending their message, per window; beyond it the oldest
// is dropped, so a flood of silent ones costs a bounded amount.
constexpr std::size_t kPendingLimit = 64;

// An accepted connection whose message has not all arrived. Its bytes are
// read as they come, so a sender that stalls holds up nobody but itself.
struct PendingConnection {
  std::uint64_t Id = 0;
  int Fd = -1;
  pid_t Pid = 0;
  QDeadlineTimer Deadline;
  std::array<std::uint8_t, kWindowMessageSize> Bytes{};
  std::size_t Have = 0;
  QSocketNotifier* Notifier = nullptr;

  PendingConnection() = default;
  PendingConnection(const PendingConnection&) = delete;
  PendingConnection& operator=(const PendingConnection&) = delete;

  ~PendingConnection() {
    if (Notifier) {
      // Possibly inside its own activation, so not deleted right here.
      Notifier->setEnabled(false);
      Notifier->deleteLater();
    }
    if (Fd >= 0) ::close(Fd);
  }
};

// One window of this process. The listening socket is our own rather than a
// QLocalServer's: SendMessage accepts on it directly while it waits, and a
// QLocalServer whose notifier fires afterwards for the connection already
// taken blocks in accept or closes itself.
struct Listener {
  std::string Caption;
  std::string Path;
  WindowMessageHandler Handler;
  int Fd = -1;
  dev_t Device = 0;
  ino_t Inode = 0;
  QSocketNotifier* Notifier = nullptr;
  QTimer* DropTimer = nullptr;
  std::deque<std::unique_ptr<PendingConnection>> Pending;  // oldest first
  std::uint64_t NextPendingId = 1;

  bool IsOpen() const { return Fd >= 0; }

  void Close() {
    Handler = nullptr;
    Pending.clear();
    if (Notifier) {
      Notifier->setEnabled(false);
      Notifier->deleteLater();
      Notifier = nullptr;
    }
    if (DropTimer) {
      DropTimer->stop();
      DropTimer->deleteLater();
      DropTimer = nullptr;
    }
    if (Fd < 0) return;
    // Leave alone a socket file that a newer window has put in our place.
    struct stat info {};
    if (::lstat(Path.c_str(), &info) == 0 && info.st_dev == Device && info.st_ino == Inode) {
      ::unlink(Path.c_str());
    }
    ::close(Fd);
    Fd = -1;
  }

  ~Listener() { Close(); }
};

// Connections taken per wake-up, so a flood cannot hold the loop.
constexpr int kAcceptBurst = 32;

// Every window of this process, whichever LocalWindowSystem made it.
std::vector<std::weak_ptr<Listener>>& OpenListeners() {
  static std::vector<std::weak_ptr<Listener>> listeners;
  return listeners;
}

int RemainingMs(const QDeadlineTimer& deadline) {
  return static_cast<int>(std::max<qint64>(0, deadline.remainingTime()));
}

std::string PathOf(const std::string& caption) {
  return WindowEndpointPath(WindowEndpointFolderPath(), caption);
}

// A connection this process opened to a window's endpoint.
struct Connection {
  int Fd = -1;
  PeerCredentials Peer;

  Connection(int fd, PeerCredentials peer) : Fd(fd), Peer(peer) {}
  Connection(Connection&& other) noexcept : Fd(std::exchange(other.Fd, -1)), Peer(other.Peer) {}
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  Connection& operator=(Connection&&) = delete;
  ~Connection() {
    if (Fd >= 0) ::close(Fd);
  }
};

// How often a connect to a window whose queue is full is tried again.
constexpr int kBusyRetryMs = 5;

// A connection to the window's endpoint, only when it is our own user's.
// busy, when given, tells a window that is there but did not take the
// connection in time (its queue full) from one that is gone.
std::optional<Connection> ConnectTo(const std::string& path, const QDeadlineTimer& deadline,
                                    bool* busy = nullptr) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof(address.sun_path)) return std::nullopt;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return std::nullopt;
  for (;;) {
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) break;
    // A full queue takes no connection until the window accepts one; only
    // a missing or refusing endpoint means it is gone.
    if (errno != EAGAIN && errno != EINTR) {
      ::close(fd);
      return std::nullopt;
    }
    if (deadline.hasExpired()) {
      ::close(fd);
      if (busy) *busy = true;
      return std::nullopt;
    }
    ::poll(nullptr, 0, std::min(kBusyRetryMs, RemainingMs(deadline)));
  }
  std::optional<PeerCredentials> peer = SameUserPeer(fd);
  if (!peer) {
    ::close(fd);
    return std::nullopt;
  }
  return Connection(fd, *peer);
}

bool WriteAll(const Connection& connection, std::span<const std::uint8_t> bytes,
              const QDeadlineTimer& deadline) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t sent = ::send(connection.Fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (sent > 0) {
      done += static_cast<std::size_t>(sent);
      continue;
    }
    if (sent < 0 && errno == EINTR) continue;
    if (sent == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) return false;
    pollfd writable{connection.Fd, POLLOUT, 0};
    const int ready = ::poll(&writable, 1, RemainingMs(deadline));
    if (ready == 0 || (ready < 0 && errno != EINTR)) return false;  // the deadline passed, or broken
  }
  return true;
}

void DeliverPostedLater(std::weak_ptr<Listener> weak, WindowMessage message) {
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [weak = std::move(weak), message] {
        std::shared_ptr<Listener> listener = weak.lock();
        if (!listener || !listener->Handler) return;
        WindowMessageHandler handler = listener->Handler;  // it may close its own window
        handler(message);
      },
      Qt::QueuedConnection);
}

// Inside SendMessage a posted message waits for the event loop, as posted
// messages do; otherwise it is handled in arrival order with the rest.
void Serve(const std::shared_ptr<Listener>& listener, std::unique_ptr<PendingConnection> connection,
           bool insideSend) {
  std::optional<WindowMessage> message = DecodeWindowMessage(connection->Bytes);
  if (!message) return;
  message->SenderPid = connection->Pid;

  bool posted = message->Kind == WindowMessageKind::Posted;
  if (posted && insideSend) {
    DeliverPostedLater(listener, *message);
    return;
  }
  if (posted) connection.reset();                    // its sender waits for nothing
  WindowMessageHandler handler = listener->Handler;  // it may close its own window
  if (!handler) return;
  std::int32_t answer = handler(*message);
  if (posted) return;
  // Four bytes on a connection that has carried nothing back yet always fit
  // its buffer, so this neither blocks nor comes up short.
  auto bytes = EncodeWindowAnswer(answer);
  ::send(connection->Fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

enum class ReadResult { Waiting, Complete, Failed };

// Reads into bytes[have..size) what has come so far, without waiting.
ReadResult ReadUpTo(int fd, std::uint8_t* bytes, std::size_t size, std::size_t& have) {
  while (have < size) {
    ssize_t got = ::recv(fd, bytes + have, size - have, MSG_DONTWAIT);
    if (got > 0) {
      have += static_cast<std::size_t>(got);
    } else if (got < 0 && errno == EINTR) {
      continue;
    } else if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      return ReadResult::Waiting;
    } else {
      return ReadResult::Failed;  // closed before all of it came, or broken
    }
  }
  return ReadResult::Complete;
}

ReadResult ReadMore(PendingConnection& connection) {
  return ReadUpTo(connection.Fd, connection.Bytes.data(), connection.Bytes.size(), connection.Have);
}

void ArmDropTimer(Listener& listener) {
  if (!listener.DropTimer) return;
  if (listener.Pending.empty()) {
    listener.DropTimer->stop();
    return;
  }
  qint64 remaining = listener.Pending.front()->Deadline.remainingTime();
  listener.DropTimer->start(static_cast<int>(std::clamp<qint64>(remaining, 0, kMessageReadTimeoutMs)));
}

void DropExpired(Listener& listener) {
  // Deadlines run in accept order, so the expired ones are at the front.
  while (!listener.Pending.empty() && listener.Pending.front()->Deadline.hasExpired()) {
    listener.Pending.pop_front();
  }
  ArmDropTimer(listener);
}

// Reads what the connection has sent so far and serves it once whole.
void ReadPending(const std::shared_ptr<Listener>& listener, std::uint64_t id, bool insideSend) {
  auto& pending = listener->Pending;
  auto it = std::find_if(pending.begin(), pending.end(),
                         [id](const std::unique_ptr<PendingConnection>& c) { return c->Id == id; });
  if (it == pending.end()) return;
  ReadResult result = ReadMore(**it);
  if (result == ReadResult::Waiting) return;
  std::unique_ptr<PendingConnection> connection = std::move(*it);
  pending.erase(it);
  ArmDropTimer(*listener);
  if (result == ReadResult::Complete) Serve(listener, std::move(connection), insideSend);
}

void AcceptWaiting(const std::shared_ptr<Listener>& listener, bool insideSend) {
  for (int i = 0; i < kAcceptBurst && listener->IsOpen(); ++i) {
    int fd = ::accept4(listener->Fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;
    }
    std::optional<PeerCredentials> peer = SameUserPeer(fd);
    if (!peer) {
      ::close(fd);
      continue;
    }
    auto connection = std::make_unique<PendingConnection>();
    connection->Id = listener->NextPendingId++;
    connection->Fd = fd;
    connection->Pid = peer->Pid;
    connection->Deadline = QDeadlineTimer(kMessageReadTimeoutMs, Qt::PreciseTimer);
    connection->Notifier = new QSocketNotifier(fd, QSocketNotifier::Read);
    QObject::connect(connection->Notifier, &QSocketNotifier::activated,
                     [weak = std::weak_ptr<Listener>(listener), id = connection->Id] {
                       if (std::shared_ptr<Listener> l = weak.lock()) ReadPending(l, id, false);
                     });
    if (listener->Pending.size() >= kPendingLimit) listener->Pending.pop_front();
    std::uint64_t id = connection->Id;
    listener->Pending.push_back(std::move(connection));
    ArmDropTimer(*listener);
    // A sender usually writes at once, so its message may be whole already.
    ReadPending(listener, id, insideSend);
  }
}

// Reads what has come of the answer so far, without waiting.
ReadResult ReadAnswer(const Connection& connection, std::array<std::uint8_t, kWindowAnswerSize>& answer,
                      std::size_t& have) {
  return ReadUpTo(connection.Fd, answer.data(), answer.size(), have);
}

// Waits for the answer to a sent message and, meanwhile, serves messages
// sent to this process's own windows (their senders may be waiting on us).
std::optional<std::int32_t> AwaitAnswer(const Connection& connection, const QDeadlineTimer& deadline) {
  std::array<std::uint8_t, kWindowAnswerSize> answer{};
  std::size_t have = 0;
  for (;;) {
    ReadResult read = ReadAnswer(connection, answer, have);
    if (read == ReadResult::Complete) break;
    if (read == ReadResult::Failed) return std::nullopt;
    // Our own handlers may have kept us past the deadline; what had come by
    // then was read just above.
    if (deadline.hasExpired()) return std::nullopt;
    // The answer, then each window's listening socket and the connections
    // it has yet to read; the event loop is not running to serve them.
    struct Watched {
      std::shared_ptr<Listener> Owner;
      std::optional<std::uint64_t> PendingId;  // none: the listening socket
    };
    std::vector<pollfd> fds{{connection.Fd, POLLIN, 0}};
    std::vector<Watched> watched;
    int waitMs = RemainingMs(deadline);
    for (const std::weak_ptr<Listener>& weak : OpenListeners()) {
      std::shared_ptr<Listener> listener = weak.lock();
      if (!listener || !listener->IsOpen()) continue;
      DropExpired(*listener);
      fds.push_back({listener->Fd, POLLIN, 0});
      watched.push_back({listener, std::nullopt});
      for (const std::unique_ptr<PendingConnection>& pending : listener->Pending) {
        fds.push_back({pending->Fd, POLLIN, 0});
        watched.push_back({listener, pending->Id});
      }
      if (!listener->Pending.empty()) {
        waitMs = std::min(waitMs, RemainingMs(listener->Pending.front()->Deadline));
      }
    }
    if (::poll(fds.data(), fds.size(), waitMs) < 0 && errno != EINTR) return std::nullopt;
    for (std::size_t i = 0; i < watched.size(); ++i) {
      if (fds[i + 1].revents == 0) continue;
      const Watched& w = watched[i];
      if (!w.Owner->IsOpen()) continue;  // closed by a handler just now
      if (w.PendingId) {
        ReadPending(w.Owner, *w.PendingId, true);
      } else {
        AcceptWaiting(w.Owner, true);
      }
    }
  }
  return DecodeWindowAnswer(answer);
}

class LocalWindowEndpoint : public WindowEndpoint {
 public:
  explicit LocalWindowEndpoint(std::shared_ptr<Listener> listener) : listener_(std::move(listener)) {}
  ~LocalWindowEndpoint() override { listener_->Close(); }
  const std::string& Caption() const override { return listener_->Caption; }

 private:
  std::shared_ptr<Listener> listener_;
};

}  // namespace

bool LocalWindowSystem::FindWindow(const std::string& caption) {
  bool busy = false;
  return ConnectTo(PathOf(caption), QDeadlineTimer(kWindowAnswerTimeoutMs), &busy).has_value() || busy;
}

bool LocalWindowSystem::PostMessage(const std::string& caption, std::uint32_t msg, std::uint32_t wParam,
                                    std::uint32_t lParam) {
  QDeadlineTimer deadline(kWindowAnswerTimeoutMs);
  std::optional<Connection> connection = ConnectTo(PathOf(caption), deadline);
  if (!connection) return false;
  WindowMessage message{WindowMessageKind::Posted, msg, wParam, lParam, 0};
  return WriteAll(*connection, EncodeWindowMessage(message), deadline);
}

SendResult LocalWindowSystem::SendMessage(const std::string& caption, std::uint32_t msg, std::uint32_t wParam,
                                          std::uint32_t lParam) {
  QDeadlineTimer deadline(kWindowAnswerTimeoutMs);
  bool busy = false;
  std::optional<Connection> connection = ConnectTo(PathOf(caption), deadline, &busy);
  if (!connection) return SendResult{busy ? SendOutcome::Unanswered : SendOutcome::Refused, 0};
  // From here on the window is there, whatever becomes of the answer.
  WindowMessage message{WindowMessageKind::Sent, msg, wParam, lParam, 0};
  if (!WriteAll(*connection, EncodeWindowMessage(message), deadline))
    return SendResult{SendOutcome::Unanswered, 0};
  std::optional<std::int32_t> answer = AwaitAnswer(*connection, deadline);
  if (!answer) return SendResult{SendOutcome::Unanswered, 0};
  return SendResult{SendOutcome::Answered, *answer};
}

std::unique_ptr<WindowEndpoint> LocalWindowSystem::Listen(const std::string& caption,
                                                          WindowMessageHandler handler) {
  std::optional<std::string> folder = PrepareWindowEndpointFolder();
  if (!folder) return nullptr;
  std::string path = WindowEndpointPath(*folder, caption);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof(address.sun_path)) return nullptr;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);

  bool busy = false;
  if (ConnectTo(path, QDeadlineTimer(kWindowAnswerTimeoutMs), &busy) || busy)
    return nullptr;        // a live window has it
  ::unlink(path.c_str());  // nobody answers on it

  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return nullptr;
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    ::close(fd);
    return nullptr;
  }
  auto listener = std::make_shared<Listener>();
  listener->Caption = caption;
  listener->Path = path;
  listener->Fd = fd;
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || ::listen(fd, SOMAXCONN) != 0) {
    ::unlink(path.c_str());
    return nullptr;  // the listener closes the socket
  }
  listener->Device = info.st_dev;
  listener->Inode = info.st_ino;
  listener->Handler = std::move(handler);
  listener->Notifier = new QSocketNotifier(fd, QSocketNotifier::Read);
  QObject::connect(listener->Notifier, &QSocketNotifier::activated,
                   [weak = std::weak_ptr<Listener>(listener)] {
                     if (std::shared_ptr<Listener> l = weak.lock()) AcceptWaiting(l, false);
                   });
  listener->DropTimer = new QTimer;
  listener->DropTimer->setSingleShot(true);
  listener->DropTimer->setTimerType(Qt::PreciseTimer);
  QObject::connect(listener->DropTimer, &QTimer::timeout, [weak = std::weak_ptr<Listener>(listener)] {
    if (std::shared_ptr<Listener> l = weak.lock()) DropExpired(*l);
  });

  std::vector<std::weak_ptr<Listener>>& open = OpenListeners();
  std::erase_if(open, [](const std::weak_ptr<Listener>& weak) { return weak.expired(); });
  open.push_back(listener);
  return std::make_unique<LocalWindowEndpoint>(std::move(listener));
}

std::optional<int> LocalWindowSystem::OwnerPid(const std::string& caption) {
  std::optional<Connection> connection = ConnectTo(PathOf(caption), QDeadlineTimer(kWindowAnswerTimeoutMs));
  if (!connection) return std::nullopt;
  return connection->Peer.Pid;
}

}  // namespace kelmar
