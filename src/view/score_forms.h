#pragma once
// The two result boards: the board of the hand (`Score`) and the board of
// the finished hands (`Hero`), in pixels, on their own background pictures.
// Their drawing belongs to the result board; seating, closing and resetting
// the table fill and empty these controls.
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"

namespace kelmar {

inline constexpr const char* kScoreCaption = "战绩板";
inline constexpr const char* kHeroCaption = "英雄榜";

class Score : public Form {
 public:
  Score();

  // Relative seat i: State(i) the hand's lines, State(i + 6) the round's tallies.
  ControlArray<ListBox> State{*this, "State", 0, 11};
  // Tag: the seat's avatar index as text.
  ControlArray<Image> Tou{*this, "Tou", 0, 5};
  ControlArray<Label> ID{*this, "ID", 0, 5};
  // Click areas in the background's top right corner that close the board.
  ControlArray<Image> Image1{*this, "Image1", 0, 1};
};

class Hero : public Form {
 public:
  Hero();

  ControlArray<Image> Tou{*this, "Tou", 0, 5};
  ControlArray<Label> ID{*this, "ID", 0, 5};
  // The running total of the round, per seat.
  ControlArray<Label> sunScore{*this, "sunScore", 0, 5};
  // One line per hand, the hand's number; an empty line after a round's end.
  ListBox Num{*this};
  ControlArray<ListBox> Grade{*this, "Grade", 0, 5};
  Label Label1{*this};
  Label Label2{*this};
  ControlArray<Image> Image1{*this, "Image1", 0, 1};
};

}  // namespace kelmar
