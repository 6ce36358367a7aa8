#pragma once
// The fonts the forms name, as fonts this system has.
#include <QFont>
#include <QString>
#include <string_view>

namespace kelmar {

inline constexpr const char* kCjkFontFamily = "WenQuanYi Micro Hei";

// The family drawn for a font name of the forms: the one substitution table
// of the program (the Chinese system font under either of its names, and no
// name at all, become the CJK font installed here); other names are passed
// on as they are.
QString FontFamilyFor(std::string_view name);

// Sizes are in points as the forms give them, at 96 dots an inch: 9 points
// are 12 pixels, whatever the screen reports.
QFont ControlFont(std::string_view name, double points, bool bold);
// The same font, made once for each name, size and weight.
const QFont& CachedControlFont(std::string_view name, double points, bool bold);

}  // namespace kelmar
