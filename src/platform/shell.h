#pragma once
// The desktop's way to open a web address in the user's browser. Only http
// and https addresses are handed on; anything else is refused.
#include <string>
#include <string_view>

namespace kelmar {

class Shell {
 public:
  virtual ~Shell() = default;
  // False when the address was refused or the desktop could not open it.
  virtual bool OpenUrl(const std::string& url) = 0;
};

// An http or https address with a host and no blank or control character.
bool IsWebAddress(std::string_view url);

}  // namespace kelmar
