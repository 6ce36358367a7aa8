/*
 * Runs one TCP client connection at a time on the event loop, without blocking it. Connect takes a
 * numeric address directly or resolves a name on a detached thread, then tries the addresses in
 * turn; from there Qt's socket notifiers drive sending and receiving. link_ holds the current
 * connection, inbound_ the bytes read ahead for the program, and connection_ a number that voids
 * events queued for an earlier connection. Callbacks go through Raise, so they run from the loop
 * and not inside the call that caused them. A link released with bytes unsent can move to
 * lingering_ to finish sending.
 */
#include "host/tcp_socket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

namespace kelmar {

namespace {

struct Address {
  sockaddr_storage Storage{};
  socklen_t Length = 0;

  int Family() const { return Storage.ss_family; }
  const sockaddr* Data() const { return reinterpret_cast<const sockaddr*>(&Storage); }
  bool operator==(const Address& other) const {
    // The length is compared first, so memcmp looks at the same number of used bytes on both
    // sides.
    return Length == other.Length && std::memcmp(&Storage, &other.Storage, Length) == 0;
  }
};

// The addresses of a getaddrinfo answer, in its order, each once, with the
// port set.
std::vector<Address> AddressesOf(const addrinfo* list, int port) {
  std::vector<Address> addresses;
  for (const addrinfo* node = list; node; node = node->ai_next) {
    // The port's place is known here for these two families; other entries are passed over.
    if (node->ai_family != AF_INET && node->ai_family != AF_INET6) continue;
    if (node->ai_addrlen > sizeof(sockaddr_storage)) continue;
    Address address;
    std::memcpy(&address.Storage, node->ai_addr, node->ai_addrlen);
    address.Length = node->ai_addrlen;
    if (node->ai_family == AF_INET) {
      reinterpret_cast<sockaddr_in*>(&address.Storage)->sin_port = htons(static_cast<std::uint16_t>(port));
    } else {
      reinterpret_cast<sockaddr_in6*>(&address.Storage)->sin6_port = htons(static_cast<std::uint16_t>(port));
    }
    // The port is set before the comparison, so equal entries match whole. The linear search keeps
    // the resolver's order, and a repeated address would cost a second attempt at the same peer.
    if (std::find(addresses.begin(), addresses.end(), address) == addresses.end())
      addresses.push_back(address);
  }
  return addresses;
}

// Blocks for as long as the resolver takes, so on the loop it is called with AI_NUMERICHOST, which
// does no name lookup. Failure of any kind gives an empty list.
std::vector<Address> GetAddresses(const std::string& host, int port, int flags) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // Without a socket type the resolver may list an address once for each type.
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = flags;
  addrinfo* list = nullptr;
  int result = ::getaddrinfo(host.c_str(), nullptr, &hints, &list);
  if (result == EAI_BADFLAGS && (flags & AI_ADDRCONFIG)) {
    // A resolver that does not know the flag answers without it.
    hints.ai_flags = flags & ~AI_ADDRCONFIG;
    result = ::getaddrinfo(host.c_str(), nullptr, &hints, &list);
  }
  if (result != 0) return {};
  std::vector<Address> addresses = AddressesOf(list, port);
  ::freeaddrinfo(list);
  return addresses;
}

// White space as a text's simplification drops it: ASCII's and Unicode's
// separators, in UTF-8.
std::string_view Trimmed(std::string_view text) {
  static constexpr std::string_view kSpaces[] = {" ",
                                                 "\t",
                                                 "\n",
                                                 "\v",
                                                 "\f",
                                                 "\r",
                                                 "\xC2\x85",
                                                 "\xC2\xA0",
                                                 "\xE1\x9A\x80",
                                                 "\xE2\x80\x80",
                                                 "\xE2\x80\x81",
                                                 "\xE2\x80\x82",
                                                 "\xE2\x80\x83",
                                                 "\xE2\x80\x84",
                                                 "\xE2\x80\x85",
                                                 "\xE2\x80\x86",
                                                 "\xE2\x80\x87",
                                                 "\xE2\x80\x88",
                                                 "\xE2\x80\x89",
                                                 "\xE2\x80\x8A",
                                                 "\xE2\x80\xA8",
                                                 "\xE2\x80\xA9",
                                                 "\xE2\x80\xAF",
                                                 "\xE2\x81\x9F",
                                                 "\xE3\x80\x80"};
  // Passes repeat until one strips nothing, since removing one space can bare another that stands
  // earlier in the table: "\t host" loses the tab in the first pass, the blank in the second, and
  // the third ends the loop.
  for (bool trimmed = true; trimmed && !text.empty();) {
    trimmed = false;
    for (std::string_view space : kSpaces) {
      if (text.starts_with(space)) {
        text.remove_prefix(space.size());
        trimmed = true;
      }
      if (text.ends_with(space)) {
        text.remove_suffix(space.size());
        trimmed = true;
      }
    }
  }
  return text;
}

// What a failed connect reports: for each cause the number and text the
// program has always been given.
int ConnectFailureNumber(int error) {
  return error == ECONNREFUSED || error == EINVAL ? kSockErrRefused : kSockErrNetwork;
}

const char* ConnectFailureText(int error) {
  switch (error) {
    case ECONNREFUSED:
    case EINVAL:
      return "Connection refused";
    case ETIMEDOUT:
      return "Connection timed out";
    case EHOSTUNREACH:
      return "Host unreachable";
    case ENETUNREACH:
      return "Network unreachable";
    case EADDRINUSE:
      return "The bound address is already in use";
    case EACCES:
    case EPERM:
      return "Permission denied";
    case EAGAIN:
      return "Invalid socket descriptor";
    default:
      return "Unknown error";
  }
}

const char* SocketCreationFailureText(int error) {
  switch (error) {
    case EPROTONOSUPPORT:
    case EAFNOSUPPORT:
    case EINVAL:
      return "Protocol type not supported";
    case ENFILE:
    case EMFILE:
    case ENOBUFS:
    case ENOMEM:
      return "Out of resources";
    case EACCES:
      return "Permission denied";
    default:
      return "Unknown error";
  }
}

// These two errors are told to the program as a close; other errors on a connected link go to
// LinkFailed.
bool PeerGone(int error) { return error == EPIPE || error == ECONNRESET; }

}  // namespace

// A name being resolved. The thread holds it as long as it runs, so a
// socket closed or destroyed meanwhile just stops listening for the answer.
struct TcpSocket::Lookup {
  int WakeFd = -1;  // written once the answer is in
  // Guards Done and Addresses, which the resolving thread writes and the loop reads.
  std::mutex Mutex;
  bool Done = false;
  std::vector<Address> Addresses;

  // Runs when the last holder lets go, be it the thread or the link, so the thread can still write
  // to WakeFd after the link is gone.
  ~Lookup() {
    if (WakeFd >= 0) ::close(WakeFd);
  }
};

// One connection: its name lookup, the addresses still to try, then the
// socket with its notifiers and the bytes still to send.
struct TcpSocket::Link {
  // Finds the link again once it has moved to lingering_.
  std::uint64_t Id = 0;
  std::shared_ptr<TcpSocket::Lookup> Pending;
  QSocketNotifier* LookupNotifier = nullptr;
  std::vector<Address> Addresses;
  // Index of the next address to try; it outlasts a single ConnectNext call.
  std::size_t NextAddress = 0;
  Failure LastFailure{kSockErrNetwork, "Unknown error"};
  int Fd = -1;
  QSocketNotifier* Read = nullptr;
  QSocketNotifier* Write = nullptr;
  bool Connected = false;
  bool ReadPaused = false;
  std::vector<std::uint8_t> Outbound;
  // Bytes at the front of Outbound that the system has taken already: with 1000 queued and Sent at
  // 600, 400 are unsent. It must not exceed Outbound's size, or Unsent would wrap around.
  std::size_t Sent = 0;

  Link() = default;
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;
  ~Link() {
    DropLookup();
    DropSocket();
  }

  std::size_t Unsent() const { return Outbound.size() - Sent; }

  // Possibly from inside the notifier's own activation, so not deleted
  // right here; disabled, it hears nothing more.
  static void Retire(QSocketNotifier*& notifier) {
    if (!notifier) return;
    notifier->setEnabled(false);
    notifier->deleteLater();
    notifier = nullptr;
  }
  void DropLookup() {
    // The notifier is silenced before the lookup is let go, as that may close the descriptor it
    // watches.
    Retire(LookupNotifier);
    Pending.reset();
  }
  void DropSocket() {
    // Both notifiers are disabled before the close, since the system may give the same descriptor
    // number to the next socket opened.
    Retire(Read);
    Retire(Write);
    if (Fd >= 0) ::close(Fd);
    Fd = -1;
    Connected = false;
    ReadPaused = false;
  }
};

TcpSocket::TcpSocket(EventLoop& loop, int connectTimeoutMs)
    : loop_(loop), connectTimeoutMs_(connectTimeoutMs), owner_(std::make_unique<QObject>()) {
  connectTimer_ = new QTimer(owner_.get());
  connectTimer_->setSingleShot(true);
  // The timer is started once per Connect, so the lookup and all the address attempts share one
  // time limit. The link is dropped first, so no late notifier can complete a connection already
  // reported as timed out.
  QObject::connect(connectTimer_, &QTimer::timeout, owner_.get(), [this] {
    Release(false);
    Fail(kSockErrTimedOut, "Connection timed out");
  });
}

TcpSocket::~TcpSocket() {
  // The links go while owner_ still lives: their destructors touch notifiers that are owner_'s
  // children.
  link_.reset();
  lingering_.clear();
  // owner_ takes the notifiers and timers with it.
}

template <typename F>
void TcpSocket::Raise(F event) {
  // The event keeps the connection number of its making. If an attempt numbered 4 fails and the
  // program calls Connect again before the loop gets to it, connection_ is 5 and the old error is
  // dropped.
  loop_.Post([this, alive = std::weak_ptr<char>(alive_), connection = connection_, event = std::move(event)] {
    // The order matters: connection_ is read through this, so the socket must first be known to be
    // alive.
    if (!alive.expired() && connection == connection_) event();
  });
}

void TcpSocket::RaiseArrival() {
  Raise([this] {
    // The count is taken when the event runs, so bytes fetched meanwhile are not announced and an
    // emptied buffer raises nothing.
    if (DataArrival && BytesReceived() > 0) DataArrival(BytesReceived());
  });
}

// Callers have let go of the link by now. state_ turns to kSockError when the event runs, so until
// then the program still sees the earlier state.
void TcpSocket::Fail(int number, std::string description) {
  connectTimer_->stop();
  Raise([this, number, text = std::move(description)] {
    state_ = kSockError;
    if (OnError) OnError(number, text);
  });
}

void TcpSocket::Release(bool linger) {
  if (!link_) return;
  std::unique_ptr<Link> old = std::move(link_);
  if (!linger || !old->Connected || old->Unsent() == 0) return;  // old closes here
  // Nothing more is read; the rest is sent as the system takes it, for a
  // while at most.
  old->Read->setEnabled(false);
  old->Write->setEnabled(true);
  // Read before the move, which leaves old empty.
  const std::uint64_t id = old->Id;
  lingering_.push_back(std::move(old));
  // The timer holds the id and not a pointer, as the link may have finished and been destroyed
  // earlier; dropping an id that is gone does nothing.
  QTimer::singleShot(kLingerMs, owner_.get(), [this, id] { DropLingering(id); });
}

void TcpSocket::DropLingering(std::uint64_t id) {
  std::erase_if(lingering_, [id](const std::unique_ptr<Link>& link) { return link->Id == id; });
}

void TcpSocket::EndConnection() {
  Release(true);
  // From here on the events still queued for the old connection are void, so its arrivals cannot
  // be mistaken for the new one's after inbound_ is emptied.
  ++connection_;
  inbound_.clear();
  inboundStart_ = 0;
  connectTimer_->stop();
}

void TcpSocket::Connect() {
  EndConnection();
  // Set before the address is checked, so a bad address too is reported as an error event after a
  // connecting state.
  state_ = kSockConnecting;
  if (RemoteHost.empty() || RemotePort < 1 || RemotePort > 65535) {
    Fail(kSockErrBadAddress, "No usable address to connect to");
    return;
  }
  link_ = std::make_unique<Link>();
  link_->Id = nextLinkId_++;
  connectTimer_->start(connectTimeoutMs_);
  // A name with a NUL in it names no host.
  if (RemoteHost.find('\0') != std::string::npos) {
    link_.reset();
    Fail(kSockErrHostNotFound, "Host not found");
    return;
  }
  // An address needs no lookup.
  link_->Addresses = GetAddresses(std::string(Trimmed(RemoteHost)), RemotePort, AI_NUMERICHOST);
  // A numeric address starts its connect right here, within the caller's call; a result still
  // comes as an event.
  if (!link_->Addresses.empty()) {
    ConnectNext();
    return;
  }
  StartLookup(RemoteHost);
}

// The thread gets copies of host and port and a share of the lookup, but not this, so the socket
// may be destroyed while the resolver is still at work.
void TcpSocket::StartLookup(const std::string& host) {
  auto lookup = std::make_shared<Lookup>();
  // The descriptor carries the thread's wake-up into the loop, where a notifier can watch it.
  lookup->WakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (lookup->WakeFd >= 0) {
    try {
      std::thread([lookup, host, port = RemotePort] {
        std::vector<Address> addresses = GetAddresses(host, port, AI_ADDRCONFIG | AI_IDN);
        {
          // The answer is stored and marked before the wake-up is written, so the loop finds it
          // complete.
          std::lock_guard<std::mutex> lock(lookup->Mutex);
          lookup->Addresses = std::move(addresses);
          lookup->Done = true;
        }
        const std::uint64_t one = 1;
        [[maybe_unused]] ssize_t written = ::write(lookup->WakeFd, &one, sizeof one);
      }).detach();
    } catch (const std::system_error&) {
      ::close(lookup->WakeFd);
      // Marks the failure for the test below, and keeps the destructor from closing the descriptor
      // again. A thread that cannot be started thus ends the same way as an eventfd that cannot be
      // made.
      lookup->WakeFd = -1;
    }
  }
  if (lookup->WakeFd < 0) {
    link_.reset();
    Fail(kSockErrNetwork, "Out of resources");
    return;
  }
  link_->Pending = lookup;
  auto* notifier = new QSocketNotifier(lookup->WakeFd, QSocketNotifier::Read, owner_.get());
  link_->LookupNotifier = notifier;
  QObject::connect(notifier, &QSocketNotifier::activated, owner_.get(), [this, notifier] {
    // An activation of a notifier that has been retired, or that belongs to an earlier link, no
    // longer matches and is ignored.
    if (link_ && link_->LookupNotifier == notifier) OnLookupDone();
  });
}

void TcpSocket::OnLookupDone() {
  Link& link = *link_;
  std::uint64_t count = 0;
  // Reading sets the eventfd's counter back to zero; left as it is, the descriptor would stay
  // readable and the notifier would keep firing.
  [[maybe_unused]] ssize_t got = ::read(link.Pending->WakeFd, &count, sizeof count);
  {
    std::lock_guard<std::mutex> lock(link.Pending->Mutex);
    if (!link.Pending->Done) return;
    link.Addresses = std::move(link.Pending->Addresses);
  }
  // Done after the lock's scope has ended, because this may destroy the lookup and the mutex in
  // it.
  link.DropLookup();
  if (link.Addresses.empty()) {
    link_.reset();
    Fail(kSockErrHostNotFound, "Host not found");
    return;
  }
  ConnectNext();
}

// Write stays enabled, as a connect under way reports its outcome by the socket turning writable.
// Read waits until Linked turns it on.
void TcpSocket::Watch(Link& link, int fd) {
  link.Fd = fd;
  link.Read = new QSocketNotifier(fd, QSocketNotifier::Read, owner_.get());
  link.Read->setEnabled(false);
  link.Write = new QSocketNotifier(fd, QSocketNotifier::Write, owner_.get());
  QObject::connect(link.Read, &QSocketNotifier::activated, owner_.get(),
                   [this, notifier = link.Read] { OnReadable(notifier); });
  QObject::connect(link.Write, &QSocketNotifier::activated, owner_.get(),
                   [this, notifier = link.Write] { OnWritable(notifier); });
}

// Tries the addresses in turn, as a name with several gets them; the last
// failure is the one reported.
void TcpSocket::ConnectNext() {
  Link& link = *link_;
  while (link.NextAddress < link.Addresses.size()) {
    // The index moves on before the attempt, so a later call resumes with the next address. With
    // three addresses and the first in progress, NextAddress is 1; if that one fails, OnWritable
    // comes back here and the second is tried.
    const Address& address = link.Addresses[link.NextAddress++];
    const int fd = ::socket(address.Family(), SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
      link.LastFailure = {kSockErrNetwork, SocketCreationFailureText(errno)};
      continue;
    }
    // Urgent bytes stay in the stream with the rest.
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_OOBINLINE, &one, sizeof one);
    // The link owns the descriptor from here, so DropSocket can clean up after a connect that
    // fails at once.
    Watch(link, fd);
    if (::connect(fd, address.Data(), address.Length) == 0) {
      Linked();
      return;
    }
    const int error = errno;
    if (error == EINPROGRESS || error == EALREADY || error == EINTR) return;  // the write notifier tells
    link.LastFailure = {ConnectFailureNumber(error), ConnectFailureText(error)};
    // Closes this attempt before Watch overwrites Fd and the notifiers for the next one.
    link.DropSocket();
  }
  // Copied out, since the link that holds it is destroyed on the next line.
  const Failure failure = link.LastFailure;
  link_.reset();
  Fail(failure.Number, failure.Text);
}

void TcpSocket::Linked() {
  Link& link = *link_;
  link.Connected = true;
  // An idle socket is nearly always writable, so an enabled notifier would fire without end. Flush
  // turns it on again when bytes have to wait.
  link.Write->setEnabled(false);
  link.Read->setEnabled(true);
  connectTimer_->stop();
  Raise([this] {
    // state_ becomes kSockConnected just before OnConnect, so SendData refuses until then, though
    // the link itself is already up.
    if (state_ != kSockConnecting) return;
    state_ = kSockConnected;
    if (OnConnect) OnConnect();
  });
}

// Serves three cases: a connected link with bytes waiting, a link whose connect has come to an
// end, and a lingering link. A notifier that matches none of them is ignored.
void TcpSocket::OnWritable(QSocketNotifier* notifier) {
  int error = 0;
  if (link_ && link_->Write == notifier) {
    Link& link = *link_;
    if (link.Connected) {
      if (Flush(link, error) != Flushed::Broken) return;
      if (PeerGone(error)) {
        PeerClosed();
      } else {
        LinkFailed(error);
      }
      return;
    }
    socklen_t length = sizeof error;
    // SO_ERROR holds the outcome of a connect that did not finish at once; zero alone does not
    // prove a connection, so the peer's name is asked for too.
    if (::getsockopt(link.Fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
    if (error == 0) {
      sockaddr_storage peer{};
      socklen_t peerLength = sizeof peer;
      if (::getpeername(link.Fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) == 0) Linked();
      return;  // not yet: the notifier tells again
    }
    if (error == EINPROGRESS || error == EALREADY || error == EINTR) return;
    link.LastFailure = {ConnectFailureNumber(error), ConnectFailureText(error)};
    // This address has failed; ConnectNext goes on with the rest or reports the failure just
    // stored.
    link.DropSocket();
    ConnectNext();
    return;
  }
  for (const std::unique_ptr<Link>& lingering : lingering_) {
    if (lingering->Write != notifier) continue;
    // A lingering link ends when all is sent or when it breaks, and a break is not reported, as
    // its connection is over for the program. Dropping it changes the vector being walked, so the
    // return must follow at once.
    if (Flush(*lingering, error) != Flushed::Waiting) DropLingering(lingering->Id);
    return;
  }
}

// Hands the system all it takes; the write notifier watches only while
// something waits.
TcpSocket::Flushed TcpSocket::Flush(Link& link, int& error) {
  while (link.Unsent() > 0) {
    // MSG_NOSIGNAL turns a vanished peer into EPIPE; without it SIGPIPE would by default end the
    // program.
    const ssize_t sent = ::send(link.Fd, link.Outbound.data() + link.Sent, link.Unsent(), MSG_NOSIGNAL);
    if (sent > 0) {
      link.Sent += static_cast<std::size_t>(sent);
      continue;
    }
    if (sent < 0 && errno == EINTR) continue;
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // Sent keeps the progress: if 6000 of 10000 bytes were taken, the next call starts at byte
      // 6000.
      link.Write->setEnabled(true);
      return Flushed::Waiting;
    }
    error = sent < 0 ? errno : EPIPE;
    return Flushed::Broken;
  }
  // Cleared together with Sent, as the one counts into the other.
  link.Outbound.clear();
  link.Sent = 0;
  link.Write->setEnabled(false);
  return Flushed::All;
}

void TcpSocket::OnReadable(QSocketNotifier* notifier) {
  if (!link_ || link_->Read != notifier || !link_->Connected) return;
  Link& link = *link_;
  // The inner minimum keeps the unsigned subtraction from wrapping when the buffer holds more than
  // the limit.
  const std::size_t room = kReadAheadBytes - std::min(kReadAheadBytes, BytesReceived());
  // A recv with no room would return 0, which below means that the peer has closed.
  if (room == 0) {
    link.Read->setEnabled(false);
    link.ReadPaused = true;
    return;
  }
  std::array<std::uint8_t, kReadAheadBytes> bytes;
  const ssize_t got = ::recv(link.Fd, bytes.data(), room, 0);
  // One read for each activation; what is left in the system makes the notifier fire again.
  if (got > 0) {
    inbound_.insert(inbound_.end(), bytes.begin(), bytes.begin() + got);
    RaiseArrival();
    if (BytesReceived() >= kReadAheadBytes) {
      // While reading is paused the system's own buffer fills, and TCP then holds the sender back.
      // GetData starts it again.
      link.Read->setEnabled(false);
      link.ReadPaused = true;
    }
    return;
  }
  const int error = got < 0 ? errno : 0;
  if (error == EAGAIN || error == EWOULDBLOCK || error == EINTR) return;
  // A reset is the peer closing, as an orderly end is.
  if (got == 0 || error == ECONNRESET) {
    PeerClosed();
  } else {
    LinkFailed(error);
  }
}

// The bytes that came before the close stay the program's to read, and
// are told of once more before the close itself.
void TcpSocket::PeerClosed() {
  // The link goes at once, while state_ stays kSockConnected until the event runs, which is why
  // SendData checks both. Bytes still unsent go with the link, and references to it held by the
  // caller are no longer valid.
  link_.reset();
  if (BytesReceived() > 0) RaiseArrival();
  Raise([this] {
    if (state_ != kSockConnected) return;
    state_ = kSockClosed;
    if (OnClose) OnClose();
  });
}

// A link broken otherwise is an error; the bytes read before it stay
// readable.
void TcpSocket::LinkFailed(int error) {
  link_.reset();
  // Queued before the arrival, unlike in PeerClosed, where the arrival is queued first.
  Fail(kSockErrNetwork, std::strerror(error));
  if (BytesReceived() > 0) RaiseArrival();
}

// The state changes immediately and OnClose is not raised, since the program itself asked. Unsent
// bytes may still go out through the lingering link.
void TcpSocket::Close() {
  EndConnection();
  state_ = kSockClosed;
}

bool TcpSocket::SendData(const std::uint8_t* data, std::size_t size) {
  if (state_ != kSockConnected || !link_ || !link_->Connected) return false;
  if (size == 0) return true;
  Link& link = *link_;
  // The sent part is cut off once it makes up half the buffer, so bytes are not shifted on every
  // call: with 8000 held, a Sent of 5000 leaves 3000 to move, while a Sent of 3000 is left alone.
  if (link.Sent > 0 && link.Sent >= link.Outbound.size() / 2) {
    link.Outbound.erase(link.Outbound.begin(),
                        link.Outbound.begin() + static_cast<std::ptrdiff_t>(link.Sent));
    link.Sent = 0;
  }
  link.Outbound.insert(link.Outbound.end(), data, data + size);
  // Handed to the system now, so that the bytes go out even when the
  // program ends right after.
  int error = 0;
  // Waiting counts as success too: the rest is queued and OnWritable sends it.
  if (Flush(link, error) != Flushed::Broken) return true;
  if (PeerGone(error)) {
    PeerClosed();
  } else {
    LinkFailed(error);
  }
  return false;
}

std::size_t TcpSocket::GetData(std::vector<std::uint8_t>& out, std::size_t maxBytes) {
  const std::size_t taken = std::min(maxBytes, BytesReceived());
  const auto from = inbound_.begin() + static_cast<std::ptrdiff_t>(inboundStart_);
  // Replaces what out held; with nothing to read it comes back empty.
  out.assign(from, from + static_cast<std::ptrdiff_t>(taken));
  inboundStart_ += taken;
  if (inboundStart_ == inbound_.size()) {
    inbound_.clear();
    inboundStart_ = 0;
  } else if (inboundStart_ >= kReadAheadBytes / 2) {
    // Taken bytes are cut off the front only after half the read-ahead size has gone by, so many
    // small reads do not each shift the buffer.
    inbound_.erase(inbound_.begin(), inbound_.begin() + static_cast<std::ptrdiff_t>(inboundStart_));
    inboundStart_ = 0;
  }
  // Reading from the system goes on once the program has taken all that was
  // read ahead.
  if (link_ && link_->ReadPaused && BytesReceived() == 0) {
    link_->ReadPaused = false;
    link_->Read->setEnabled(true);
  }
  return out.size();
}

}  // namespace kelmar
