#include "host/font_map.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "host/font_configuration.h"
#include "host/pixel_rounding.h"

namespace kelmar {

namespace {

constexpr std::array<std::pair<std::string_view, const char*>, 3> kSubstitutes = {{
    {"", kCjkFontFamily},
    {"宋体", kCjkFontFamily},
    {"SimSun", kCjkFontFamily},  // the same font under its Latin name
}};

}  // namespace

QString FontFamilyFor(std::string_view name) {
  for (const auto& [from, to] : kSubstitutes) {
    if (name == from) return QString::fromUtf8(to);
  }
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QFont ControlFont(std::string_view name, double points, bool bold) {
  WaitForFontConfiguration();  // the first text comes after the font configuration
  QFont font;
  // The CJK font stays behind a Latin name, so Chinese text never falls to
  // whatever the system picks.
  font.setFamilies({FontFamilyFor(name), QString::fromUtf8(kCjkFontFamily)});
  font.setPixelSize(std::max(1, RoundToPixel(points * 96.0 / 72.0)));
  font.setBold(bold);
  return font;
}

const QFont& CachedControlFont(std::string_view name, double points, bool bold) {
  static std::map<std::tuple<std::string, double, bool>, QFont, std::less<>> cache;
  const auto key = std::make_tuple(std::string(name), points, bold);
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, ControlFont(name, points, bold)).first;
  return it->second;
}

}  // namespace kelmar
