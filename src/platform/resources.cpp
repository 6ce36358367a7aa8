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

}  // namespace

PicturePtr LoadResourcePicture(int id, std::string_view type) {
  // Each picture is decoded on its first use and kept; a missing or broken
  // one is remembered as nullptr.
  static std::mutex mutex;
  static std::map<std::pair<std::string, int>, PicturePtr> cache;

  std::string typeKey = TypeKey(type);
  std::lock_guard<std::mutex> lock(mutex);
  auto key = std::make_pair(std::move(typeKey), id);
  if (auto found = cache.find(key); found != cache.end()) return found->second;
  PicturePtr picture;
  if (const EmbeddedResource* resource = FindResource(id, key.first))
    picture = DecodeGif({resource->Data, resource->Size}, id);
  cache.emplace(std::move(key), picture);
  return picture;
}

}  // namespace kelmar
