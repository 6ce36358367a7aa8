#pragma once
// The pictures embedded in the program, decoded.
#include <string_view>

#include "platform/forms/picture.h"

namespace kelmar {

// The embedded picture of that id and resource type ("GIF" for the pictures
// the game loads by id, "FORM" for those of form_pictures.h), decoded on its
// first use and kept; nullptr when there is none or it does not decode.
PicturePtr LoadResourcePicture(int id, std::string_view type);

}  // namespace kelmar
