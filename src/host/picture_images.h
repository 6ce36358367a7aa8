#pragma once
// The forms' pictures as Qt images, converted once per picture.
#include <QImage>
#include <cstddef>

#include "platform/forms/picture.h"

namespace kelmar {

// A picture with no transparent pixel becomes an opaque image, so that it
// is copied rather than blended.
QImage ToQImage(const Picture& picture);

// The converted image of a picture, kept while the picture lives; the
// images of pictures that have gone are let go of as new ones come.
const QImage& PictureImage(const PicturePtr& picture);
// Converted images held, of live and gone pictures.
std::size_t PictureImagesHeld();

}  // namespace kelmar
