#pragma once
// Where the controls of a form lie in its window, in whole pixels, and which
// of them the mouse is over.
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <functional>
#include <optional>

namespace kelmar {

class Container;
class Control;
class Form;

// The window's client size.
QSize FormPixelSize(const Form& form);

// The control's rectangle in its container's pixels.
QRect ControlRect(const Control& control);
// The control's rectangle in its window's pixels, shown or not.
QRect WindowRect(const Control& control);
// The window pixel of the container's inner top-left corner (inside a
// picture box's border).
QPoint ContainerOrigin(const Container& container);

struct PlacedControl {
  Control* Item = nullptr;
  QRect Rect;     // window pixels
  QRect Visible;  // the part of Rect inside every container
  int Order = 0;  // the place in its container's z-order, 0 at the back
};

// Where the control lies as ForEachPlaced would give it; nullopt when it is
// not shown (hidden itself or in a hidden picture box, or not on a form).
std::optional<PlacedControl> PlaceOf(Control& control);

// Every shown control, a container before the controls inside it, each
// container's controls back to front. Controls inside a hidden picture box
// are not visited.
void ForEachPlaced(Form& form, const std::function<void(const PlacedControl&)>& visit);

// The topmost image, label or picture box under the pixel that is visible
// and enabled with every container; nullptr means the form's own surface.
// List and text boxes and web panels are real widgets and get their own
// events, so they are never hit here.
Control* ControlAt(Form& form, QPoint pixel);

// A window pixel in the units of the control's mouse events, from its own
// top-left corner: a picture box's own scale from inside its border, an
// image's or label's container's scale; target nullptr gives the form's.
QPointF EventPoint(const Form& form, const Control* target, QPointF pixel);

}  // namespace kelmar
