#include "transport/general.h"

#include <filesystem>
#include <limits>
#include <string>

#include "platform/forms/list_box.h"
#include "shared/numeric.h"
#include "shared/text.h"

namespace kelmar {

void SleepSeconds(EventLoop& loop, float seconds) {
  // A negative time must not turn into a huge unsigned one.
  const double ms = RoundHalfEven(static_cast<double>(seconds) * 1000.0);
  constexpr double kMaxMs = std::numeric_limits<std::uint32_t>::max();
  std::uint32_t sleepMs = 0;
  if (ms >= kMaxMs) {
    sleepMs = std::numeric_limits<std::uint32_t>::max();
  } else if (ms > 0) {
    sleepMs = static_cast<std::uint32_t>(ms);
  }
  loop.Sleep(sleepMs);
}

void WaitSeconds(EventLoop& loop, float seconds) {
  const double start = loop.Seconds();
  while (loop.Seconds() - start <= static_cast<double>(seconds)) loop.DoEvents();
}

bool FileExists(std::string_view path, std::string_view name) {
  namespace fs = std::filesystem;
  const fs::path file{std::string(path)};
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (error || !fs::exists(status) || fs::is_directory(status)) return false;
  return !name.empty() && file.filename().string() == name;
}

void AddWrappedText(ListBox& list, std::string_view text, int width) {
  for (std::string& line : WrapText(text, width)) list.AddItem(std::move(line));
}

}  // namespace kelmar
