/*
 * Sorts a range of the own slots in place and brings the pictures into line with the result. The
 * range's pictures are hidden first, the card codes are exchanged between slots, and then the
 * changed faces are reloaded and shown. HandOrderBefore is the single rule for the order.
 */
#include "play/hand_order.h"

#include <algorithm>
#include <array>
#include <utility>

#include "state/client.h"
#include "view/main_form.h"
#include "platform/forms/constants.h"
#include "play/card_pictures.h"
#include "play/card_rows.h"

namespace kelmar {

namespace {

std::uint8_t SuitNibble(CardValue card) { return SuitBitOf(card) & 0x0F; }

Image* SlotPicture(MainForm& form, const CardSlot& slot) {
  return IsCardItem(slot.PictureItem) ? form.cardImage0.At(slot.PictureItem) : nullptr;
}

}  // namespace

// Two cards equal in value and suit nibble give false both ways, so the sort does not exchange
// them.
bool HandOrderBefore(CardValue a, CardValue b) {
  if (ValueOf(a) != ValueOf(b)) return ValueOf(a) > ValueOf(b);
  return SuitNibble(a) > SuitNibble(b);
}

void RedrawHand(Client& client, int seat, int count, int start) {
  // Only the own hand has face-up pictures to redraw.
  if (seat != 0) return;
  // Both ends are forced into the hand: start 7 with count 5 gives slots 7 and 8, and a negative
  // count gives an empty range.
  const int first = std::clamp(start, 0, kHandSize);
  const int last = std::clamp(first + std::max(count, 0), first, kHandSize);
  if (first == last) return;

  MainForm& form = client.Main();
  auto& slots = client.Play.custom[0].Slots;
  std::array<CardValue, kHandSize> before{};
  for (int i = first; i < last; ++i) {
    before[i] = slots[i].Value;
    if (Image* picture = SlotPicture(form, slots[i])) picture->Visible = false;
  }

  // Codes move, pictures stay; a raised picture's Top follows its card.
  for (int i = first; i < last - 1; ++i) {
    for (int j = i + 1; j < last; ++j) {
      if (!HandOrderBefore(slots[j].Value, slots[i].Value)) continue;
      std::swap(slots[i].Value, slots[j].Value);
      Image* upper = SlotPicture(form, slots[i]);
      Image* lower = SlotPicture(form, slots[j]);
      if (upper && lower && upper->Top != lower->Top) {
        const double top = upper->Top;
        upper->Top = lower->Top;
        lower->Top = top;
      }
    }
  }

  for (int i = first; i < last; ++i) {
    Image* picture = SlotPicture(form, slots[i]);
    // Only slots whose code changed since the copy in before get a new face.
    if (slots[i].Value != before[i]) {
      ShowCardPicture(client, 0, slots[i].PictureItem, CardPictureCode(slots[i].Value));
    }
    if (!picture) continue;
    // Going up the slots, each picture is put in front of the one before it, so later cards
    // overlap earlier ones.
    picture->ZOrder(kBringToFront);
    picture->Visible = true;
  }
}

void RedrawHand(Client& client) { RedrawHand(client, 0, client.Play.custom[0].CardsHeld, 0); }

}  // namespace kelmar
