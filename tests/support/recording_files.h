#pragma once
// Files for tests: records what the program removes and touches no disk.
#include <set>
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
  // The folders the program may write into; no other is.
  std::set<std::string> WritableFolders;
  // Folders the program asked for, in order; MakeFolders reports
  // MakeFoldersSucceeds and creates nothing.
  std::vector<std::string> Made;
  bool MakeFoldersSucceeds = true;

  bool Remove(const std::string& path) override {
    Removed.push_back(path);
    return RemoveSucceeds;
  }
  bool FolderWritable(const std::string& folder) override { return WritableFolders.count(folder) > 0; }
  bool MakeFolders(const std::string& folder) override {
    Made.push_back(folder);
    return MakeFoldersSucceeds;
  }
};

}  // namespace kelmar
