/*
 * Starts the lobby program and collects its standard output as whole lines while the event loop
 * runs. The waits look through every line kept so far, so one that came before the call is found
 * too.
 */
#pragma once
// The lobby stand-in run as a child process, with its stdout read as lines.
#include <QProcess>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "platform/event_loop.h"
#include "wait_until.h"

namespace kelmar {

class LobbyProcess {
 public:
  explicit LobbyProcess(const QStringList& args) {
    QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] { ReadLines(); });
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(KELMAR_BINARY_DIR "/tools/lobby/lobby"), args);
  }
  ~LobbyProcess() {
    // The process is ended while lines_ still exists, since waiting for it can deliver more output
    // to ReadLines.
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished();
    }
  }

  // The lobby's pid once its window is up; 0 when it never came up.
  int WaitReady(EventLoop& loop) {
    std::optional<std::string> line = WaitForLineStartingWith(loop, "ready pid ");
    // The prefix is ten characters long, so "ready pid 4242" leaves "4242" for stoi.
    return line ? std::stoi(line->substr(10)) : 0;
  }

  std::optional<std::string> WaitForLineStartingWith(EventLoop& loop, const std::string& prefix) {
    std::optional<std::string> found;
    WaitUntil(loop, [&] {
      for (const std::string& line : lines_) {
        if (line.starts_with(prefix)) found = line;
      }
      // Also stops once the process has ended, so a lobby that fails to start does not use up the
      // time limit.
      return found.has_value() || process_.state() == QProcess::NotRunning;
    });
    return found;
  }

  bool WaitForLine(EventLoop& loop, const std::string& wanted) {
    return WaitUntil(loop, [&] {
      for (const std::string& line : lines_) {
        if (line == wanted) return true;
      }
      return false;
    });
  }

  void Command(const std::string& line) { process_.write((line + "\n").c_str()); }

  bool WaitForExit(EventLoop& loop) {
    return WaitUntil(loop, [&] { return process_.state() == QProcess::NotRunning; });
  }

  QProcess& Process() { return process_; }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  // An unfinished line stays in the process's buffer until its end arrives.
  void ReadLines() {
    while (process_.canReadLine()) lines_.push_back(process_.readLine().trimmed().toStdString());
  }

  QProcess process_;
  std::vector<std::string> lines_;
};

}  // namespace kelmar
