#pragma once
// A pid no process holds any more, for files named after a writer that is
// gone.
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kelmar {

// The pid of a process that has ended and been reaped.
inline pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return child;
}

}  // namespace kelmar
