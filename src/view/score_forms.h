#pragma once
// The two result boards as the table's life uses them: the board of the
// hand (`Score`) and the board of the finished hands (`Hero`). Their
// drawing belongs to the result board; seating, closing and resetting the
// table fill and empty these controls.
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"

namespace kelmar {

class Score : public Form {
 public:
  Score();

  // Relative seat i: State(i) the hand's lines, State(i + 6) the round's tallies.
  ControlArray<ListBox> State{*this, "State", 0, 11};
  // Tag: the seat's avatar index as text.
  ControlArray<Image> Tou{*this, "Tou", 0, 5};
  ControlArray<Label> ID{*this, "ID", 0, 5};
};

class Hero : public Form {
 public:
  Hero();

  ControlArray<Image> Tou{*this, "Tou", 0, 5};
  ControlArray<Label> ID{*this, "ID", 0, 5};
  ControlArray<Label> sunScore{*this, "sunScore", 0, 5};
  ListBox Num{*this};
  ControlArray<ListBox> Grade{*this, "Grade", 0, 5};
};

}  // namespace kelmar
