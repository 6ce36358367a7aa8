#pragma once
// The quit confirmation: the penalty warning, the question, and two
// buttons, leave or stay.
#include <functional>

#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"

namespace kelmar {

class frmExit : public Form {
 public:
  // wire connects the load and the buttons before the form is loaded.
  explicit frmExit(const std::function<void(frmExit&)>& wire = {});

  Label Label2{*this};     // the penalty warning, set or hidden by whoever opens the dialog
  Label Label1{*this};     // the question
  Image pbCloseMe{*this};  // leave
  Image pbCancel{*this};   // stay
};

inline constexpr const char* kExitCaption = "退出";
inline constexpr const char* kExitQuestion = "您真的要退出吗？";
// The warnings the openers put in Label2.
inline constexpr const char* kRunningHandWarning = "游戏正在进行，逃跑会扣分！";
inline constexpr const char* kRoundNotOverWarning = "本局未结束，退出会扣分！";
inline constexpr const char* kRoundNotOverEscWarning = "本局未结束，逃跑会扣分";

}  // namespace kelmar
