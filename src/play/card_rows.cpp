/*
 * Finds the table window's pictures by relative seat and hides a shown card together with its
 * frame. The pointers lead to members of the form and are valid only while it lives. A seat
 * without such a picture gives nullptr, so callers test the result before use.
 */
#include "play/card_rows.h"

#include "view/main_form.h"
#include "platform/forms/constants.h"
#include "shared/seats.h"

namespace kelmar {

ControlArray<Image>* CardRow(MainForm& form, int seat) {
  // The position in the list is the seat number, so the order must stay as it is.
  ControlArray<Image>* rows[kSeatCount] = {&form.cardImage0, &form.cardImage1, &form.cardImage2,
                                           &form.cardImage3, &form.cardImage4, &form.cardImage5};
  return seat >= 0 && seat < kSeatCount ? rows[seat] : nullptr;
}

ControlArray<Image>* FrameRow(MainForm& form, int seat) {
  ControlArray<Image>* rows[kSeatCount] = {&form.imgQvkuang0, &form.imgQvkuang1, &form.imgQvkuang2,
                                           &form.imgQvkuang3, &form.imgQvkuang4, &form.imgQvkuang5};
  return seat >= 0 && seat < kSeatCount ? rows[seat] : nullptr;
}

void KeepSideNamesOnTop(MainForm& form) {
  form.name1.ZOrder(kBringToFront);
  form.name2.ZOrder(kBringToFront);
}

Image* OpponentHand(MainForm& form, int seat) {
  switch (seat) {
    case 1:
      return &form.duishouImage1;
    case 3:
      return &form.duishouImage3;
    case 5:
      return &form.duishouImage5;
    default:
      return nullptr;
  }
}

void HideShownCard(MainForm& form, int seat, int item, int frame) {
  // An item outside the row ends the call here, so the frame is left alone too.
  if (!IsCardItem(item)) return;
  if (ControlArray<Image>* cards = CardRow(form, seat)) {
    if (Image* card = cards->At(item)) card->Visible = false;
  }
  if (ControlArray<Image>* frames = FrameRow(form, seat)) {
    if (Image* box = frames->At(frame)) box->Visible = false;
  }
}

}  // namespace kelmar
