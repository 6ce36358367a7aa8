#pragma once
// Files for tests: records what the program removes and touches no disk.
#include <string>
#include <vector>

#include "platform/files.h"

namespace kelmar {

class RecordingFiles : public Files {
 public:
  // Paths the program removed, in order.
  std::vector<std::string> Removed;
  // What Remove reports.
  bool RemoveSucceeds = true;

  bool Remove(const std::string& path) override {
    Removed.push_back(path);
    return RemoveSucceeds;
  }
};

}  // namespace kelmar
