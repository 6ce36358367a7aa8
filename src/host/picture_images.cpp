#include "host/picture_images.h"

#include <algorithm>
#include <unordered_map>

namespace kelmar {

namespace {

bool Whole(const Picture& picture) {
  return picture.Width > 0 && picture.Height > 0 &&
         picture.Pixels.size() >= static_cast<std::size_t>(picture.Width) * picture.Height;
}

bool Opaque(const Picture& picture) { return picture.Pixels.AlphaUse() == PixelBuffer::Alpha::Opaque; }

void Release(void* picture) { delete static_cast<PicturePtr*>(picture); }

}  // namespace

QImage ToQImage(const Picture& picture) {
  if (!Whole(picture)) return {};
  // The pixels are 0xAARRGGBB words, which is the layout of Format_ARGB32.
  const QImage view(reinterpret_cast<const uchar*>(picture.Pixels.data()), picture.Width, picture.Height,
                    picture.Width * 4, QImage::Format_ARGB32);
  return view.convertToFormat(Opaque(picture) ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
}

namespace {

struct CachedImage {
  std::weak_ptr<const Picture> Source;
  QImage Image;
  bool Shares = false;  // the image is the picture's own pixels and keeps the picture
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

bool Gone(const CachedImage& entry) {
  // A shared image holds one reference itself: with no other left, the
  // picture is gone for the forms.
  return entry.Shares ? entry.Source.use_count() <= 1 : entry.Source.expired();
}

}  // namespace

const QImage& PictureImage(const PicturePtr& picture) {
  static std::size_t sincePrune = 0;
  static const QImage none;
  if (!picture) return none;

  auto& cache = ImageCache();
  auto it = cache.find(picture.get());
  if (it != cache.end() && it->second.Source.lock() == picture) return it->second.Image;
  if (++sincePrune >= kConversionsBetweenPrunes) {
    std::erase_if(cache, [](const auto& e) { return Gone(e.second); });
    sincePrune = 0;
  }
  CachedImage& entry = cache[picture.get()];
  entry.Source = picture;
  entry.Shares = false;
  const Picture& p = *picture;
  const PixelBuffer::Alpha use = Whole(p) ? p.Pixels.AlphaUse() : PixelBuffer::Alpha::Other;
  const bool opaque = use == PixelBuffer::Alpha::Opaque;
  if (opaque || use == PixelBuffer::Alpha::Premultiplied) {
    // The pixels are the layout of the format already: no copy is made.
    entry.Image = QImage(reinterpret_cast<const uchar*>(p.Pixels.data()), p.Width, p.Height, p.Width * 4,
                         opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied, Release,
                         new PicturePtr(picture));
    entry.Shares = true;
  } else {
    entry.Image = ToQImage(p);
  }
  return entry.Image;
}

std::size_t PictureImagesHeld() { return ImageCache().size(); }

}  // namespace kelmar
