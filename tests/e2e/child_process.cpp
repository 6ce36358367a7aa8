/*
 * Runs a program with its standard streams on pipes and turns what it writes into lines. The
 * constructor forks and executes; after that nothing reads in the background, so output is
 * collected only while one of the waits runs. Those waits go through ReadSome and Drain, which
 * append to line lists that are kept for the object's life. status_ is filled once the child is
 * reaped, and it must be checked before any further kill or waitpid on the pid. The free functions
 * at the end handle one-shot tools and descendants that another process started.
 */
#include "e2e/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

extern char** environ;

namespace kelmar {

namespace {

using Clock = std::chrono::steady_clock;

// The steady clock keeps a change of the system time from moving a deadline.
Clock::time_point Deadline(double seconds) {
  return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// Clamped at 0, because poll takes a negative timeout as no limit at all.
int MillisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left < 0 ? 0 : static_cast<int>(left);
}

// An inherited entry is dropped when an override has its name, and the overrides are appended
// afterwards. The comparison includes the "=", so an override of DISPLAY replaces "DISPLAY=:0" but
// leaves "DISPLAY_X=1" alone.
std::vector<std::string> ChildEnvironment(const EnvOverrides& overrides) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string_view entry(*e);
    bool replaced = false;
    for (const auto& [name, value] : overrides) {
      if (entry.starts_with(name + "=")) replaced = true;
    }
    if (!replaced) env.emplace_back(entry);
  }
  for (const auto& [name, value] : overrides) env.push_back(name + "=" + value);
  return env;
}

// The result points into the strings, so they must stay alive and unchanged until execve has used
// it. execve needs the closing null pointer to find the end.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

}  // namespace

ChildProcess::ChildProcess(Options options) {
  int in[2], out[2], err[2] = {-1, -1}, extra[2] = {-1, -1};
  // Close-on-exec keeps these descriptors out of this child's program and of children started
  // later. The copies that dup2 makes do not carry the flag, so the child's standard streams
  // survive execve.
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return;
  if (options.CaptureStderr && pipe2(err, O_CLOEXEC) != 0) return;
  if (options.ExtraWriteFd >= 0 && pipe2(extra, O_CLOEXEC) != 0) return;

  // Everything the child needs is made before fork: after it, only calls
  // that are safe in the child of a possibly threaded process.
  std::vector<std::string> args = options.Args;
  std::vector<std::string> env = ChildEnvironment(options.Env);
  std::vector<char*> argv = Pointers(args);
  std::vector<char*> envp = Pointers(env);

  pid_ = fork();
  if (pid_ == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    if (err[1] >= 0) dup2(err[1], STDERR_FILENO);
    if (extra[1] >= 0) dup2(extra[1], options.ExtraWriteFd);
    execve(argv[0], argv.data(), envp.data());
    // _exit skips the exit handlers and stdio buffers copied from the test process. A program that
    // could not be executed thus shows up as exit status 127, with pid_ set all the same.
    _exit(127);
  }
  // The child's ends must be closed here: a read reports the end of a stream only once no process
  // holds its write end.
  close(in[0]);
  close(out[1]);
  if (err[1] >= 0) close(err[1]);
  if (extra[1] >= 0) close(extra[1]);
  if (pid_ < 0) {
    pid_ = 0;
    close(in[1]);
    close(out[0]);
    if (err[0] >= 0) close(err[0]);
    if (extra[0] >= 0) close(extra[0]);
    return;
  }
  stdin_ = in[1];
  out_.Fd = out[0];
  err_.Fd = err[0];
  extra_.Fd = extra[0];
  // Drain reads until nothing is left, so on a blocking descriptor its last read would hang.
  for (int fd : {out_.Fd, err_.Fd, extra_.Fd}) {
    if (fd >= 0) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  }
}

ChildProcess::~ChildProcess() {
  // Once status_ is set the child has been reaped and its pid may belong to another process, so it
  // must not be signalled.
  if (pid_ > 0 && !status_) {
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  for (int fd : {stdin_, out_.Fd, err_.Fd, extra_.Fd}) {
    if (fd >= 0) close(fd);
  }
}

void ChildProcess::WriteLine(std::string_view line) {
  if (stdin_ < 0) return;
  std::string text(line);
  text += '\n';
  // A child that has gone makes this fail with EPIPE; the test's own waits
  // then tell what went wrong.
  signal(SIGPIPE, SIG_IGN);
  // write may take only part of the text, so the rest is sent in further rounds.
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(stdin_, text.data() + done, text.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

// Moves what can be read now into Pending and cuts whole lines from it. From "ab\r\ncd" it stores
// "ab" and keeps "cd" until its newline or the end of the stream comes.
void ChildProcess::Drain(Pipe& pipe) {
  if (pipe.Fd < 0 || pipe.Ended) return;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(pipe.Fd, buffer, sizeof buffer);
    if (n > 0) {
      pipe.Pending.append(buffer, static_cast<std::size_t>(n));
      continue;
    }
    if (n == 0) pipe.Ended = true;
    // A negative result, such as nothing to read for now, leaves the pipe open for the next call.
    break;
  }
  for (std::size_t end; (end = pipe.Pending.find('\n')) != std::string::npos;) {
    std::string line = pipe.Pending.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    pipe.Lines.push_back(std::move(line));
    pipe.Pending.erase(0, end + 1);
  }
  // The last line may lack its newline; it is stored once the stream has ended.
  if (pipe.Ended && !pipe.Pending.empty()) {
    pipe.Lines.push_back(std::move(pipe.Pending));
    pipe.Pending.clear();
  }
}

void ChildProcess::ReadSome(int timeoutMs) {
  std::vector<pollfd> fds;
  for (Pipe* p : {&out_, &err_, &extra_}) {
    if (p->Fd >= 0 && !p->Ended) fds.push_back({p->Fd, POLLIN, 0});
  }
  // With no open pipe there is nothing to poll, and the short sleep keeps a waiting caller from
  // spinning.
  if (fds.empty()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(timeoutMs, 20)));
  } else {
    poll(fds.data(), fds.size(), timeoutMs);
  }
  Drain(out_);
  Drain(err_);
}

std::optional<std::string> ChildProcess::WaitForLine(Stream stream,
                                                     const std::function<bool(const std::string&)>& test,
                                                     double limitSeconds) {
  Pipe& pipe = stream == Stream::Out ? out_ : err_;
  const auto deadline = Deadline(limitSeconds);
  // Starts at 0 in every call, so a line matched by an earlier call matches again. Within one call
  // each line is tested once, which a predicate that counts its matches relies on.
  std::size_t checked = 0;
  for (;;) {
    for (; checked < pipe.Lines.size(); ++checked) {
      if (test(pipe.Lines[checked])) return pipe.Lines[checked];
    }
    // Checked after the scan, so lines already collected are tested even when the stream has ended
    // or the limit has passed.
    if (pipe.Fd < 0 || pipe.Ended || Clock::now() >= deadline) return std::nullopt;
    ReadSome(std::min(MillisecondsLeft(deadline), 100));
  }
}

std::optional<std::string> ChildProcess::WaitForLineStartingWith(Stream stream, std::string_view prefix,
                                                                 double limitSeconds) {
  return WaitForLine(
      stream, [prefix](const std::string& line) { return line.starts_with(prefix); }, limitSeconds);
}

const std::vector<std::string>& ChildProcess::Lines(Stream stream) const {
  return stream == Stream::Out ? out_.Lines : err_.Lines;
}

std::optional<std::string> ChildProcess::ReadExtraLine(double limitSeconds) {
  if (extra_.Fd < 0) return std::nullopt;
  const auto deadline = Deadline(limitSeconds);
  for (;;) {
    Drain(extra_);
    // The line is not removed, so a second call returns the same one.
    if (!extra_.Lines.empty()) return extra_.Lines.front();
    if (extra_.Ended || Clock::now() >= deadline) return std::nullopt;
    pollfd fd{extra_.Fd, POLLIN, 0};
    poll(&fd, 1, std::min(MillisecondsLeft(deadline), 100));
  }
}

std::optional<int> ChildProcess::WaitForExit(double limitSeconds) {
  if (pid_ <= 0) return std::nullopt;
  const auto deadline = Deadline(limitSeconds);
  while (!status_) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      status_ = status;
      break;
    }
    if (Clock::now() >= deadline) break;
    // Keeps reading meanwhile, so that a child blocked on a full pipe can end.
    ReadSome(20);
  }
  // Picks up what the child wrote just before it ended.
  Drain(out_);
  Drain(err_);
  return status_;
}

// Reaps the child if it has ended and stores the status, so a later WaitForExit still returns it.
bool ChildProcess::Running() {
  if (pid_ <= 0 || status_) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == pid_) {
    status_ = status;
    return false;
  }
  return true;
}

std::optional<std::string> RunForOutput(const std::vector<std::string>& args, const EnvOverrides& env,
                                        double limitSeconds) {
  // Its complaints are not the test's output.
  ChildProcess child({.Args = args, .Env = env, .CaptureStderr = true});
  // At the limit this is empty, and the destructor of child kills the program.
  const std::optional<int> status = child.WaitForExit(limitSeconds);
  if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0) return std::nullopt;
  std::string out;
  for (const std::string& line : child.Lines(ChildProcess::Stream::Out)) out += line + "\n";
  return out;
}

// Must be called before the starter ends, since orphans are handed over at that moment.
void BecomeSubreaper() { prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0); }

// Polls, because the process may become our child only during the wait, when its starter ends.
std::optional<int> WaitForOrphanExit(pid_t pid, double limitSeconds) {
  const auto deadline = Deadline(limitSeconds);
  for (;;) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) return status;
    // Not (yet) ours: still its starter's child, or reaped by it already.
    if (r < 0 && errno == ECHILD && !std::filesystem::exists("/proc/" + std::to_string(pid))) return -1;
    if (Clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

void KillOrphan(pid_t pid) {
  // kill would take 0 as the caller's whole process group and -1 as every process it may signal.
  if (pid <= 0) return;
  int status = 0;
  const pid_t r = waitpid(pid, &status, WNOHANG);
  if (r == pid) return;
  // Running, as ours or still as its starter's child.
  if (r == 0 || std::filesystem::exists("/proc/" + std::to_string(pid))) kill(pid, SIGKILL);
  // Only a child of ours can be reaped here; otherwise that is left to its parent.
  if (r == 0) waitpid(pid, &status, 0);
}

}  // namespace kelmar
