#pragma once
// The avatar of an avatar index as the boards keep it (decimal text).
#include <string>

namespace kelmar {

class Client;
class Image;

// Index 0..19 shows that face; any other text (an index outside the face
// table, or no number at all) shows no picture.
void ShowFaceByIndex(Client& client, Image& avatar, const std::string& index);

}  // namespace kelmar
