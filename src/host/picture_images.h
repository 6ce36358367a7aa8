#pragma once
// The forms' pictures as Qt images, made once per picture.
#include <QImage>
#include <cstddef>

#include "platform/forms/picture.h"

namespace kelmar {

// A picture with no transparent pixel becomes an opaque image, so that it
// is copied rather than blended.
QImage ToQImage(const Picture& picture);

// The image of a picture, kept while the picture lives; the images of
// pictures that have gone are let go of as new ones come. A picture whose
// pixels are opaque or wholly transparent (a GIF's) is shown from its own
// pixels, without a copy; it decodes them on this first call.
const QImage& PictureImage(const PicturePtr& picture);
// Converted images held, of live and gone pictures.
std::size_t PictureImagesHeld();

}  // namespace kelmar
