#include "host/picture_images.h"

#include <algorithm>
#include <unordered_map>

namespace kelmar {

QImage ToQImage(const Picture& picture) {
  if (picture.Width <= 0 || picture.Height <= 0 ||
      picture.Pixels.size() < static_cast<std::size_t>(picture.Width) * picture.Height)
    return {};
  const bool opaque = std::all_of(picture.Pixels.begin(), picture.Pixels.end(),
                                  [](std::uint32_t argb) { return (argb >> 24) == 0xFF; });
  // The pixels are 0xAARRGGBB words, which is the layout of Format_ARGB32.
  const QImage view(reinterpret_cast<const uchar*>(picture.Pixels.data()), picture.Width, picture.Height,
                    picture.Width * 4, QImage::Format_ARGB32);
  return view.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
}

namespace {

struct CachedImage {
  std::weak_ptr<const Picture> Source;
  QImage Image;
};

// Every picture load makes a new picture, so the images of pictures that
// have gone pile up here unless they are let go of.
std::unordered_map<const Picture*, CachedImage>& ImageCache() {
  static std::unordered_map<const Picture*, CachedImage> cache;
  return cache;
}

// The gone pictures' images are dropped every few conversions, so that at
// most this many are held beside the live ones.
constexpr std::size_t kConversionsBetweenPrunes = 16;

}  // namespace

const QImage& PictureImage(const PicturePtr& picture) {
  static std::size_t sincePrune = 0;
  static const QImage none;
  if (!picture) return none;

  auto& cache = ImageCache();
  auto it = cache.find(picture.get());
  if (it != cache.end() && it->second.Source.lock() == picture) return it->second.Image;
  if (++sincePrune >= kConversionsBetweenPrunes) {
    std::erase_if(cache, [](const auto& e) { return e.second.Source.expired(); });
    sincePrune = 0;
  }
  CachedImage& entry = cache[picture.get()];
  entry.Source = picture;
  entry.Image = ToQImage(*picture);
  return entry.Image;
}

std::size_t PictureImagesHeld() { return ImageCache().size(); }

}  // namespace kelmar
