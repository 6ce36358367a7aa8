#pragma once
// The table window as start-up leaves it for the layout: scale set, the side
// seats' frames placed, the picture ids filled; then both layouts run.
#include <memory>
#include <string_view>

#include "view/main_form.h"
#include "shared/picture_ids.h"
#include "table/table.h"
#include "state/table_state.h"

namespace kelmar::testing {

inline constexpr double kSmallScale = 0.78125;

struct LaidOutTable {
  std::unique_ptr<MainForm> Form = std::make_unique<MainForm>();
  PictureIds Ids;
  TableState State;
  double Scale = 1.0;
  bool SeatsDone = false;
  bool TableDone = false;

  explicit LaidOutTable(double scale, bool run = true) : Scale(scale) {
    PlaceSideFrames();
    LoadPictureIds(Ids, scale);
    if (run) Run();
  }

  void PlaceSideFrames() {
    MainForm& f = *Form;
    f.ImageML.Left = 0;
    f.ImageML.Top = 300 * Scale;
    f.ImageML.Width = 85 * Scale;
    f.ImageML.Height = 86 * Scale;
    f.ImageMR.Left = 938 * Scale;
    f.ImageMR.Top = 300 * Scale;
    f.ImageMR.Width = 85 * Scale;
    f.ImageMR.Height = 86 * Scale;
  }

  void Run() {
    SeatsDone = LayoutSeats(*Form, Ids, Scale, Scale, State);
    TableDone = LayoutTable(*Form, Ids, Scale, Scale, State);
  }

  // The control of that name and array index (-1 for a single control).
  Control* Find(std::string_view name, int index) const {
    for (Control* control : Form->AllControls()) {
      if (control->Name == name && control->Index == index) return control;
    }
    return nullptr;
  }
};

}  // namespace kelmar::testing
