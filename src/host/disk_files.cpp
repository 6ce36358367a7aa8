/*
 * Deletes files, tests folders for writing and creates them, answering false for an empty path or
 * a failure.
 */
#include "host/disk_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace kelmar {

// unlink, unlike remove, refuses a folder.
bool DiskFiles::Remove(const std::string& path) { return !path.empty() && ::unlink(path.c_str()) == 0; }

bool DiskFiles::FolderWritable(const std::string& folder) {
  struct stat info {};
  // Creating an entry in a folder takes search permission as well as write permission, hence both
  // flags.
  return !folder.empty() && ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
         ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool DiskFiles::MakeFolders(const std::string& folder) {
  if (folder.empty()) return false;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Looks at the disk again, because create_directories returns false for a folder that already
  // exists.
  return std::filesystem::is_directory(folder, error);
}

}  // namespace kelmar
