#include "platform/forms/load_res_picture.h"

#include <utility>

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_slot.h"
#include "platform/resources.h"

namespace kelmar {

namespace {

PictureSource& Source() {
  static PictureSource source;
  return source;
}

PicturePtr Find(int id, std::string_view type) {
  return Source() ? Source()(id, type) : LoadResourcePicture(id, type);
}

bool Assign(int id, std::string_view type, PictureSlot* slot) {
  if (!slot) return false;
  PicturePtr picture = Find(id, type);
  if (!picture) return false;
  *slot = std::move(picture);
  return true;
}

}  // namespace

bool LoadResPicture(int id, std::string_view type, Control& target) {
  return Assign(id, type, target.PictureProperty());
}

bool LoadResPicture(int id, std::string_view type, Form& target) { return Assign(id, type, &target.Picture); }

void SetPictureSource(PictureSource source) { Source() = std::move(source); }

}  // namespace kelmar
