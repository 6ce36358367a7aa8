#pragma once
// The real table-server binary, started with pipes on stdin, stdout and
// stderr, and a TCP link to it. Every wait is bounded so a broken server
// fails the test instead of hanging it.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "shared/net_message.h"

namespace kelmar::test {

inline constexpr int kWaitMs = 10000;

// A server on a free port that takes commands on stdin, with bots that play
// at once on a fixed deal, bounded in idle and in total time.
inline const std::vector<std::string> kScriptedServerArgs = {
    "--port",        "0", "--stdin-commands", "--bot-delay-ms", "0", "--seed", "7", "--idle-exit", "30",
    "--max-seconds", "60"};

inline std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Reads what fd has until done() holds or the wait runs out; false on
// timeout or end of input.
template <typename Done>
bool ReadUntil(int fd, std::string& buffer, Done done) {
  const std::int64_t end = NowMs() + kWaitMs;
  while (!done()) {
    const std::int64_t left = end - NowMs();
    if (left <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
    char chunk[4096];
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n <= 0) return done();
    buffer.append(chunk, static_cast<std::size_t>(n));
  }
  return true;
}

class ServerProcess {
 public:
  explicit ServerProcess(const std::vector<std::string>& args) {
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      dup2(err[1], 2);
      for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
      std::vector<char*> argv;
      const std::string path = KELMAR_BINARY_DIR "/tools/table-server/table-server";
      argv.push_back(const_cast<char*>(path.c_str()));
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(path.c_str(), argv.data());
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    stdin_ = in[1];
    stdout_ = out[0];
    stderr_ = err[0];
  }

  ~ServerProcess() {
    if (stdin_ >= 0) close(stdin_);
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    for (int fd : {stdout_, stderr_}) {
      if (fd >= 0) close(fd);
    }
  }

  std::optional<int> Port() {
    std::string text;
    if (!ReadUntil(stdout_, text, [&] { return text.find('\n') != std::string::npos; })) return std::nullopt;
    if (text.rfind("listening on ", 0) != 0) return std::nullopt;
    return std::stoi(text.substr(13));
  }

  void Command(const std::string& line) {
    const std::string text = line + "\n";
    [[maybe_unused]] const ssize_t n = write(stdin_, text.data(), text.size());
  }

  // Waits until the log holds text after what earlier waits consumed.
  bool LogShows(const std::string& text) {
    const bool found =
        ReadUntil(stderr_, log_, [&] { return log_.find(text, logSeen_) != std::string::npos; });
    if (found) logSeen_ = log_.find(text, logSeen_) + text.size();
    return found;
  }
  const std::string& Log() {
    ReadUntil(stderr_, log_, [] { return false; });
    return log_;
  }

  std::optional<int> WaitExit() {
    const std::int64_t end = NowMs() + kWaitMs;
    while (NowMs() < end) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -100 - WTERMSIG(status);
      }
      usleep(10000);
    }
    return std::nullopt;
  }

 private:
  pid_t pid_ = -1;
  bool exited_ = false;
  int stdin_ = -1, stdout_ = -1, stderr_ = -1;
  std::string log_;
  std::size_t logSeen_ = 0;
};

class Link {
 public:
  explicit Link(int port) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~Link() {
    if (fd_ >= 0) close(fd_);
  }
  bool Connected() const { return connected_; }

  void Send(const NetMessage& message) {
    [[maybe_unused]] const ssize_t n =
        send(fd_, message.Bytes().data(), message.Bytes().size(), MSG_NOSIGNAL);
  }

  std::optional<std::string> Bytes(std::size_t count) {
    if (!ReadUntil(fd_, buffer_, [&] { return buffer_.size() >= count; })) return std::nullopt;
    std::string bytes = buffer_.substr(0, count);
    buffer_.erase(0, count);
    return bytes;
  }

  std::optional<NetMessage> Message() {
    const std::optional<std::string> bytes = Bytes(kNetMessageSize);
    if (!bytes) return std::nullopt;
    NetMessage::Buffer raw;
    std::copy(bytes->begin(), bytes->end(), raw.begin());
    return NetMessage(raw);
  }

  // True once the server has closed the link.
  bool Closed() {
    ReadUntil(fd_, buffer_, [] { return false; });
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, 0) <= 0) return false;
    char byte;
    return recv(fd_, &byte, 1, MSG_PEEK) == 0;
  }

 private:
  int fd_ = -1;
  bool connected_ = false;
  std::string buffer_;
};

}  // namespace kelmar::test
