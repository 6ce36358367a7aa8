#pragma once
// The programs of an end-to-end run as child processes: their output read
// as lines, every wait bounded, and each one killed when the test is done
// with it, however the test ends.
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelmar {

// Variables set (or replaced) in a child's environment.
using EnvOverrides = std::vector<std::pair<std::string, std::string>>;

class ChildProcess {
 public:
  enum class Stream { Out, Err };

  struct Options {
    std::vector<std::string> Args;  // Args[0] is the program's path
    EnvOverrides Env;
    // Read stderr as lines too; otherwise it goes to the test's own stderr.
    bool CaptureStderr = false;
    // When set, the write end of a pipe becomes this descriptor in the
    // child; ReadExtra reads what the child writes to it.
    int ExtraWriteFd = -1;
  };

  explicit ChildProcess(Options options);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // 0 when the program could not be started.
  pid_t Pid() const { return pid_; }

  void WriteLine(std::string_view line);

  // The first line (of those read so far and to come) for which the test
  // holds; nullopt when none came within the limit or the stream ended.
  std::optional<std::string> WaitForLine(Stream stream, const std::function<bool(const std::string&)>& test,
                                         double limitSeconds);
  std::optional<std::string> WaitForLineStartingWith(Stream stream, std::string_view prefix,
                                                     double limitSeconds);
  const std::vector<std::string>& Lines(Stream stream) const;

  // Reads what arrived on the extra descriptor until a newline, within the
  // limit.
  std::optional<std::string> ReadExtraLine(double limitSeconds);

  // The wait status once the process ended, within the limit.
  std::optional<int> WaitForExit(double limitSeconds);
  bool Running();

 private:
  struct Pipe {
    int Fd = -1;
    std::string Pending;
    std::vector<std::string> Lines;
    bool Ended = false;
  };
  // Reads what is there, waiting at most timeoutMs for something to come.
  void ReadSome(int timeoutMs);
  static void Drain(Pipe& pipe);

  pid_t pid_ = 0;
  std::optional<int> status_;
  int stdin_ = -1;
  Pipe out_;
  Pipe err_;
  Pipe extra_;
};

// Runs a program to its end and returns its stdout; nullopt when it failed
// or did not end within the limit.
std::optional<std::string> RunForOutput(const std::vector<std::string>& args, const EnvOverrides& env,
                                        double limitSeconds);

// Makes this process the reaper of its orphaned descendants, so that a
// program whose starter has ended can still be waited for.
void BecomeSubreaper();

// Waits for a descendant that was handed to us as an orphan. The wait status,
// -1 when it ended but another process reaped it, nullopt when it still runs
// at the limit.
std::optional<int> WaitForOrphanExit(pid_t pid, double limitSeconds);
// Kills the descendant when it still runs, and reaps it.
void KillOrphan(pid_t pid);

}  // namespace kelmar
