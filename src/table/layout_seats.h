#pragma once
// Lays out the per-seat controls of the table window: the six avatars, the
// name, coins and level lines, the toolbar with its first pictures, the
// location panel with the phrase buttons, the ready marks, the warehouse
// button and the partner marks. Runs once at start-up, after the picture ids
// are filled and the side seats' frames placed, before the window is shown.
#include "shared/picture_ids.h"
#include "state/table_state.h"

namespace kelmar {

class MainForm;

// False when an element to be created already exists (the layout ran
// before): the steps stop there, and start-up treats it as its failure.
[[nodiscard]] bool LayoutSeats(MainForm& form, const PictureIds& ids, double scaleX, double scaleY,
                               TableState& state);

}  // namespace kelmar
