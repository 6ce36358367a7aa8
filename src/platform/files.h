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
  // True when the folder exists and the program may create files in it.
  virtual bool FolderWritable(const std::string& folder) = 0;
  // Creates the folder and the folders above it that are missing; true when
  // it exists afterwards.
  virtual bool MakeFolders(const std::string& folder) = 0;
};

}  // namespace kelmar
