/*
 * Turns control positions, held in their container's units, into window pixels by adding the inner
 * corners of the containers around them. Walk and HitIn carry that corner downwards from the form,
 * Walk back to front for painting and HitIn front first for the mouse. WindowRect and
 * ContainerOrigin call each other upwards from a single control instead. Both directions must
 * count picture box borders alike, or the mouse would find a control elsewhere than it is painted.
 */
#include "host/form_layout.h"

#include <algorithm>

#include "host/pixel_rounding.h"
#include "platform/forms/container.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"

namespace kelmar {

namespace {

int BorderWidth(const PictureBox& box) { return box.BorderStyle == 0 ? 0 : 1; }

void Walk(Container& container, QPoint origin, const QRect& clip,
          const std::function<void(const PlacedControl&)>& visit) {
  const auto& children = container.Children();
  // Hidden siblings use up a number too, so Order equals the index PlaceOf works out for the same
  // control.
  for (int order = 0; order < static_cast<int>(children.size()); ++order) {
    Control* child = children[static_cast<std::size_t>(order)];
    if (!child->Visible) continue;
    const QRect rect = ControlRect(*child).translated(origin);
    const QRect visible = rect & clip;
    // A control wholly cut off by its containers is still visited, with an empty Visible, so
    // visitors must check for that.
    visit({child, rect, visible, order});
    if (child->Kind() == ControlKind::PictureBox) {
      auto& box = static_cast<PictureBox&>(*child);
      const int border = BorderWidth(box);
      const QRect inner = rect.adjusted(border, border, -border, -border);
      // A bordered box at (10, 20), 100 by 50 pixels, has its inner area at (11, 21), 98 by 48, so
      // a child at (5, 5) lands at (16, 26).
      Walk(box, inner.topLeft(), visible & inner, visit);
    }
  }
}

// The control under the pixel among the container's children, front first.
Control* HitIn(Container& container, QPoint origin, QPoint pixel) {
  const auto& children = container.Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    Control* child = *it;
    const ControlKind kind = child->Kind();
    if (!child->Visible ||
        (kind != ControlKind::Image && kind != ControlKind::Label && kind != ControlKind::PictureBox))
      continue;
    const QRect rect = ControlRect(*child).translated(origin);
    if (!rect.contains(pixel)) continue;
    // A disabled control lets the mouse through to whatever lies beneath.
    if (!child->Enabled) continue;
    if (kind != ControlKind::PictureBox) return child;
    auto& box = static_cast<PictureBox&>(*child);
    const int border = BorderWidth(box);
    const QRect inner = rect.adjusted(border, border, -border, -border);
    if (inner.contains(pixel)) {
      // The children are tried only inside the border, so a part of a child that sticks out of its
      // box is not hit. The box itself takes the pixel when nothing inside does.
      if (Control* inside = HitIn(box, inner.topLeft(), pixel)) return inside;
    }
    return child;
  }
  return nullptr;
}

}  // namespace

QSize FormPixelSize(const Form& form) {
  return PixelRect(0, 0, form.Width, form.Height, kTwipsPerPixel).size();
}

QRect ControlRect(const Control& control) {
  const double unitsPerPixel = control.Owner() ? control.Owner()->UnitsPerPixel() : 1.0;
  return PixelRect(control.Left, control.Top, control.Width, control.Height, unitsPerPixel);
}

QRect WindowRect(const Control& control) {
  const QRect rect = ControlRect(control);
  return control.Owner() ? rect.translated(ContainerOrigin(*control.Owner())) : rect;
}

QPoint ContainerOrigin(const Container& container) {
  const auto* box = dynamic_cast<const PictureBox*>(&container);
  if (!box) return {};
  const int border = BorderWidth(*box);
  return WindowRect(*box).topLeft() + QPoint(border, border);
}

std::optional<PlacedControl> PlaceOf(Control& control) {
  Container* owner = control.Owner();
  const Form* form = control.ParentForm();
  if (!control.Visible || !owner || !form) return std::nullopt;
  const auto& siblings = owner->Children();
  const auto at = std::find(siblings.begin(), siblings.end(), &control);
  if (at == siblings.end()) return std::nullopt;
  const QRect rect = WindowRect(control);
  // What every picture box around it leaves in view, inside its border.
  QRect clip(QPoint(), FormPixelSize(*form));
  // Each enclosing box cuts the clip further; the loop ends at the first owner that is not a
  // picture box.
  for (const auto* box = dynamic_cast<const PictureBox*>(owner); box;
       box = dynamic_cast<const PictureBox*>(box->Owner())) {
    if (!box->Visible || !box->Owner()) return std::nullopt;
    const int border = BorderWidth(*box);
    clip &= WindowRect(*box).adjusted(border, border, -border, -border);
  }
  return PlacedControl{&control, rect, rect & clip, static_cast<int>(at - siblings.begin())};
}

void ForEachPlaced(Form& form, const std::function<void(const PlacedControl&)>& visit) {
  Walk(form, {}, QRect(QPoint(), FormPixelSize(form)), visit);
}

Control* ControlAt(Form& form, QPoint pixel) { return HitIn(form, {}, pixel); }

QPointF EventPoint(const Form& form, const Control* target, QPointF pixel) {
  if (!target) return pixel * form.UnitsPerPixel();
  if (target->Kind() == ControlKind::PictureBox) {
    const auto& box = static_cast<const PictureBox&>(*target);
    return (pixel - QPointF(ContainerOrigin(box))) * box.UnitsPerPixel();
  }
  // Over an image at (20, 10) in a container of 15 units a pixel, pixel (30, 40) becomes (10, 30)
  // and then (150, 450).
  const double unitsPerPixel = target->Owner() ? target->Owner()->UnitsPerPixel() : 1.0;
  return (pixel - QPointF(WindowRect(*target).topLeft())) * unitsPerPixel;
}

}  // namespace kelmar
