/*
 * Checks that a window caption maps to one fixed socket file name, the same on each run, and that
 * the full path is the folder followed by that name.
 */
#include "host/window_endpoint_name.h"

#include <gtest/gtest.h>

#include <string>

namespace kelmar {
namespace {

TEST(WindowEndpointPath, NamedByTheCaptionsHash) {
  struct Case {
    const char* Caption;
    const char* Name;
  };
  const Case kCases[] = {
      {"Wendrowe", "a10817aefd8bf309a4a1c6b7dc3342d7.sock"},
      {"Vostrel", "9fa5031daeddf3a7bf9a7bcedf7b7b68.sock"},
      {"游戏大厅", "20ae1929b55b2ce1910edd0b8910b8eb.sock"},  // hashed as UTF-8
      {"", "e3b0c44298fc1c149afbf4c8996fb924.sock"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(WindowEndpointName(c.Caption), c.Name) << c.Caption;
    // The folder gets exactly one slash: "/f" becomes "/f/" plus the name.
    EXPECT_EQ(WindowEndpointPath("/f", c.Caption), std::string("/f/") + c.Name);
  }
}

}  // namespace
}  // namespace kelmar
