#pragma once
// Lays out the controls of the table window that all seats share: the clock,
// the play bar, the card rows with their wild-card frames, the pass and place
// marks, the hand pictures, the ticker, the chat line, the advert panel and
// the wealth badge. Runs once at start-up, after LayoutSeats, right after the
// window is shown; creates the elements that the design does not hold.
#include "shared/picture_ids.h"
#include "state/table_state.h"

namespace kelmar {

class MainForm;

// False when an element to be created already exists (the layout ran
// before): the steps stop there, and start-up treats it as its failure.
[[nodiscard]] bool LayoutTable(MainForm& form, const PictureIds& ids, double scaleX, double scaleY,
                               TableState& state);

}  // namespace kelmar
