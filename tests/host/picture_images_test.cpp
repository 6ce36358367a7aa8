// The converted images of the forms' pictures: one per live picture, and
// those of gone pictures let go of as new pictures come, so that a table
// that loads card pictures for hours holds a steady number of them.
#include "host/picture_images.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace kelmar {
namespace {

PicturePtr SmallPicture(std::uint32_t colour) {
  auto picture = std::make_shared<Picture>();
  picture->Width = 8;
  picture->Height = 8;
  picture->Pixels.assign(64, colour);
  return picture;
}

TEST(PictureImages, ImagesOfGonePicturesDoNotPileUp) {
  std::vector<PicturePtr> live;
  std::vector<const QImage*> images;
  for (int i = 0; i < 100; ++i) {
    live.push_back(SmallPicture(0xFF000000u | static_cast<std::uint32_t>(i)));
    images.push_back(&PictureImage(live.back()));
  }
  // The cache is the process's: pictures that other tests keep alive (the
  // embedded pictures are kept for the whole run) have their images in it
  // too, so what counts is how far the number rises above its low point.
  std::size_t least = SIZE_MAX;
  std::size_t most = 0;
  for (int i = 0; i < 20000; ++i) {
    PicturePtr passing = SmallPicture(0xFF102030u);
    EXPECT_EQ(PictureImage(passing).width(), 8);
    least = std::min(least, PictureImagesHeld());
    most = std::max(most, PictureImagesHeld());
  }
  // The live ones and the passing one are always held.
  EXPECT_GE(least, live.size() + 1);
  // A handful of gone ones beside them, however many came and went.
  EXPECT_LE(most - least, 16u);
  // The live ones are still converted once: the same image comes back.
  for (std::size_t i = 0; i < live.size(); ++i) EXPECT_EQ(&PictureImage(live[i]), images[i]) << i;
  EXPECT_EQ(PictureImage(live[7]).pixel(0, 0), 0xFF000007u);
}

}  // namespace
}  // namespace kelmar
