#include "host/host_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstdlib>

namespace kelmar {

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe's write end, for the handler; one set of handlers per process.
int signalPipeWrite = -1;
volatile sig_atomic_t signalsReceived = 0;

void WriteSignal(int signal) {
  // A second one means the first found the loop stuck: end at once.
  if (signalsReceived != 0) _exit(128 + signal);
  signalsReceived = 1;
  const int saved = errno;
  const unsigned char byte = static_cast<unsigned char>(signal);
  // A full pipe already holds a signal the loop has yet to see.
  [[maybe_unused]] const ssize_t n = write(signalPipeWrite, &byte, 1);
  errno = saved;
}

}  // namespace

void InstallHostSignalHandling() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
}

TerminationSignals::TerminationSignals() {
  int fds[2];
  if (signalPipeWrite >= 0 || pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  signalPipeWrite = fds[1];
  notifier_ = std::make_unique<QSocketNotifier>(fds[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Drain(); });

  struct sigaction action {};
  action.sa_handler = WriteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : kEndingSignals) sigaction(signal, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
  if (!notifier_) return;
  // Back to the default: nobody is left to read the pipe.
  for (int signal : kEndingSignals) ::signal(signal, SIG_DFL);
  const int readEnd = static_cast<int>(notifier_->socket());
  notifier_.reset();
  close(readEnd);
  close(signalPipeWrite);
  signalPipeWrite = -1;
}

void TerminationSignals::OnSignal(std::function<void(int)> reaction) { reaction_ = std::move(reaction); }

void TerminationSignals::Drain() {
  unsigned char bytes[16];
  int first = 0;
  ssize_t n = 0;
  while ((n = read(static_cast<int>(notifier_->socket()), bytes, sizeof bytes)) > 0 ||
         (n < 0 && errno == EINTR)) {
    if (n > 0 && first == 0) first = bytes[0];
  }
  if (first == 0) return;
  if (!reaction_) std::_Exit(128 + first);
  // The reaction may end the process or run a modal loop; a signal that
  // comes meanwhile finds the pipe watched again.
  const std::function<void(int)> reaction = reaction_;
  reaction(first);
}

}  // namespace kelmar
