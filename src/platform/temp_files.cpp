/*
 * Names a writer's temporary file and clears away those that writers left behind. The pid in the
 * name joins the two: RemoveStaleTempFiles reads it back and asks the system whether that process
 * still runs. Files with this process's own pid go too, so the removal belongs before the writing,
 * not between writing and renaming.
 */
#include "platform/temp_files.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>

namespace kelmar {

namespace {

constexpr std::string_view kTempMark = ".tmp-";

// The pid of the writer whose temporary file the name is, or nullopt for
// any other name.
std::optional<pid_t> TempFileWriter(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return std::nullopt;
  std::string_view rest = name.substr(prefix.size());
  long pid = 0;
  auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
  if (error != std::errc() || pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return std::nullopt;
  rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
  if (!rest.empty()) {
    unsigned long serial = 0;
    auto [serialEnd, serialError] = std::from_chars(rest.data() + 1, rest.data() + rest.size(), serial);
    // After the pid only "-" and digits up to the end of the name may follow: "12-7" is taken,
    // "12-7x" and "12x" are not.
    if (rest[0] != '-' || serialError != std::errc() || serialEnd != rest.data() + rest.size()) {
      return std::nullopt;
    }
  }
  return static_cast<pid_t>(pid);
}

}  // namespace

std::string WriterTempFile(const std::string& path) {
  return path + std::string(kTempMark) + std::to_string(getpid());
}

void RemoveStaleTempFiles(const std::string& path) {
  const std::filesystem::path target(path);
  const std::string prefix = target.filename().string() + std::string(kTempMark);
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    const std::optional<pid_t> writer = TempFileWriter(name, prefix);
    if (!writer) continue;
    // Signal 0 delivers nothing and only probes. A failure other than ESRCH, such as EPERM, means
    // the process exists, so its file stays.
    if (*writer == getpid() || (kill(*writer, 0) != 0 && errno == ESRCH)) unlink(it->path().c_str());
  }
}

}  // namespace kelmar
