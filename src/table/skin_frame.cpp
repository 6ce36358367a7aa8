#include "table/table.h"

namespace kelmar {

// The frame pieces and title-bar controls are placed by the frame itself;
// until then a large screen shows the table in a plain window.
void PaintSkinFrame(Client& /*client*/) {}

}  // namespace kelmar
