#pragma once
#include <functional>
#include <memory>

class QSocketNotifier;

namespace kelmar {

// Process-wide signal set-up of the host, called once at start-up: a write
// to a connection the peer has closed must come back as an error, never as
// SIGPIPE ending the program.
void InstallHostSignalHandling();

// SIGTERM, SIGINT and SIGHUP, as a session manager, a launcher or a closed
// terminal send them, reach the program through its event loop: the handler
// only writes a byte to a pipe the loop watches, so what the program does
// then may run any code, also inside a modal dialog's loop. A second signal
// ends the process at once, in case the first found the loop stuck. Made
// once, after the QApplication; the handlers stay for the rest of the
// process.
class TerminationSignals {
 public:
  TerminationSignals();
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  // What a signal does from now on; it gets the signal's number. Without a
  // reaction a signal ends the process at once with status 128 + signal.
  void OnSignal(std::function<void(int)> reaction);

 private:
  void Drain();

  std::unique_ptr<QSocketNotifier> notifier_;
  std::function<void(int)> reaction_;
};

}  // namespace kelmar
