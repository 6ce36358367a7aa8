#include "shared/picture_ids.h"

#include <string>

namespace kelmar {

void LoadPictureIds(PictureIds& ids, double scaleX) {
  ids = PictureIds{};
  const bool largeScreen = scaleX == 1.0;
  auto text = [](int id) { return std::to_string(id); };

  for (int i = 0; i < 2; ++i) {
    ids.PhrasePictureIds[i] = text(100 + i);
    ids.PhraseHoverPictureIds[i] = text(102 + i);
  }

  for (int i = 0; i < 5; ++i) {
    ids.LeftCountPictureIds[i] = text(260 + i);
    ids.RightCountPictureIds[i] = text(260 + i);
  }
  for (int i = 0; i < 6; ++i) ids.PlacePictureIds[i] = text(360 + i);
  for (int i = 0; i < 5; ++i) ids.TopCountPictureIds[i] = text(260 + i);

  constexpr int kPass[] = {232, 232, 235, 238, 238};
  for (int seat = 1; seat <= 5; ++seat) ids.PassPictureIds[seat] = text(kPass[seat - 1]);

  // Card faces by picture code 16 x suit + value. The large set is stored by
  // code; the small set runs ace, two, three .. king per suit from 301.
  if (largeScreen) {
    for (int s = 0; s < 4; ++s) {
      const int lastValue = s == 0 ? 18 : 15;  // the jokers and the back sit in row 0
      for (int v = 3; v <= lastValue; ++v) ids.CardPictureIds[16 * s + v] = text(16 * s + v);
    }
  } else {
    for (int s = 0; s < 4; ++s) {
      for (int v = 3; v <= 15; ++v)
        ids.CardPictureIds[16 * s + v] = text(v <= 13 ? 300 + 13 * s + v : 287 + 13 * s + v);
    }
    ids.CardPictureIds[16] = text(353);
    ids.CardPictureIds[17] = text(354);
    ids.CardPictureIds[18] = text(18);
  }

  // The send pair keeps its large pictures on a scaled screen.
  for (int i = 0; i < 20; ++i) ids.ToolbarPictureIds[i] = text(largeScreen || i < 2 ? 150 + i : 281 + i);

  for (int i = 0; i < 8; ++i) ids.DialogPictureIds[i] = text(170 + i);
  for (int i = 0; i < 15; ++i) ids.PlayBarPictureIds[i] = text(178 + i);
  for (int i = 0; i < 20; ++i) ids.FacePictureIds[i] = text(240 + i);

  for (int i = 0; i < 4; ++i) ids.ReadyPictureIds[i] = text(280 + i);
  ids.ReadyPictureIds[3] = text(280);

  ids.HandMarkPictureId = text(1);
}

}  // namespace kelmar
