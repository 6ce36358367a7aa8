#include "host/plugin_loader.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "host/late_bound_prop_plugin.h"
#include "host/shared_object_check.h"

namespace kelmar {

// A loaded library and its five functions; unloaded when the last of its
// objects and the loader have let go of it.
class PluginLibrary {
 public:
  static std::shared_ptr<PluginLibrary> Open(const std::string& path);
  ~PluginLibrary() {
    if (handle_) dlclose(handle_);
  }
  PluginLibrary(const PluginLibrary&) = delete;
  PluginLibrary& operator=(const PluginLibrary&) = delete;

  const std::vector<std::string>& ProgIds() const { return progIds_; }

  KelmarPluginCreateFn Create = nullptr;
  KelmarPluginReleaseFn Release = nullptr;
  KelmarPluginCallFn CallMethod = nullptr;

 private:
  PluginLibrary() = default;
  void* handle_ = nullptr;
  std::vector<std::string> progIds_;
};

namespace {

// How many ProgIDs of a library are read, and how long one may be.
constexpr std::uint32_t kMostProgIds = 16;
constexpr std::size_t kLongestProgId = 128;

template <typename Fn>
Fn Symbol(void* handle, const char* name) {
  return reinterpret_cast<Fn>(dlsym(handle, name));
}

struct CallContext {
  const std::vector<PluginValue>* Args;
  PluginCall* Call;
};

std::int32_t AnswerCall(void* context, std::int32_t index, const KelmarVariant* value) noexcept {
  try {
    auto* ctx = static_cast<CallContext*>(context);
    if (ctx == nullptr || value == nullptr) return 1;
    PluginAnswer* slot = nullptr;
    if (index == KELMAR_ANSWER_RESULT) {
      slot = &ctx->Call->Result;
    } else if (index >= 0 && static_cast<std::size_t>(index) < ctx->Args->size() &&
               (*ctx->Args)[static_cast<std::size_t>(index)].ByRef) {
      slot = &ctx->Call->Written[static_cast<std::size_t>(index)];
    } else {
      return 1;
    }
    slot->Given = true;
    slot->Taken = CopyPluginAnswer(*value, slot->Value);
    return slot->Taken ? 0 : 1;
  } catch (...) {
    return 1;
  }
}

// The file is opened once, without following a link and without waiting on
// anything that is not a plain file, and its headers are looked at before
// the system loader maps it.
bool LooksLoadable(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  const bool whole = IsWholeSharedObject(fd);
  close(fd);
  return whole;
}

}  // namespace

std::shared_ptr<PluginLibrary> PluginLibrary::Open(const std::string& path) {
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return nullptr;
  std::shared_ptr<PluginLibrary> library(new PluginLibrary);
  library->handle_ = handle;
  const auto version = Symbol<KelmarPluginAbiVersionFn>(handle, KELMAR_PLUGIN_VERSION_SYMBOL);
  const auto progId = Symbol<KelmarPluginProgIdFn>(handle, KELMAR_PLUGIN_PROGID_SYMBOL);
  library->Create = Symbol<KelmarPluginCreateFn>(handle, KELMAR_PLUGIN_CREATE_SYMBOL);
  library->Release = Symbol<KelmarPluginReleaseFn>(handle, KELMAR_PLUGIN_RELEASE_SYMBOL);
  library->CallMethod = Symbol<KelmarPluginCallFn>(handle, KELMAR_PLUGIN_CALL_SYMBOL);
  if (!version || !progId || !library->Create || !library->Release || !library->CallMethod ||
      version() != KELMAR_PLUGIN_ABI_VERSION) {
    return nullptr;
  }
  for (std::uint32_t k = 0; k < kMostProgIds; ++k) {
    const char* id = progId(k);
    if (id == nullptr) break;
    const std::size_t length = strnlen(id, kLongestProgId + 1);
    if (length == 0 || length > kLongestProgId) continue;
    library->progIds_.emplace_back(id, length);
  }
  return library;
}

PluginObject::PluginObject(std::shared_ptr<PluginLibrary> library, void* object)
    : library_(std::move(library)), object_(object) {}

PluginObject::~PluginObject() { library_->Release(object_); }

PluginCall PluginObject::Call(const std::string& method, const std::vector<PluginValue>& args) {
  PluginCall call;
  call.Written.resize(args.size());
  const PluginArgViews views(args);
  CallContext context{&args, &call};
  const KelmarHost host{&context, &AnswerCall};
  call.Status = library_->CallMethod(object_, method.c_str(), views.Data(), views.Size(), &host);
  return call;
}

std::optional<std::string> PluginLoader::AllowedLibraryPath(const std::string& libraryPath) const {
  namespace fs = std::filesystem;
  const std::string folder = environment_.ProgramFolder();
  if (folder.empty() || libraryPath.empty()) return std::nullopt;
  std::error_code error;
  const fs::path allowed = fs::canonical(fs::path(folder) / kPluginFolder, error);
  if (error) return std::nullopt;
  fs::path path(libraryPath);
  if (path.is_relative()) path = fs::path(folder) / path;
  const fs::path file = fs::canonical(path, error);
  if (error || file.parent_path() != allowed || !fs::is_regular_file(file, error) || error)
    return std::nullopt;
  return file.string();
}

bool PluginLoader::Register(const std::string& libraryPath) {
  const std::optional<std::string> path = AllowedLibraryPath(libraryPath);
  if (!path) return false;
  if (byPath_.contains(*path)) return true;
  // A cut-off or damaged library would bring the client down inside the
  // system loader; it is refused like any other.
  if (!LooksLoadable(*path)) return false;
  std::shared_ptr<PluginLibrary> library = PluginLibrary::Open(*path);
  if (!library) return false;
  for (const std::string& id : library->ProgIds()) byProgId_.emplace(id, library);
  byPath_.emplace(*path, std::move(library));
  return true;
}

std::unique_ptr<PluginObject> PluginLoader::CreateObject(const std::string& progId) {
  const auto found = byProgId_.find(progId);
  if (found == byProgId_.end()) return nullptr;
  void* object = found->second->Create(progId.c_str());
  if (object == nullptr) return nullptr;
  return std::make_unique<PluginObject>(found->second, object);
}

std::unique_ptr<PropPlugin> PluginLoader::Create(const std::string& progId) {
  std::unique_ptr<PluginObject> object = CreateObject(progId);
  if (!object) return nullptr;
  return std::make_unique<LateBoundPropPlugin>(std::move(object));
}

}  // namespace kelmar
