#pragma once
// The title of the program's message boxes that name no title of their own.
namespace kelmar {

inline constexpr const char* kProgramTitle = "Vostrel";

}  // namespace kelmar
