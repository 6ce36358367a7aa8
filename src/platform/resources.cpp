#include "platform/resources.h"

#include <cctype>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "platform/gif_decoder.h"
#include "platform/resource_data.h"

namespace kelmar {

namespace {

// Resource type names compare without regard to case, as resource lookup does.
std::string TypeKey(std::string_view type) {
  std::string key(type);
  for (char& ch : key) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return key;
}

const EmbeddedResource* FindResource(int id, const std::string& typeKey) {
  for (const EmbeddedResource& resource : EmbeddedResources()) {
    if (resource.Id == id && resource.Data != nullptr && TypeKey(resource.Type) == typeKey) return &resource;
  }
  return nullptr;
}

using Key = std::pair<std::string, int>;

std::mutex& Mutex() {
  static std::mutex mutex;
  return mutex;
}

std::map<Key, int>& Decodes() {
  static std::map<Key, int> decodes;
  return decodes;
}

}  // namespace

PicturePtr LoadResourcePicture(int id, std::string_view type) {
  // A missing or broken one is remembered as nullptr.
  static std::map<Key, PicturePtr> cache;

  Key key(TypeKey(type), id);
  std::lock_guard<std::mutex> lock(Mutex());
  if (auto found = cache.find(key); found != cache.end()) return found->second;
  PicturePtr picture;
  if (const EmbeddedResource* resource = FindResource(id, key.first)) {
    picture = OpenGif({resource->Data, resource->Size}, id, [key] {
      std::lock_guard<std::mutex> counting(Mutex());
      ++Decodes()[key];
    });
  }
  cache.emplace(std::move(key), picture);
  return picture;
}

int ResourcePictureDecodes(int id, std::string_view type) {
  std::lock_guard<std::mutex> lock(Mutex());
  auto found = Decodes().find(Key(TypeKey(type), id));
  return found == Decodes().end() ? 0 : found->second;
}

}  // namespace kelmar
