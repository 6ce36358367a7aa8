/*
 * Runs the table over a loopback TCP link, with one client at a time, in a single thread around
 * poll. Bytes from the client are cut into messages for core_, which leaves replies and notes that
 * SendCoreMessages logs and puts into out_; WriteClient sends what is due from there. Bot moves,
 * delayed chunks and time limits are checked on each pass of the loop, and stdin commands act on
 * the link, the queue or the table. The table outlives a link, so a client can come back into its
 * hand.
 */
#include "table-server/table_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "shared/messages/chat.h"
#include "shared/seats.h"
#include "table-server/message_log.h"

namespace kelmar {
namespace {

// A link the server dropped may come back for about as long as the client
// keeps trying (21 attempts 3 s apart).
constexpr std::int64_t kReconnectWaitMs = 70000;
// The time limits of the run, the idle wait and the reconnect wait are not part of Deadline; this
// cap on the poll wakes the loop often enough to notice them about a second late at worst.
constexpr int kLongestPollMs = 1000;

// The log goes to stderr, which leaves stdout to the listening line that a launching program may
// read.
void Log(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

void SetNonBlocking(int fd) {
  const int flags = fcntl(fd, F_GETFL, 0);
  if (flags >= 0) fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

}  // namespace

TableServer::TableServer(const ServerOptions& options) : options_(options), core_(options.Table) {}

TableServer::~TableServer() {
  if (clientFd_ >= 0) close(clientFd_);
  if (listenFd_ >= 0) close(listenFd_);
}

// A steady clock, so setting the system time moves no deadline. The values mean something only as
// differences.
std::int64_t TableServer::NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// On failure error names the cause, and a socket already opened stays in listenFd_ for the
// destructor to close.
bool TableServer::Listen(std::string& error) {
  listenFd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listenFd_ < 0) {
    error = std::string("socket: ") + std::strerror(errno);
    return false;
  }
  const int on = 1;
  // Lets a restarted server bind the same port while connections of the previous run are still in
  // TIME_WAIT.
  setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(options_.Port));
  if (bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listenFd_, 4) != 0) {
    error = "cannot listen on 127.0.0.1:" + std::to_string(options_.Port) + ": " + std::strerror(errno);
    return false;
  }
  // With port 0 the system picks the port at bind, so the address is read back to print the real
  // one.
  socklen_t size = sizeof address;
  getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &size);
  SetNonBlocking(listenFd_);
  std::printf("listening on %d\n", ntohs(address.sin_port));
  // stdout is fully buffered when it is a pipe; without the flush a program waiting for the port
  // would not see the line.
  std::fflush(stdout);
  return true;
}

// Returns 1 when the port cannot be opened or poll fails. Limits are checked first, then the bot,
// then the writes, and only then does the loop wait.
int TableServer::Run() {
  std::string error;
  if (!Listen(error)) {
    Log("table-server: " + error);
    return 1;
  }
  stdinOpen_ = options_.StdinCommands;
  startMs_ = NowMs();
  // The idle time counts from the start, so a server nobody connects to ends as well.
  noClientSinceMs_ = startMs_;

  while (!quit_) {
    const std::int64_t now = NowMs();
    if (now - startMs_ >= std::int64_t{options_.MaxSeconds} * 1000) {
      Log("end: --max-seconds reached");
      break;
    }
    if (clientFd_ < 0 && options_.IdleExitSeconds > 0 &&
        now - noClientSinceMs_ >= std::int64_t{options_.IdleExitSeconds} * 1000) {
      Log("end: no client for --idle-exit seconds");
      break;
    }
    // Applies only after a drop command: a link dropped at 100000 ms ends the server from 170000
    // ms on unless AcceptClient has cleared the flag.
    if (clientFd_ < 0 && droppedByUs_ && options_.ExitAfterClient && now - droppedAtMs_ >= kReconnectWaitMs) {
      Log("end: the dropped client did not come back");
      break;
    }

    if (BotMayAct()) {
      // The due time is fixed once, when the bot's turn is first seen: at 5000 ms with a delay of
      // 800 it is 5800, however often the loop passes in between. Setting it on every pass would
      // push the move away forever.
      if (!botDueMs_) botDueMs_ = now + options_.BotDelayMs;
      if (now >= *botDueMs_) {
        botDueMs_.reset();
        core_.PlayBot();
        SendCoreMessages();
        // The next seat may be a bot too; a new pass gives it its own full delay.
        continue;
      }
    } else {
      // A bot's wait is forgotten when the link goes or the turn passes to the client, so a
      // returning client gets the whole delay again.
      botDueMs_.reset();
      // Nothing more comes until the client acts: a short burst goes now.
      if (out_.BurstPending()) out_.FlushBurst(now);
    }
    WriteClient();

    std::vector<pollfd> fds;
    fds.push_back({listenFd_, POLLIN, 0});
    if (clientFd_ >= 0) {
      short events = POLLIN;
      // Asked for only when a chunk is due. A socket is writable nearly all the time, so a
      // standing request would make poll return at once and the loop spin.
      if (out_.Due(NowMs())) events |= POLLOUT;
      fds.push_back({clientFd_, events, 0});
    }
    if (stdinOpen_) fds.push_back({STDIN_FILENO, POLLIN, 0});

    int timeout = kLongestPollMs;
    if (const auto deadline = Deadline()) {
      // A deadline already past gives 0, so poll only looks and returns; a negative number would
      // make it wait without end.
      timeout = static_cast<int>(std::clamp<std::int64_t>(*deadline - NowMs(), 0, kLongestPollMs));
    }
    if (poll(fds.data(), fds.size(), timeout) < 0) {
      if (errno == EINTR) continue;
      Log(std::string("end: poll: ") + std::strerror(errno));
      exitCode_ = 1;
      break;
    }
    for (const pollfd& fd : fds) {
      if (fd.revents == 0) continue;
      if (fd.fd == listenFd_) {
        AcceptClient();
      } else if (fd.fd == STDIN_FILENO) {
        ReadStdin();
      } else if (fd.fd == clientFd_) {
        // Hang-ups and errors go through recv as well, so data still in the socket is read first
        // and the closing happens in one place.
        if (fd.revents & (POLLIN | POLLHUP | POLLERR)) ReadClient();
        // ReadClient may just have closed the link, hence the second look at clientFd_.
        if (clientFd_ >= 0 && (fd.revents & POLLOUT)) WriteClient();
      }
    }
  }
  return exitCode_;
}

// A connection alone is not enough: bots wait until the new link has logged in or been let back
// into its hand, or their moves would go to a client not yet at the table.
bool TableServer::BotMayAct() const { return clientFd_ >= 0 && linkReady_ && core_.BotToAct(); }

// The earlier of the bot's move and the next queued chunk. Empty means nothing is timed and poll
// waits its longest.
std::optional<std::int64_t> TableServer::Deadline() const {
  std::optional<std::int64_t> deadline = botDueMs_;
  if (clientFd_ >= 0) {
    if (const auto due = out_.NextDue()) deadline = deadline ? std::min(*deadline, *due) : *due;
  }
  return deadline;
}

void TableServer::AcceptClient() {
  sockaddr_in peer{};
  socklen_t size = sizeof peer;
  const int fd = accept4(listenFd_, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_CLOEXEC);
  if (fd < 0) return;
  // The second connection is accepted and then closed. Left in the backlog it would keep the
  // listener readable and wake poll on every pass.
  if (clientFd_ >= 0) {
    Log("refused a second connection: one client at a time");
    close(fd);
    return;
  }
  // On Linux an accepted socket does not inherit O_NONBLOCK from the listener.
  SetNonBlocking(fd);
  const int on = 1;
  // Without this the system could hold small writes back and join them, which would blur the
  // separate pieces and lines that split and stream are meant to produce.
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  clientFd_ = fd;
  linkReady_ = false;
  droppedByUs_ = false;
  received_.clear();
  Log("client connected from port " + std::to_string(ntohs(peer.sin_port)));
}

// Drops everything tied to the link: unsent chunks, half-received bytes and the ready mark. core_
// is not touched, so a hand in play can be resumed, and whether the server ends is left to the
// caller.
void TableServer::CloseLink(const char* why) {
  if (clientFd_ < 0) return;
  close(clientFd_);
  clientFd_ = -1;
  linkReady_ = false;
  out_.Clear();
  received_.clear();
  noClientSinceMs_ = NowMs();
  Log(why);
}

// Takes one recv per call, since poll reports the socket again while data remains. TCP keeps no
// message borders: 600 bytes give two messages of 272, and the last 56 wait in received_ for the
// rest.
void TableServer::ReadClient() {
  std::uint8_t buffer[4096];
  const ssize_t n = recv(clientFd_, buffer, sizeof buffer, 0);
  if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
    CloseLink("the client closed its link");
    if (options_.ExitAfterClient) {
      Log("end: the client has gone");
      quit_ = true;
    }
    return;
  }
  if (n < 0) return;
  received_.insert(received_.end(), buffer, buffer + n);
  std::size_t used = 0;
  // The test of clientFd_ must come first: SendCoreMessages can close the link and clear
  // received_, and size() - used would then wrap to a huge number.
  while (clientFd_ >= 0 && received_.size() - used >= kNetMessageSize) {
    NetMessage::Buffer bytes;
    std::copy_n(received_.begin() + static_cast<std::ptrdiff_t>(used), kNetMessageSize, bytes.begin());
    used += kNetMessageSize;
    const NetMessage message(bytes);
    Log(DescribeMessage(message, Direction::Received));
    core_.Receive(message);
    // A refused login does not bring the table to AwaitReady, so the link stays unready.
    if (message.Code() == kLoginMessage && core_.Phase() == TablePhase::AwaitReady) linkReady_ = true;
    if (message.Code() == kReconnectMessage && core_.LastReconnectAccepted()) linkReady_ = true;
    SendCoreMessages();
  }
  // A failed write on the way closes the link and empties the buffer.
  if (clientFd_ < 0) return;
  received_.erase(received_.begin(), received_.begin() + static_cast<std::ptrdiff_t>(used));
}

// Sends the chunks that are due until the queue has no more, the socket is full or 256 have gone.
// What is left stays in out_, and the loop asks for POLLOUT to carry on.
void TableServer::WriteClient() {
  const std::int64_t now = NowMs();
  // Bounded: each pass writes one chunk or stops.
  for (int chunks = 0; clientFd_ >= 0 && out_.Due(now) && chunks < 256; ++chunks) {
    const auto bytes = out_.Front();
    // MSG_NOSIGNAL turns a write to a closed link into an error return; the SIGPIPE sent otherwise
    // would end the process.
    const ssize_t n = send(clientFd_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return;
      CloseLink("the client's link failed on write");
      if (options_.ExitAfterClient) quit_ = true;
      return;
    }
    out_.Consume(static_cast<std::size_t>(n));
    // A short write means the socket buffer is full, so another try now would gain nothing.
    if (static_cast<std::size_t>(n) < bytes.size()) return;
  }
}

// Must follow any call that makes core_ produce messages, or they stay in its outbox until the
// next one. The notes are woven in by their AfterMessages: for a refused play the note has 0 and
// is logged before message 0, the repeated turn.
void TableServer::SendCoreMessages() {
  const std::int64_t now = NowMs();
  const std::vector<TableCore::Note> notes = core_.TakeNotes();
  const std::vector<NetMessage> messages = core_.TakeOutbox();
  std::size_t nextNote = 0;
  auto logNotesUpTo = [&](std::size_t sent) {
    for (; nextNote < notes.size() && notes[nextNote].AfterMessages <= sent; ++nextNote) {
      Log("table: " + notes[nextNote].Text);
    }
  };
  for (std::size_t i = 0; i < messages.size(); ++i) {
    logNotesUpTo(i);
    const NetMessage& message = messages[i];
    const std::string line = DescribeMessage(message, Direction::Sent);
    // Without a link the messages are logged and discarded, not kept for later; an accepted
    // reconnect repeats the client's turn if it is due.
    if (clientFd_ < 0) {
      Log(line + " (not sent: no client)");
      continue;
    }
    const std::string how = out_.Push(message, now);
    Log(how.empty() ? line : line + " (" + how + ")");
  }
  logNotesUpTo(messages.size());
  WriteClient();
}

// Puts the lines into the queue directly, past core_, so the table state and its outbox are not
// involved. The caller has checked that a client is connected.
void TableServer::QueueChatStream(std::size_t count, std::int64_t intervalMs) {
  const std::int64_t now = NowMs();
  const int botSeat = (core_.ClientSeat() + 1) % kSeatCount;
  for (std::size_t k = 1; k <= count; ++k) {
    msg::Chat chat;
    chat.SenderSeatBit = static_cast<std::uint8_t>(1u << botSeat);
    chat.Text = std::to_string(k);
    NetMessage message = chat.Build();
    message.SetServerToken({static_cast<std::uint8_t>(k & 0xFF), static_cast<std::uint8_t>(k >> 8)});
    // The first line is due at once, the others each carry the interval as their delay.
    out_.PushAfter(message, now, k == 1 ? 0 : intervalMs);
  }
  Log("send stream lines=" + std::to_string(count) + " every=" + std::to_string(intervalMs) +
      "ms seat=" + std::to_string(botSeat) + " tokens=1.." + std::to_string(count));
}

// digits must hold at least PhraseId.size() decimal digits. The seat wraps round the table: with
// the client in seat 4, 3 seats on is seat 1.
void TableServer::QueueBotPhrase(int seatsAfterClient, const std::string& digits) {
  const int botSeat = (core_.ClientSeat() + seatsAfterClient) % kSeatCount;
  msg::Chat chat;
  chat.SenderSeatBit = static_cast<std::uint8_t>(1u << botSeat);
  chat.Phrase = true;
  for (std::size_t k = 0; k < chat.PhraseId.size(); ++k)
    chat.PhraseId[k] = static_cast<std::uint8_t>(digits[k] - '0');
  out_.PushAfter(chat.Build(), NowMs(), 0);
  Log("send phrase seat=" + std::to_string(botSeat) + " id=" + digits);
}

// Input comes in pieces of any size, so stdinLine_ keeps an unfinished line until its newline
// arrives. Text without a newline at the end of stdin is not run.
void TableServer::ReadStdin() {
  char buffer[1024];
  const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
  if (n <= 0) {
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
    Log("end: the commands have ended");
    stdinOpen_ = false;
    quit_ = true;
    return;
  }
  stdinLine_.append(buffer, static_cast<std::size_t>(n));
  std::size_t newline;
  // Testing quit_ here keeps commands that came in the same read after quit from running.
  while (!quit_ && (newline = stdinLine_.find('\n')) != std::string::npos) {
    const std::string line = stdinLine_.substr(0, newline);
    stdinLine_.erase(0, newline + 1);
    std::string error;
    const std::optional<ScriptCommand> command = ParseScriptCommand(line, error);
    if (command) {
      Log("command: " + line);
      RunCommand(*command);
    } else if (!error.empty()) {
      Log("command refused: " + error);
    }
  }
}

// Commands that go through core_ end with SendCoreMessages to fetch what it produced; those that
// fill out_ themselves end with WriteClient. Split and burst only set up the queue for messages
// still to come.
void TableServer::RunCommand(const ScriptCommand& command) {
  switch (command.Action) {
    case ScriptAction::Drop:
      if (clientFd_ < 0) {
        Log("no client to drop");
        return;
      }
      CloseLink("dropped the client's link");
      // Set after CloseLink, which knows nothing of who closed. The flag starts the reconnect wait
      // in Run, so with --exit-after-client a drop does not end the server at once.
      droppedByUs_ = true;
      droppedAtMs_ = NowMs();
      return;
    case ScriptAction::AcceptReconnect:
    case ScriptAction::RefuseReconnect:
      acceptReconnect_ = command.Action == ScriptAction::AcceptReconnect;
      core_.SetReconnectAnswer(acceptReconnect_);
      return;
    case ScriptAction::Split:
      out_.SplitNext(command.Number);
      return;
    case ScriptAction::Burst:
      out_.BurstNext(static_cast<int>(command.Number));
      return;
    case ScriptAction::Garbage:
      if (clientFd_ < 0) {
        Log("no client for the garbage");
        return;
      }
      out_.PushGarbage(command.Number, NowMs());
      Log("send garbage bytes=" + std::to_string(command.Number));
      WriteClient();
      return;
    case ScriptAction::Stream:
      if (clientFd_ < 0) {
        Log("no client for the stream");
        return;
      }
      QueueChatStream(command.Number, static_cast<std::int64_t>(command.IntervalMs));
      WriteClient();
      return;
    case ScriptAction::Phrase:
      if (clientFd_ < 0) {
        Log("no client for the phrase");
        return;
      }
      QueueBotPhrase(static_cast<int>(command.Number), command.Text);
      WriteClient();
      return;
    case ScriptAction::Props:
      core_.SetProps(command.Number == 1);
      SendCoreMessages();
      return;
    case ScriptAction::PropMessage:
      core_.SendPropMessage(static_cast<std::uint8_t>(command.Number), command.Text);
      SendCoreMessages();
      return;
    case ScriptAction::CloseTable:
      core_.CloseTable(command.Text);
      SendCoreMessages();
      return;
    case ScriptAction::Deal:
      core_.DealAsIfReady();
      SendCoreMessages();
      return;
    case ScriptAction::Quit:
      Log("end: quit");
      quit_ = true;
      return;
  }
}

}  // namespace kelmar
