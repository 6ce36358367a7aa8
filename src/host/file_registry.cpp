#include "host/file_registry.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/environment.h"
#include "platform/temp_files.h"

namespace kelmar {

namespace {

constexpr const char* kRegistryFileName = "kelmar/registry";
// Far more than any registry of ours holds; a larger file is not one.
constexpr off_t kLargestFile = 16 << 20;

long ErrorOf(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
      return kErrorAccessDenied;
    case ENOENT:
    case ENOTDIR:
      return kErrorPathNotFound;
    case ENOSPC:
    case EDQUOT:
      return kErrorDiskFull;
    default:
      return kErrorWriteFault;
  }
}

std::string HomeFolder(const Environment& environment) {
  if (std::optional<std::string> home = environment.Get("HOME"); home && !home->empty()) return *home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return ".";
}

// Makes the folder and each missing one above it; 0 or the errno.
int MakeFolders(const std::string& folder) {
  if (folder.empty()) return 0;
  struct stat info {};
  if (stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
  const std::size_t slash = folder.find_last_of('/');
  if (slash != std::string::npos && slash > 0) {
    if (const int error = MakeFolders(folder.substr(0, slash)); error != 0) return error;
  }
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return errno;
  return 0;
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string RegistryFilePath(const Environment& environment) {
  if (std::optional<std::string> file = environment.Get(kRegistryFileVariable); file && !file->empty())
    return *file;
  std::optional<std::string> config = environment.Get("XDG_CONFIG_HOME");
  const std::string folder =
      config && config->starts_with('/') ? *config : HomeFolder(environment) + "/.config";
  return folder + "/" + kRegistryFileName;
}

FileRegistry::FileRegistry(std::string path) : path_(std::move(path)) {}

long FileRegistry::Load(RegistryStore& store) const {
  // Not blocking: a pipe in the file's place must not hang the program.
  const int fd = open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno != ENOENT) return ErrorOf(errno);
    store = RegistryStore();
    return kErrorSuccess;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kLargestFile) {
    close(fd);
    return kErrorBadDb;
  }
  std::string text;
  char buffer[4096];
  ssize_t n = 0;
  while ((n = read(fd, buffer, sizeof buffer)) != 0) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.size() > static_cast<std::size_t>(kLargestFile)) break;  // grew while read
  }
  const int error = n < 0 ? errno : 0;
  close(fd);
  if (error != 0) return ErrorOf(error);
  if (text.size() > static_cast<std::size_t>(kLargestFile)) return kErrorBadDb;
  std::optional<RegistryStore> parsed = RegistryStore::Parse(text);
  if (!parsed) return kErrorBadDb;
  store = std::move(*parsed);
  return kErrorSuccess;
}

long FileRegistry::Writable(bool& existed, unsigned& mode) const {
  const std::size_t slash = path_.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "" : path_.substr(0, slash == 0 ? 1 : slash);
  if (const int error = MakeFolders(folder); error != 0) return ErrorOf(error);
  struct stat old {};
  existed = stat(path_.c_str(), &old) == 0;
  mode = existed ? static_cast<unsigned>(old.st_mode & 07777) : 0;
  // A file the user made read-only stays as it is; a rename would replace
  // it all the same. No write bit at all counts even for the superuser.
  if (existed && ((old.st_mode & 0222) == 0 || access(path_.c_str(), W_OK) != 0)) return kErrorAccessDenied;
  return kErrorSuccess;
}

long FileRegistry::Save(const RegistryStore& store) const {
  bool existed = false;
  unsigned mode = 0;
  if (const long result = Writable(existed, mode); result != kErrorSuccess) return result;

  RemoveStaleTempFiles(path_);
  const std::string temp = WriterTempFile(path_);
  unlink(temp.c_str());  // in case the folder could not be listed
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return ErrorOf(errno);
  // The new file keeps the mode the user gave the old one.
  const bool written = (!existed || fchmod(fd, static_cast<mode_t>(mode)) == 0) &&
                       WriteAll(fd, store.Format()) && fsync(fd) == 0;
  const int writeError = errno;
  if (close(fd) != 0 || !written) {
    const int error = written ? errno : writeError;
    unlink(temp.c_str());
    return ErrorOf(error);
  }
  if (rename(temp.c_str(), path_.c_str()) != 0) {
    const int error = errno;
    unlink(temp.c_str());
    return ErrorOf(error);
  }
  return kErrorSuccess;
}

long FileRegistry::RegCreateKeyA(HKey root, std::string_view subKey, HKey& key) {
  key = 0;
  std::optional<RegistryPath> path = MakeRegistryPath(root, subKey);
  if (!path) return kErrorInvalidParameter;
  RegistryStore store;
  if (const long result = Load(store); result != kErrorSuccess) return result;
  if (store.CreateKey(*path)) {
    if (const long result = Save(store); result != kErrorSuccess) return result;
  }
  key = nextHandle_;
  nextHandle_ += 4;
  open_.emplace(key, std::move(*path));
  return kErrorSuccess;
}

long FileRegistry::RegSetValueExA(HKey key, std::string_view valueName, std::uint32_t type,
                                  std::span<const std::uint8_t> data) {
  const auto open = open_.find(key);
  if (open == open_.end()) return kErrorInvalidHandle;
  RegistryStore store;
  if (const long result = Load(store); result != kErrorSuccess) return result;
  // The value as it is already: the file would come out the same, so it is
  // not written again (a write to a file that may not be written still
  // fails, as it would have).
  const RegistryValue* held = store.FindValue(open->second, valueName);
  if (held && held->Type == type &&
      std::equal(held->Data.begin(), held->Data.end(), data.begin(), data.end())) {
    bool existed = false;
    unsigned mode = 0;
    return Writable(existed, mode);
  }
  // Someone else removed the key from the file since it was opened.
  if (!store.SetValue(open->second, valueName, type, data)) return kErrorKeyDeleted;
  return Save(store);
}

long FileRegistry::RegCloseKey(HKey key) {
  return open_.erase(key) == 1 ? kErrorSuccess : kErrorInvalidHandle;
}

}  // namespace kelmar
