#pragma once
// A peer program (the table server, a SOCKS5 proxy) run as a child process
// for the time of a test, its output read as lines while the loop runs. It
// is killed at the end.
#include <QProcess>
#include <QStringList>
#include <string>
#include <vector>

#include "platform/event_loop.h"
#include "wait_until.h"

namespace kelmar {

class PeerProcess {
 public:
  PeerProcess(const QString& program, const QStringList& args) {
    QObject::connect(&process_, &QProcess::readyReadStandardOutput,
                     [this] { Read(QProcess::StandardOutput); });
    QObject::connect(&process_, &QProcess::readyReadStandardError, [this] { Read(QProcess::StandardError); });
    process_.start(program, args);
    process_.waitForStarted(5000);
  }
  ~PeerProcess() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(5000);
    }
  }
  PeerProcess(const PeerProcess&) = delete;
  PeerProcess& operator=(const PeerProcess&) = delete;

  bool Running() const { return process_.state() == QProcess::Running; }
  void Command(const std::string& line) { process_.write((line + "\n").c_str()); }

  // The first line, after the lines an earlier wait found, that contains
  // text; false when none came within the limit or the program ended.
  bool WaitForLine(EventLoop& loop, const std::string& text, double limitSeconds = 20.0) {
    bool found = false;
    WaitUntil(
        loop,
        [&] {
          for (; seen_ < lines_.size() && !found; ++seen_)
            found = lines_[seen_].find(text) != std::string::npos;
          return found || !Running();
        },
        limitSeconds);
    return found;
  }
  // Lines from both outputs, in the order they were read.
  const std::vector<std::string>& Lines() const { return lines_; }
  std::string AllLines() const {
    std::string all;
    for (const std::string& line : lines_) all += line + "\n";
    return all;
  }

 private:
  void Read(QProcess::ProcessChannel channel) {
    process_.setReadChannel(channel);
    while (process_.canReadLine()) lines_.push_back(process_.readLine().trimmed().toStdString());
  }

  QProcess process_;
  std::vector<std::string> lines_;
  std::size_t seen_ = 0;
};

}  // namespace kelmar
