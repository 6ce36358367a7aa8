#include "transport/ini_file.h"

#include "platform/ini_profile.h"

namespace kelmar {
namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// A value cut at the byte limit may end in blanks that the profile
// function's own trimming never saw.
std::string Trimmed(const std::string& value) {
  const std::size_t first = value.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  std::string trimmed = value.substr(first, value.find_last_not_of(' ') - first + 1);
  std::erase(trimmed, '\0');
  return trimmed;
}

}  // namespace

void classIniFile::WriteIniKey(std::string_view section, std::string_view key, std::string_view value) const {
  WriteProfileString(iniFileName_, section, key, value);
}

bool classIniFile::WriteIniKeys(std::string_view section, const ProfileKeys& keys) const {
  return WriteProfileKeys(iniFileName_, section, keys);
}

std::string classIniFile::GetIniKey(std::string_view section, std::string_view key) const {
  return Trimmed(GetProfileString(iniFileName_, section, key, ""));
}

std::string IniFileSnapshot::GetIniKey(std::string_view section, std::string_view key) const {
  return Trimmed(profile_.GetString(section, key, ""));
}

void classIniFile::DelIniKey(std::string_view section, std::string_view key) const {
  WriteProfileString(iniFileName_, section, key, std::nullopt);
}

void classIniFile::DelIniSec(std::string_view section) const {
  WriteProfileString(iniFileName_, section, std::nullopt, "");
}

std::string classIniFile::JoinPath(std::string_view folder, std::string_view fileName) {
  while (!folder.empty() && IsSeparator(folder.back())) folder.remove_suffix(1);
  while (!fileName.empty() && IsSeparator(fileName.front())) fileName.remove_prefix(1);
  return std::string(folder) + "/" + std::string(fileName);
}

void classIniFile::SetIniPath(std::string_view folder, std::string_view fileName) {
  iniFileName_ = JoinPath(folder, fileName);
}

}  // namespace kelmar
