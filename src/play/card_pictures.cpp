#include "play/card_pictures.h"

#include "state/client.h"
#include "view/main_form.h"
#include "connection/connection.h"
#include "platform/forms/constants.h"
#include "platform/forms/load_res_picture.h"
#include "play/card_rows.h"
#include "shared/numeric.h"
#include "shared/seats.h"

namespace kelmar {

namespace {

constexpr int kCardCodes = 64;
constexpr int kFacesPerSuit = 16;
constexpr int kLowestCardValue = 3;

}  // namespace

int CardPictureCode(int value, int suitBit) {
  // Left to the plain rule, such a value would show another card's face, a
  // joker or the back.
  if (value < kLowestCardValue || value > kBigJoker) return kNoCardCode;
  const int suitIndex = SeatFromBit(static_cast<std::int16_t>(suitBit & 0x0F));
  int face = value;
  if (value == kHighThree) {
    face = 3;
  } else if (value == kSmallJoker) {
    face = 16;
  } else if (value == kBigJoker) {
    face = 17;
  }
  return kFacesPerSuit * suitIndex + face;
}

int CardPictureCode(CardValue card) { return CardPictureCode(ValueOf(card), SuitBitOf(card)); }

bool IsDrawableCardCode(int code) {
  // Codes from 64 up have no picture among the 64; only a value byte no
  // card has makes one.
  if (code < 0 || code >= kCardCodes) return false;
  const int low = code % kFacesPerSuit;
  const int group = code / kFacesPerSuit;
  return low >= 3 || group == 1;
}

bool ShowCardPicture(Client& client, int row, int item, int code) {
  if (!IsDrawableCardCode(code)) {
    client.Main().WindowState = kWindowMinimized;
    RestoreLobbyWindow(client);
    return false;
  }
  ControlArray<Image>* cards = CardRow(client.Main(), row);
  if (!cards) return false;
  Image* card = cards->At(item);
  if (!card) return false;
  const int id = TextToInt16(client.Play.Ids.CardPictureIds[static_cast<std::size_t>(code)]);
  return LoadResPicture(id, "GIF", *card);
}

}  // namespace kelmar
