#pragma once
// The one way an embedded picture reaches a control or a form.
#include <functional>
#include <string_view>

#include "platform/forms/picture.h"

namespace kelmar {

class Control;
class Form;

// Puts the embedded picture of that id and type ("GIF") on the target's
// Picture. False, with the target's picture unchanged, when there is no such
// picture or the target has no picture property.
bool LoadResPicture(int id, std::string_view type, Control& target);
bool LoadResPicture(int id, std::string_view type, Form& target);

// No picture: assigning it clears a Picture.
inline PicturePtr LoadPicture() { return nullptr; }

// Where LoadResPicture finds its pictures: the embedded resources unless a
// test puts its own source in place; an empty source restores them.
using PictureSource = std::function<PicturePtr(int id, std::string_view type)>;
void SetPictureSource(PictureSource source);

}  // namespace kelmar
