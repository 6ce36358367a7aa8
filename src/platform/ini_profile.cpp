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

// Only a line whose first byte after blanks is "[" can be a section header:
// no GBK character begins with that byte. Other lines are decoded only when
// a section they lie in is looked at.
bool MayBeHeader(std::string_view raw) {
  const std::size_t first = raw.find_first_not_of(" \t");
  return first != std::string_view::npos && raw[first] == '[';
}

// Names compare without ASCII case; the snapshot keeps them folded.
std::string FoldCase(std::string name) {
  for (char& c : name) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return name;
}

struct FileLine {
  std::string raw;  // GBK bytes as in the file, without the line break
  bool header = false;
  std::optional<IniLine> decoded{};

  const IniLine& Parsed() {
    if (!decoded) decoded = ParseIniLine(GbkToUtf8(raw));
    return *decoded;
  }
  bool IsHeader() { return header && Parsed().kind == IniLine::Kind::kSection; }
};

struct IniDocument {
  std::vector<FileLine> lines;
  std::string lineBreak = "\n";
};

// Reads the whole file. A missing file is an empty document; anything but a
// regular file within the size limit, or a failed read, gives false. The
// open neither follows a link nor waits for a pipe's writer.
bool ReadFile(const std::string& path, std::string& content) {
  content.clear();
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR;
  struct stat info {};
  bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0 &&
            static_cast<std::size_t>(info.st_size) <= kProfileFileMaxBytes;
  if (ok) content.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  while (ok) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got > 0) {
      content.append(buffer, static_cast<std::size_t>(got));
      // The file grew while it was read.
      ok = content.size() <= kProfileFileMaxBytes;
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      ok = false;
    }
  }
  close(fd);
  if (!ok) content.clear();
  return ok;
}

FileLine MakeLine(std::string raw) {
  FileLine line{std::move(raw)};
  line.header = MayBeHeader(line.raw);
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

bool IsSection(FileLine& line, std::string_view name) {
  return line.IsHeader() && SameIniName(line.Parsed().name, name);
}

bool IsKeyLine(FileLine& line) { return !line.header && line.Parsed().kind == IniLine::Kind::kKey; }

bool IsKey(FileLine& line, std::string_view name) {
  return IsKeyLine(line) && SameIniName(line.Parsed().name, name);
}

// The end (exclusive) of the section whose header is at index header.
std::size_t SectionEnd(IniDocument& document, std::size_t header) {
  std::size_t end = header + 1;
  while (end < document.lines.size() && !document.lines[end].IsHeader()) ++end;
  return end;
}

// The header of the first section of the name, made at the end when there
// is none.
std::size_t SectionHeader(IniDocument& document, std::string_view section) {
  auto& lines = document.lines;
  for (std::size_t header = 0; header < lines.size(); ++header) {
    if (IsSection(lines[header], section)) return header;
  }
  lines.push_back(MakeLineFromUtf8(FormatIniSection(section)));
  return lines.size() - 1;
}

// Replaces the key's first line in the section, or adds it after the
// section's last key.
void SetKeyInSection(IniDocument& document, std::size_t header, std::string_view key,
                     std::string_view value) {
  FileLine line = MakeLineFromUtf8(FormatIniKey(key, value));
  auto& lines = document.lines;
  const std::size_t end = SectionEnd(document, header);
  std::size_t insertAt = header + 1;
  for (std::size_t i = header + 1; i < end; ++i) {
    if (IsKey(lines[i], key)) {
      lines[i] = std::move(line);
      return;
    }
    if (IsKeyLine(lines[i])) insertAt = i + 1;
  }
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(line));
}

// Every copy of the key in every section of that name, so that no older
// duplicate shows through after the delete.
bool RemoveKey(IniDocument& document, std::string_view section, std::string_view key) {
  bool removed = false;
  bool inSection = false;
  std::vector<FileLine> kept;
  for (FileLine& line : document.lines) {
    if (line.IsHeader()) inSection = IsSection(line, section);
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
    if (line.IsHeader()) inSection = IsSection(line, section);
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
bool ReplaceFile(const std::string& path, std::string_view content) {
  // One temporary name per file and process, so writes from two threads must not meet.
  static std::mutex writing;
  const std::lock_guard<std::mutex> lock(writing);

  if (content.size() > kProfileFileMaxBytes) return false;
  // Only a regular file is replaced: a link is neither written through nor
  // replaced, and nothing else at the path is touched.
  struct stat old {};
  const bool existed = lstat(path.c_str(), &old) == 0;
  if (existed && !S_ISREG(old.st_mode)) return false;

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

ProfileSnapshot::ProfileSnapshot(const std::string& file) {
  if (!file.empty()) ReadFile(file, content_);
}

// A section is searched for in the bytes: only a line whose first byte
// after blanks is "[" can be a header (no GBK character begins with that
// byte), so only those lines and the lines of the section found are decoded.
const ProfileSnapshot::Keys& ProfileSnapshot::SectionKeys(const std::string& section) const {
  const std::string folded = FoldCase(section);
  if (auto found = sections_.find(folded); found != sections_.end()) return found->second;
  Keys& keys = sections_[folded];
  const std::string_view all(content_);
  bool inSection = false;
  for (std::size_t start = 0; start < all.size();) {
    std::size_t end = all.find('\n', start);
    if (end == std::string_view::npos) end = all.size();
    std::string_view raw = all.substr(start, end - start);
    start = end + 1;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    if (!inSection && !MayBeHeader(raw)) continue;
    const IniLine line = ParseIniLine(GbkToUtf8(raw));
    if (line.kind == IniLine::Kind::kSection) {
      if (inSection) break;
      inSection = SameIniName(line.name, section);
    } else if (line.kind == IniLine::Kind::kKey) {
      keys.emplace(FoldCase(line.name), line.value);  // the first key of a name is the one read
    }
  }
  return keys;
}

std::string ProfileSnapshot::GetString(std::string_view section, std::string_view key,
                                       std::string_view defaultValue) const {
  const std::string name = FoldCase(CleanIniName(key));
  const Keys& keys = SectionKeys(CleanIniName(section));
  const auto found = keys.find(name);
  return CutToAnsiBytes(found != keys.end() ? std::string_view(found->second) : CutAtZero(defaultValue),
                        kProfileValueMaxBytes);
}

std::string GetProfileString(const std::string& file, std::string_view section, std::string_view key,
                             std::string_view defaultValue) {
  return ProfileSnapshot(file).GetString(section, key, defaultValue);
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
    SetKeyInSection(document, SectionHeader(document, sectionName), CleanIniName(*key), CutAtZero(*value));
  }
  return !changed || ReplaceFile(file, Serialize(document));
}

bool WriteProfileKeys(const std::string& file, std::string_view section, const ProfileKeys& keys) {
  IniDocument document;
  if (file.empty() || !LoadDocument(file, document)) return false;
  const std::string sectionName = CleanIniName(section);
  if (!keys.empty()) {
    const std::size_t header = SectionHeader(document, sectionName);
    for (const auto& [key, value] : keys)
      SetKeyInSection(document, header, CleanIniName(key), CutAtZero(value));
  }
  return ReplaceFile(file, Serialize(document));
}

}  // namespace kelmar
