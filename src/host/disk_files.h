#pragma once
// The program's files on the local disk.
#include "platform/files.h"

namespace kelmar {

class DiskFiles : public Files {
 public:
  bool Remove(const std::string& path) override;
  bool FolderWritable(const std::string& folder) override;
  bool MakeFolders(const std::string& folder) override;
};

}  // namespace kelmar
