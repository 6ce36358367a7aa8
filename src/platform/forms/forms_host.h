#pragma once
// What the forms ask of the window system. The Qt host implements it; every
// call has a default that does nothing, so tests need no host at all. The
// host reads the fields of the forms and controls marked changed after every
// event and timer it dispatches; these calls are for actions that a field
// alone cannot carry.
#include <string>

namespace kelmar {

class Control;
class Form;
class WebBrowser;

class FormsHost {
 public:
  virtual ~FormsHost() = default;

  virtual void FormShown(Form&) {}
  virtual void FormHidden(Form&) {}
  // Before the form's state is dropped.
  virtual void FormUnloaded(Form&) {}
  // Also when the host itself wrote WindowState after the user minimized or
  // restored the window.
  virtual void WindowStateChanged(Form&) {}
  virtual void TopMostWritten(Form&) {}
  virtual void FormZOrder(Form&, int /*position*/) {}
  virtual void SystemMove(Form&) {}
  // control is nullptr when the form's focus was dropped.
  virtual void FocusChanged(Form&, Control* /*control*/) {}
  virtual void Navigate(WebBrowser&, const std::string& /*url*/) {}
};

}  // namespace kelmar
