/*
 * Takes a non-blocking exclusive flock on the lock file and keeps the descriptor open for the
 * object's lifetime, since closing it gives the lock up.
 */
#include "host/file_instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "host/runtime_folder.h"

namespace kelmar {

FileInstanceLock::FileInstanceLock() {
  if (std::optional<std::string> folder = PrepareWindowEndpointFolder()) path_ = *folder + "/kelmar.lock";
}

FileInstanceLock::FileInstanceLock(std::string path) : path_(std::move(path)) {}

FileInstanceLock::~FileInstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool FileInstanceLock::Acquire() {
  if (fd_ >= 0) return true;
  if (path_.empty()) return true;
  int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return true;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    fd_ = fd;
    return true;
  }
  // Read before close(), which may change errno; any other flock failure counts as no other copy.
  bool heldByAnother = errno == EWOULDBLOCK;
  ::close(fd);
  return !heldByAnother;
}

}  // namespace kelmar
