#pragma once
// A table in the middle of a hand, built from the embedded pictures, for
// screenshots and for the renderer's benchmark: the 1024 x 768 table with
// the own fanned hand, the other seats' card backs, a trick on the table,
// the play bar, the toolbar and a few Chinese captions.
#include <memory>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"

namespace kelmar {

class SampleTable : public Form {
 public:
  SampleTable();

  PictureBox Table{*this};
  std::vector<std::unique_ptr<Image>> Images;
  std::vector<std::unique_ptr<Label>> Labels;
  TextBox Chat{Table};

 private:
  Image& AddImage(int x, int y, int pictureId, bool formPicture = false);
  Label& AddLabel(int x, int y, int width, int height, const char* caption);
};

}  // namespace kelmar
