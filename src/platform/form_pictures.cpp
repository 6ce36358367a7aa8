/*
 * Loads embedded form pictures, using the enum value as resource id, and builds the shared hand
 * cursor from one of them.
 */
#include "platform/form_pictures.h"

#include <memory>

#include "platform/resources.h"

namespace kelmar {

PicturePtr LoadFormPicture(FormPicture picture) {
  return LoadResourcePicture(static_cast<int>(picture), kFormPictureType);
}

CursorPtr HandCursor() {
  // Built on the first call; without its picture the cursor is still non-null.
  static const CursorPtr cursor = [] {
    auto c = std::make_shared<Cursor>();
    c->Picture = LoadFormPicture(FormPicture::kHandCursor);
    c->HotSpotX = kHandCursorHotX;
    c->HotSpotY = kHandCursorHotY;
    return CursorPtr(c);
  }();
  return cursor;
}

}  // namespace kelmar
