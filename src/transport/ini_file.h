#pragma once
// One INI file, addressed by its path; holds no open file. Used for the
// hand-history file.
#include <string>
#include <string_view>
#include <utility>

#include "platform/ini_profile.h"

namespace kelmar {

class classIniFile {
 public:
  // Creates the file, the section or the key when missing.
  void WriteIniKey(std::string_view section, std::string_view key, std::string_view value) const;
  // The stored value, or "" when the file, the section or the key is missing.
  std::string GetIniKey(std::string_view section, std::string_view key) const;
  // Writes all the keys into the section at once, or none of them; false
  // when the file could not be written.
  bool WriteIniKeys(std::string_view section, const ProfileKeys& keys) const;

  const std::string& INIFileName() const { return iniFileName_; }
  void INIFileName(std::string path) { iniFileName_ = std::move(path); }

  void DelIniKey(std::string_view section, std::string_view key) const;
  void DelIniSec(std::string_view section) const;

  // folder + "/" + file name, with every separator ("/" or "\") at the end of
  // the folder and at the start of the file name dropped, so exactly one
  // separator joins them. An empty folder gives "/" + file name.
  static std::string JoinPath(std::string_view folder, std::string_view fileName);
  void SetIniPath(std::string_view folder, std::string_view fileName);

 private:
  std::string iniFileName_;
};

// The file read once, for many reads in a row: each GetIniKey answers as
// classIniFile's would from the file as it was read.
class IniFileSnapshot {
 public:
  explicit IniFileSnapshot(const classIniFile& file) : profile_(file.INIFileName()) {}
  std::string GetIniKey(std::string_view section, std::string_view key) const;

 private:
  ProfileSnapshot profile_;
};

}  // namespace kelmar
