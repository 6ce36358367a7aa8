#pragma once
// Which addresses from the server a web panel may load.
#include <string>
#include <string_view>

namespace kelmar {

// The address a web panel loads for one the server sent, or an empty text
// when it loads none. An address without a scheme ("ads.example.com/a.htm")
// is taken as http, as a browser's address line does; http and https pass;
// every other scheme (a file, a script, data) is refused. The address must
// name a host and hold no blanks, control characters or backslashes.
std::string WebPageAddress(std::string_view url);

}  // namespace kelmar
