/*
 * Finds the running program through the /proc/self/exe link and cuts its path at the last slash,
 * giving "." when there is no folder to name.
 */
#include "host/program_folder.h"

#include <unistd.h>

#include <vector>

namespace kelmar {

std::string FolderOfProgram(std::string_view programPath) {
  const std::size_t slash = programPath.find_last_of('/');
  if (slash == std::string_view::npos) return ".";
  if (slash == 0) return "/";
  return std::string(programPath.substr(0, slash));
}

std::string ProgramFolder() {
  std::vector<char> buffer(4096);
  for (;;) {
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return ".";
    // readlink cuts a long path without an error, so a full buffer may hold only part of it and is
    // doubled.
    if (static_cast<std::size_t>(n) < buffer.size())
      return FolderOfProgram(std::string_view(buffer.data(), n));
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace kelmar
