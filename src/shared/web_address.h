#pragma once
// Which addresses from the server a web panel may load.
#include <string_view>

namespace kelmar {

// An http or https address with a host part and no blanks, control
// characters or backslashes: anything else (a file, a script, another
// scheme) is never navigated to.
bool IsWebPageAddress(std::string_view url);

}  // namespace kelmar
