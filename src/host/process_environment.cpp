#include "host/process_environment.h"

#include "host/program_folder.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace kelmar {

std::optional<std::string> ProcessEnvironment::Get(const std::string& name) const {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::string ProcessEnvironment::ProgramFolder() const {
  // The kernel's own record of the file this process runs, so neither the
  // current folder nor the name the launcher used changes it.
  const std::string folder = kelmar::ProgramFolder();
  return folder.starts_with('/') ? folder : std::string();
}

void ProcessEnvironment::ReportFailure(std::string_view line) {
  std::fprintf(stderr, "kelmar: %.*s\n", static_cast<int>(line.size()), line.data());
  std::fflush(stderr);
}

}  // namespace kelmar
