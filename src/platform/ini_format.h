#pragma once
// The line format of INI files, on UTF-8 text (see ini_profile.h for the
// rules). Parsing works on decoded text, never on GBK bytes, because a GBK
// second byte may look like "[", "]", "\" or an ASCII letter.
#include <string>
#include <string_view>

namespace kelmar {

struct IniLine {
  enum class Kind { kOther, kSection, kKey };
  Kind kind = Kind::kOther;
  std::string name;   // section or key name, unquoted, without blanks around it
  std::string value;  // key lines only: unquoted, without blanks around it
};

IniLine ParseIniLine(std::string_view line);

std::string FormatIniSection(std::string_view name);
std::string FormatIniKey(std::string_view key, std::string_view value);

// A name as the caller gives it, as it is compared and written: cut at a zero
// character, without blanks around it.
std::string CleanIniName(std::string_view name);
// Equal apart from ASCII case.
bool SameIniName(std::string_view a, std::string_view b);

}  // namespace kelmar
