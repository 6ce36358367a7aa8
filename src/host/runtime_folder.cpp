/*
 * Works out the folder's path, then creates it or accepts an existing one after checking its type,
 * owner and mode.
 */
#include "host/runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/window_endpoint_wire.h"

namespace kelmar {

std::string WindowEndpointFolderPath() {
  const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
  return WindowEndpointFolder(runtimeDir ? runtimeDir : "", ::getuid());
}

std::optional<std::string> PrepareWindowEndpointFolder() {
  std::string folder = WindowEndpointFolderPath();
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
  struct stat info {};
  // lstat does not follow a symlink, so a link fails the directory test below instead of passing
  // as its target.
  if (::lstat(folder.c_str(), &info) != 0) return std::nullopt;
  if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) return std::nullopt;
  // An existing folder with mode 0755, say, is narrowed to 0700.
  if ((info.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) return std::nullopt;
  return folder;
}

}  // namespace kelmar
