#include "transport/message_text.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace kelmar {

std::string AmountText(double amount) {
  char text[48];
  std::snprintf(text, sizeof text, "%.0f", amount);
  return text;
}

std::int16_t StepCount(std::int16_t count, int step) {
  const int next = static_cast<int>(count) + step;
  return static_cast<std::int16_t>(std::clamp(next, int{std::numeric_limits<std::int16_t>::min()},
                                              int{std::numeric_limits<std::int16_t>::max()}));
}

}  // namespace kelmar
