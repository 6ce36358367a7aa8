#pragma once
// The pictures built into the program (see cmake/Resources.cmake).
#include <cstddef>
#include <span>

namespace kelmar {

struct EmbeddedResource {
  const char* Type;  // "GIF" (loaded by id) or "FORM" (held by a window design)
  int Id;
  const unsigned char* Data;
  std::size_t Size;
};

std::span<const EmbeddedResource> EmbeddedResources();

}  // namespace kelmar
