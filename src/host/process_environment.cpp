#include "host/process_environment.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace kelmar {

std::optional<std::string> ProcessEnvironment::Get(const std::string& name) const {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::string ProcessEnvironment::ProgramFolder() const {
  // The kernel's own record of the file this process runs, so neither the
  // current folder nor the name the launcher used changes it.
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || !program.is_absolute() || !program.has_parent_path()) return {};
  return program.parent_path().string();
}

void ProcessEnvironment::ReportFailure(std::string_view line) {
  std::fprintf(stderr, "kelmar: %.*s\n", static_cast<int>(line.size()), line.data());
  std::fflush(stderr);
}

}  // namespace kelmar
