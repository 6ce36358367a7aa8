#pragma once
// Plug-in libraries loaded with dlopen, their objects created by ProgID and
// called by method name (platform/plugin_abi.h). Only a library that lies
// in the program folder's plugin/tools is loaded, whatever the current
// folder is and whatever links lead there.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/plugin_value.h"
#include "platform/environment.h"
#include "platform/prop_plugin.h"

namespace kelmar {

// The folder under the program folder that plug-in libraries come from.
inline constexpr const char* kPluginFolder = "plugin/tools";

class PluginLibrary;

// What a call brought back: the result and each by-reference argument the
// library wrote. An answer that could not be taken (no variant the
// interface knows, too large) is there with Taken false.
struct PluginAnswer {
  bool Given = false;
  bool Taken = false;
  PluginValue Value;
};

struct PluginCall {
  std::int32_t Status = KELMAR_CALL_FAILED;
  PluginAnswer Result;
  std::vector<PluginAnswer> Written;  // one per argument
};

// One object of a library; keeps its library loaded.
class PluginObject {
 public:
  PluginObject(std::shared_ptr<PluginLibrary> library, void* object);
  ~PluginObject();
  PluginObject(const PluginObject&) = delete;
  PluginObject& operator=(const PluginObject&) = delete;

  PluginCall Call(const std::string& method, const std::vector<PluginValue>& args);

 private:
  std::shared_ptr<PluginLibrary> library_;
  void* object_;
};

class PluginLoader : public PropPluginLoader {
 public:
  explicit PluginLoader(const Environment& environment) : environment_(environment) {}

  // A relative path is taken from the program folder. False also for a
  // file that is not a whole shared object for this machine: it is never
  // handed to the system loader.
  bool Register(const std::string& libraryPath) override;
  // The props adapter over the object, or nullptr when no registered
  // library makes the ProgID or it refused to make one.
  std::unique_ptr<PropPlugin> Create(const std::string& progId) override;

  // The object itself, for calls by name.
  std::unique_ptr<PluginObject> CreateObject(const std::string& progId);

  // The canonical path of the library at libraryPath when it lies in the
  // program folder's plugin/tools and is a regular file; none otherwise.
  std::optional<std::string> AllowedLibraryPath(const std::string& libraryPath) const;

 private:
  const Environment& environment_;
  std::map<std::string, std::shared_ptr<PluginLibrary>> byPath_;
  std::map<std::string, std::shared_ptr<PluginLibrary>> byProgId_;
};

}  // namespace kelmar
