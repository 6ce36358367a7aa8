#pragma once
// The setup program's one window: its title line and the button that
// writes the registry values again.
#include <cstdint>
#include <functional>

#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"

namespace kelmar {

class Form1 : public Form {
 public:
  // wire connects the load, the activation and the button before the form
  // is loaded.
  explicit Form1(const std::function<void(Form1&)>& wire = {});

  Label lMessage{*this};
  CommandButton cmdReg{*this};

  // Errors met by the last write of the registry values.
  std::int16_t errCount = 0;
};

inline constexpr const char* kSetupCaption = "Register";
inline constexpr const char* kSetupButtonCaption = "导入注册表";

}  // namespace kelmar
