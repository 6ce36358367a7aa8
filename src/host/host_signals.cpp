#include "host/host_signals.h"

#include <signal.h>

namespace kelmar {

void InstallHostSignalHandling() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
}

}  // namespace kelmar
