#include "platform/ini_profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <limits>
#include <mutex>
#include <vector>

#include "platform/ini_format.h"
#include "platform/temp_files.h"
#include "shared/text.h"

namespace kelmar {
namespace {

struct FileLine {
  std::string raw;  // GBK bytes as in the file, without the line break
  IniLine parsed;
};

struct IniDocument {
  std::vector<FileLine> lines;
  std::string lineBreak = "\n";
};

// Reads the whole file. A missing file is an empty document; any other
// failure gives false.
bool ReadFile(const std::string& path, std::string& content) {
  content.clear();
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR;
  char buffer[8192];
  bool ok = true;
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got > 0) {
      content.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      ok = false;
      break;
    }
  }
  close(fd);
  return ok;
}

FileLine MakeLine(std::string raw) {
  FileLine line{std::move(raw), {}};
  line.parsed = ParseIniLine(GbkToUtf8(line.raw));
  return line;
}

FileLine MakeLineFromUtf8(const std::string& utf8) { return MakeLine(Utf8ToGbk(utf8)); }

bool LoadDocument(const std::string& path, IniDocument& document) {
  std::string content;
  if (!ReadFile(path, content)) return false;
  const std::size_t firstBreak = content.find('\n');
  if (firstBreak != std::string::npos && firstBreak > 0 && content[firstBreak - 1] == '\r') {
    document.lineBreak = "\r\n";
  }
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::string raw = content.substr(start, end - start);
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    document.lines.push_back(MakeLine(std::move(raw)));
    start = end + 1;
  }
  return true;
}

bool IsSection(const FileLine& line, std::string_view name) {
  return line.parsed.kind == IniLine::Kind::kSection && SameIniName(line.parsed.name, name);
}

bool IsKey(const FileLine& line, std::string_view name) {
  return line.parsed.kind == IniLine::Kind::kKey && SameIniName(line.parsed.name, name);
}

// The end (exclusive) of the section whose header is at index header.
std::size_t SectionEnd(const IniDocument& document, std::size_t header) {
  std::size_t end = header + 1;
  while (end < document.lines.size() && document.lines[end].parsed.kind != IniLine::Kind::kSection) ++end;
  return end;
}

const FileLine* FindKey(const IniDocument& document, std::string_view section, std::string_view key) {
  for (std::size_t header = 0; header < document.lines.size(); ++header) {
    if (!IsSection(document.lines[header], section)) continue;
    const std::size_t end = SectionEnd(document, header);
    for (std::size_t i = header + 1; i < end; ++i) {
      if (IsKey(document.lines[i], key)) return &document.lines[i];
    }
    return nullptr;
  }
  return nullptr;
}

void SetKey(IniDocument& document, std::string_view section, std::string_view key, std::string_view value) {
  FileLine line = MakeLineFromUtf8(FormatIniKey(key, value));
  auto& lines = document.lines;
  for (std::size_t header = 0; header < lines.size(); ++header) {
    if (!IsSection(lines[header], section)) continue;
    const std::size_t end = SectionEnd(document, header);
    std::size_t insertAt = header + 1;
    for (std::size_t i = header + 1; i < end; ++i) {
      if (IsKey(lines[i], key)) {
        lines[i] = std::move(line);
        return;
      }
      if (lines[i].parsed.kind == IniLine::Kind::kKey) insertAt = i + 1;
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(line));
    return;
  }
  lines.push_back(MakeLineFromUtf8(FormatIniSection(section)));
  lines.push_back(std::move(line));
}

// Every copy of the key in every section of that name, so that no older
// duplicate shows through after the delete.
bool RemoveKey(IniDocument& document, std::string_view section, std::string_view key) {
  bool removed = false;
  bool inSection = false;
  std::vector<FileLine> kept;
  for (FileLine& line : document.lines) {
    if (line.parsed.kind == IniLine::Kind::kSection) inSection = IsSection(line, section);
    if (inSection && IsKey(line, key)) {
      removed = true;
      continue;
    }
    kept.push_back(std::move(line));
  }
  document.lines = std::move(kept);
  return removed;
}

bool RemoveSection(IniDocument& document, std::string_view section) {
  bool removed = false;
  bool inSection = false;
  std::vector<FileLine> kept;
  for (FileLine& line : document.lines) {
    if (line.parsed.kind == IniLine::Kind::kSection) inSection = IsSection(line, section);
    if (inSection) {
      removed = true;
      continue;
    }
    kept.push_back(std::move(line));
  }
  document.lines = std::move(kept);
  return removed;
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Writes beside the file and renames over it: readers and a crash see the
// old file or the new one, never a part.
bool ReplaceFile(std::string path, std::string_view content) {
  // One temporary name per file and process, so writes from two threads must not meet.
  static std::mutex writing;
  const std::lock_guard<std::mutex> lock(writing);

  std::error_code error;
  if (std::filesystem::is_symlink(path, error)) {
    const auto target = std::filesystem::canonical(path, error);
    if (!error) path = target.string();
  }
  struct stat old {};
  const bool existed = stat(path.c_str(), &old) == 0;

  RemoveStaleTempFiles(path);
  const std::string temp = WriterTempFile(path);
  unlink(temp.c_str());  // in case the folder could not be listed
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;

  bool ok = (!existed || fchmod(fd, old.st_mode & 07777) == 0) && WriteAll(fd, content) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  ok = ok && rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    unlink(temp.c_str());
    return false;
  }
  const std::string folder = std::filesystem::path(path).parent_path().string();
  const int dirFd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    fsync(dirFd);
    close(dirFd);
  }
  return true;
}

std::string Serialize(const IniDocument& document) {
  std::string out;
  for (const FileLine& line : document.lines) {
    out += line.raw;
    out += document.lineBreak;
  }
  return out;
}

std::string_view CutAtZero(std::string_view text) { return text.substr(0, text.find('\0')); }

}  // namespace

std::string GetProfileString(const std::string& file, std::string_view section, std::string_view key,
                             std::string_view defaultValue) {
  IniDocument document;
  const FileLine* line = nullptr;
  if (!file.empty() && LoadDocument(file, document)) {
    line = FindKey(document, CleanIniName(section), CleanIniName(key));
  }
  return CutToAnsiBytes(line ? std::string_view(line->parsed.value) : CutAtZero(defaultValue),
                        kProfileValueMaxBytes);
}

bool WriteProfileString(const std::string& file, std::string_view section,
                        std::optional<std::string_view> key, std::optional<std::string_view> value) {
  IniDocument document;
  if (file.empty() || !LoadDocument(file, document)) return false;
  const std::string sectionName = CleanIniName(section);
  bool changed = true;
  if (!key) {
    changed = RemoveSection(document, sectionName);
  } else if (!value) {
    changed = RemoveKey(document, sectionName, CleanIniName(*key));
  } else {
    SetKey(document, sectionName, CleanIniName(*key), CutAtZero(*value));
  }
  return !changed || ReplaceFile(file, Serialize(document));
}

bool WriteProfileKeys(const std::string& file, std::string_view section, const ProfileKeys& keys) {
  IniDocument document;
  if (file.empty() || !LoadDocument(file, document)) return false;
  const std::string sectionName = CleanIniName(section);
  for (const auto& [key, value] : keys) SetKey(document, sectionName, CleanIniName(key), CutAtZero(value));
  return ReplaceFile(file, Serialize(document));
}

}  // namespace kelmar
