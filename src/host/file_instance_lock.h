#pragma once
// The second-copy test as an flock on a file in the user's runtime folder:
// the kernel drops the lock when the holder ends, however it ends.
#include <string>

#include "platform/instance_lock.h"

namespace kelmar {

class FileInstanceLock : public InstanceLock {
 public:
  // The lock file of the client, "kelmar.lock" in the window folder.
  FileInstanceLock();
  explicit FileInstanceLock(std::string path);
  ~FileInstanceLock() override;
  FileInstanceLock(const FileInstanceLock&) = delete;
  FileInstanceLock& operator=(const FileInstanceLock&) = delete;

  // A lock file that cannot be opened counts as no other copy: refusing to
  // start over a broken runtime folder would help nobody.
  bool Acquire() override;

 private:
  std::string path_;
  int fd_ = -1;
};

}  // namespace kelmar
