#include "connection/settings.h"

#include <cstdlib>

#include "shared/text.h"

namespace kelmar {

namespace {

// The welcome line is one line of the ticker.
constexpr std::size_t kMaxHostChars = 40;

}  // namespace

std::string OperatorWebHost() {
  const char* value = std::getenv(kOperatorWebHostVariable);
  if (value == nullptr || *value == '\0') return kDefaultOperatorWebHost;
  return LeftChars(value, kMaxHostChars);
}

}  // namespace kelmar
