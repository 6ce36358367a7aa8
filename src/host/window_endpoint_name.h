#pragma once
// A window's endpoint is named by its caption: any program that speaks the
// endpoint wire (platform/window_endpoint_wire.h) finds it the same way.
#include <string>
#include <string_view>

namespace kelmar {

// "<first 32 hex digits of SHA-256 of the caption's UTF-8>.sock"
std::string WindowEndpointName(std::string_view caption);
std::string WindowEndpointPath(std::string_view folder, std::string_view caption);

}  // namespace kelmar
