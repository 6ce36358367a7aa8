#pragma once
// The per-seat picture arrays of the table window, by relative seat, and the
// hiding of a shown card with its wild frame.
#include "platform/forms/control_array.h"
#include "platform/forms/image.h"

namespace kelmar {

class MainForm;

// nullptr for a seat outside 0..5.
ControlArray<Image>* CardRow(MainForm& form, int seat);
ControlArray<Image>* FrameRow(MainForm& form, int seat);
// The face-down hand of an opponent (1, 3, 5); nullptr for the other seats.
Image* OpponentHand(MainForm& form, int seat);

// The side seats' name labels lie over their seat's card pictures: the
// right seat's hand and plays reach into the start of its right-aligned name.
// Called after those pictures come to the front.
void KeepSideNamesOnTop(MainForm& form);

// True for an entry of the trick tables that names a card picture.
constexpr bool IsCardItem(int item) { return item >= 0 && item <= 8; }

// Hides card picture `item` of the seat and wild frame `frame` of the seat;
// an item outside the row is left alone.
void HideShownCard(MainForm& form, int seat, int item, int frame);

}  // namespace kelmar
