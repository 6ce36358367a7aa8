#include "connection/settings.h"

#include <optional>

#include "platform/environment.h"
#include "shared/text.h"

namespace kelmar {

namespace {

// The welcome line is one line of the ticker.
constexpr std::size_t kMaxHostChars = 40;

}  // namespace

std::string OperatorWebHost(const Environment& environment) {
  const std::optional<std::string> value = environment.Get(kOperatorWebHostVariable);
  if (!value || value->empty()) return kDefaultOperatorWebHost;
  return LeftChars(*value, kMaxHostChars);
}

}  // namespace kelmar
