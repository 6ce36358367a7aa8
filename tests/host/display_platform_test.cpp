/*
 * Runs the platform choice once for each row of a table and reads back the variables it leaves
 * behind. Each row lives inside an Environment, whose destructor restores the old values, so no
 * row affects the next one or a later test.
 */
#include "host/display_platform.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <map>
#include <optional>
#include <string>

namespace kelmar {
namespace {

// Sets the variables for one case (nullptr unsets) and puts back what was there.
class Environment {
 public:
  explicit Environment(const std::map<std::string, const char*>& values) {
    for (const auto& [name, value] : values) {
      // qgetenv answers an empty array for an unset variable as well as for an empty one. The
      // optional keeps the two apart, so that the destructor unsets what was not set before.
      saved_[name] =
          qEnvironmentVariableIsSet(name.c_str()) ? std::optional(qgetenv(name.c_str())) : std::nullopt;
      Set(name, value);
    }
  }
  ~Environment() {
    for (const auto& [name, value] : saved_) Set(name, value ? value->constData() : nullptr);
  }

 private:
  static void Set(const std::string& name, const char* value) {
    if (value) {
      qputenv(name.c_str(), value);
    } else {
      qunsetenv(name.c_str());
    }
  }
  std::map<std::string, std::optional<QByteArray>> saved_;
};

TEST(DisplayPlatform, WaylandSessionRunsThroughXWaylandUnlessTheUserChose) {
  const struct {
    const char* Wayland;
    const char* Display;
    const char* Chosen;
    QByteArray Expected;
  } cases[] = {
      {"wayland-0", ":0", nullptr, "xcb"},
      {"wayland-0", ":0", "wayland", "wayland"},
      {nullptr, ":0", nullptr, ""},
      {"wayland-0", nullptr, nullptr, ""},  // no XWayland to run on
  };
  for (const auto& c : cases) {
    Environment env({{"WAYLAND_DISPLAY", c.Wayland},
                     {"DISPLAY", c.Display},
                     {"QT_QPA_PLATFORM", c.Chosen},
                     {"XDG_SESSION_TYPE", nullptr},
                     {"QT_ENABLE_HIGHDPI_SCALING", nullptr}});
    ChooseDisplayPlatform();
    // An unset variable reads as empty here, so the rows expecting "" hold when no platform was
    // chosen at all.
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), c.Expected) << (c.Wayland ? c.Wayland : "-");
    EXPECT_EQ(qgetenv("QT_ENABLE_HIGHDPI_SCALING"), QByteArray("0"));
  }
}

}  // namespace
}  // namespace kelmar
