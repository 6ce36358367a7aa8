#pragma once
// A MessageBox for tests: records every box and presses OK at once.
#include <functional>
#include <string>
#include <vector>

#include "platform/message_box.h"

namespace kelmar {

class RecordingMessageBox : public MessageBox {
 public:
  struct Shown {
    std::string Text;
    std::string Title;
    int Flags;
  };
  std::vector<Shown> Boxes;
  // Runs while the box is "open", e.g. to check what the program does then.
  std::function<void()> WhileOpen;

  int Show(const std::string& text, const std::string& title, int flags) override {
    Boxes.push_back({text, title, flags});
    if (WhileOpen) WhileOpen();
    return kIdOk;
  }
};

}  // namespace kelmar
