#pragma once
// The pictures embedded in the program, decoded.
#include <string_view>

#include "platform/forms/picture.h"

namespace kelmar {

// The embedded picture of that id and resource type ("GIF" for the pictures
// the game loads by id, "FORM" for those of form_pictures.h): one picture
// for each, whose size is read at the first call and whose pixels are
// decoded when first used (shown, or read); nullptr when there is none or
// its header is not a GIF's.
PicturePtr LoadResourcePicture(int id, std::string_view type);

// How many times the pixels of that embedded picture were decoded, for
// tests: 0 before their first use, 1 ever after.
int ResourcePictureDecodes(int id, std::string_view type);

}  // namespace kelmar
