/*
 * Stands in for a game lobby: it opens a message window under a caption, prints each message it
 * receives, and takes commands on stdin to send or post messages to the table's window. It can
 * also start the client program and report how it ended. Everything runs from the Qt event loop:
 * Start sets up the window and the notifiers, which then call OnMessage, OnStdin and
 * OnClientEnded. Quit is the common way out.
 */
#include "lobby.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "lobby_command.h"

extern char** environ;

namespace kelmar {
namespace {

// Tests wait for these lines, so each goes out whole and at once.
void PrintLine(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

// The # flag adds the prefix, so 255 gives "0xff", but zero gives plain "0".
std::string Hex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%#x", value);
  return text;
}

}  // namespace

Lobby::Lobby(LobbyOptions options) : options_(std::move(options)) {}

// Closes only the descriptor that watches the client; a client still running is left alone.
Lobby::~Lobby() {
  if (clientPidFd_ >= 0) ::close(clientPidFd_);
}

bool Lobby::Start(std::string& error) {
  // The window has to exist before the ready line is printed and the client started, since both
  // count on it being there.
  endpoint_ = windows_.Listen(options_.Caption, [this](const WindowMessage& m) { return OnMessage(m); });
  if (!endpoint_) {
    error = "cannot open the lobby window \"" + options_.Caption + "\" (is another lobby running?)";
    return false;
  }
  stdin_ = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(stdin_.get(), &QSocketNotifier::activated, [this] { OnStdin(); });
  PrintLine("ready pid " + std::to_string(::getpid()));
  return options_.Client.empty() || StartClient(error);
}

// The return value is the answer that the sender of a sent message gets.
std::int32_t Lobby::OnMessage(const WindowMessage& message) {
  const char* kind = message.Kind == WindowMessageKind::Sent ? "sent" : "posted";
  PrintLine(std::string("got ") + kind + " " + Hex(message.Msg) + " " + Hex(message.WParam) + " " +
            Hex(message.LParam) + " from pid " + std::to_string(message.SenderPid));
  // Restore and minimize included: there is no window to show, so every
  // sent message is simply acknowledged.
  return 0;
}

// Input arrives in pieces of any size, so an unfinished line waits in pendingInput_ for the next
// read.
void Lobby::OnStdin() {
  char buffer[4096];
  ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
  // An interrupted read is not the end of input; the notifier fires again while there is data.
  if (n < 0 && errno == EINTR) return;
  bool ended = n <= 0;
  if (!ended) pendingInput_.append(buffer, static_cast<std::size_t>(n));
  // Checking quitting_ each time round drops the lines after a quit, even when they came in the
  // same read.
  for (std::size_t end; !quitting_ && (end = pendingInput_.find('\n')) != std::string::npos;) {
    std::string line = pendingInput_.substr(0, end);
    pendingInput_.erase(0, end + 1);
    if (!RunCommand(line)) Quit();
  }
  if (ended && !quitting_) {
    // A last line without a newline still runs. Its result does not matter, because Quit follows
    // either way.
    if (!pendingInput_.empty()) RunCommand(pendingInput_);
    Quit();
  }
}

// Returns false only for quit. A line that cannot be parsed or a missing table window is reported,
// and the lobby carries on.
bool Lobby::RunCommand(const std::string& line) {
  std::string error;
  std::optional<LobbyCommand> command = ParseLobbyCommand(line, error);
  if (!command) {
    // An empty error means there was nothing to run and nothing to report.
    if (!error.empty()) std::fprintf(stderr, "lobby: %s\n", error.c_str());
    return true;
  }
  const std::string& table = options_.TableCaption;
  switch (command->What) {
    case LobbyCommand::Verb::Quit:
      return false;
    case LobbyCommand::Verb::Send: {
      SendResult result = windows_.SendMessage(table, command->Msg, command->WParam, command->LParam);
      PrintLine("sent " + Hex(command->Msg) +
                (result.Found() ? " answer " + std::to_string(result.Answer) : " no window"));
      return true;
    }
    case LobbyCommand::Verb::Post: {
      bool posted = windows_.PostMessage(table, command->Msg, command->WParam, command->LParam);
      PrintLine("posted " + Hex(command->Msg) + (posted ? "" : " no window"));
      return true;
    }
  }
  return true;
}

bool Lobby::StartClient(std::string& error) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The client's output goes to our stderr: our stdout is for the lines above.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
  // The pointers lead into strings owned by options_, which outlive the call. LaunchLine is passed
  // as one argument and is not split at spaces.
  std::vector<char*> argv{options_.Client.data()};
  if (options_.LaunchLine) argv.push_back(options_.LaunchLine->data());
  argv.push_back(nullptr);
  // The error comes back as the return value and not through errno, so strerror gets rc.
  int rc = posix_spawnp(&clientPid_, options_.Client.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    error = "cannot start " + options_.Client + ": " + std::strerror(rc);
    clientPid_ = 0;
    return false;
  }
  PrintLine("client started pid " + std::to_string(clientPid_));

  // By system call: this C library's header declares pidfd_open without C linkage.
  clientPidFd_ = static_cast<int>(::syscall(SYS_pidfd_open, clientPid_, 0));
  // The client is already running, so this is no failure to start. Its end will go unnoticed,
  // though, and ExitWithClient then has no effect.
  if (clientPidFd_ < 0) {
    std::fprintf(stderr, "lobby: cannot watch the client: %s\n", std::strerror(errno));
    return true;
  }
  // A pidfd becomes readable when its process ends, so the event loop can wait for the client
  // without a SIGCHLD handler.
  clientWatch_ = std::make_unique<QSocketNotifier>(clientPidFd_, QSocketNotifier::Read);
  QObject::connect(clientWatch_.get(), &QSocketNotifier::activated, [this] { OnClientEnded(); });
  return true;
}

void Lobby::OnClientEnded() {
  int status = 0;
  // WNOHANG keeps the event loop from blocking if the client cannot be reaped yet.
  if (::waitpid(clientPid_, &status, WNOHANG) != clientPid_) return;
  // The descriptor stays readable after the end, so the notifier would otherwise keep firing.
  clientWatch_->setEnabled(false);
  if (WIFSIGNALED(status)) {
    PrintLine("client ended signal " + std::to_string(WTERMSIG(status)));
  } else {
    PrintLine("client ended " + std::to_string(WEXITSTATUS(status)));
  }
  if (options_.ExitWithClient) Quit();
}

void Lobby::Quit() {
  // QCoreApplication::quit only asks the event loop to stop, so this flag is what ends the command
  // loop in OnStdin at once.
  quitting_ = true;
  if (stdin_) stdin_->setEnabled(false);
  // The window goes now, not at exit, so that the client sees it gone even
  // while this process winds down.
  endpoint_.reset();
  QCoreApplication::quit();
}

}  // namespace kelmar
