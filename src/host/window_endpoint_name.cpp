/*
 * Hashes a caption into a fixed-length socket file name, so equal captions meet at one path within
 * a folder.
 */
#include "host/window_endpoint_name.h"

#include <span>

#include "host/sha256.h"

namespace kelmar {

std::string WindowEndpointName(std::string_view caption) {
  Sha256Digest digest = Sha256(caption);
  return ToHex(std::span(digest).first(16)) + ".sock";
}

std::string WindowEndpointPath(std::string_view folder, std::string_view caption) {
  std::string path(folder);
  // An empty folder counts as the root.
  if (path.empty() || path.back() != '/') path += '/';
  return path + WindowEndpointName(caption);
}

}  // namespace kelmar
