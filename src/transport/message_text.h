#pragma once
// Numbers of the server's messages as the table shows and counts them. The
// messages' texts and fields are read by their structs (shared/messages).
#include <cstdint>
#include <string>

namespace kelmar {

// An amount as the table shows it: whole, in plain decimal digits.
std::string AmountText(double amount);

// A count that must not wrap: one step up or down, held at the 16-bit ends.
std::int16_t StepCount(std::int16_t count, int step);

}  // namespace kelmar
