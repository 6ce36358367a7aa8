#include "host/disk_files.h"

#include <unistd.h>

namespace kelmar {

// unlink, unlike remove, refuses a folder.
bool DiskFiles::Remove(const std::string& path) { return !path.empty() && ::unlink(path.c_str()) == 0; }

}  // namespace kelmar
