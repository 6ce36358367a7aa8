#pragma once
// The files of the machine, as far as the program changes them itself.
#include <string>

namespace kelmar {

class Files {
 public:
  virtual ~Files() = default;
  // Removes the file at path; true when it was there and is gone. A folder
  // is never removed.
  virtual bool Remove(const std::string& path) = 0;
};

}  // namespace kelmar
