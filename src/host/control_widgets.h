#pragma once
// The real widgets of the controls that are windows of their own: list
// boxes, text boxes, buttons and web panels. Each keeps its widget in step with the
// control (Pull) and writes what the user does back into the control,
// raising the control's events.
#include <QWidget>
#include <memory>

namespace kelmar {

class Control;

// What a control's widget needs of the window that holds it.
class ControlWidgetOwner {
 public:
  virtual ~ControlWidgetOwner() = default;
  // False once the control is gone, so a late signal of its widget changes
  // nothing.
  virtual bool Holds(const Control* control) const = 0;
  // After the user changed a control: brings the windows in step.
  virtual void InputDone() = 0;
};

class ControlWidget {
 public:
  virtual ~ControlWidget() = default;
  virtual QWidget& Widget() = 0;
  // Brings the widget in step with the control's fields.
  virtual void Pull() = 0;
};

// The widget of a list box, text box, button or web panel; nullptr for other kinds.
std::unique_ptr<ControlWidget> MakeControlWidget(Control& control, QWidget& parent,
                                                 ControlWidgetOwner& owner);

}  // namespace kelmar
