/*
 * Keeps a container's children in back-to-front order and its background as a list of picture
 * operations in pixels. The children are not owned. Images and labels stay before the windowed
 * controls, and each insertion preserves that split. Changes end in ContentChanged, which touches
 * the owning form if there is one.
 */
#include "platform/forms/container.h"

#include <algorithm>

#include "platform/forms/control.h"
#include "platform/forms/form.h"

namespace kelmar {

namespace {

// The first position of the windowed layer: every image and label lies
// before it.
std::vector<Control*>::iterator WindowedBegin(std::vector<Control*>& children) {
  return std::find_if(children.begin(), children.end(), [](Control* c) { return c->IsWindowed(); });
}

}  // namespace

Container::~Container() {
  // A child may outlive its container, so its back pointer is cleared.
  for (Control* child : children_) child->container_ = nullptr;
}

void Container::PaintPicture(const PicturePtr& picture, double destX, double destY, double destWidth,
                             double destHeight, double srcX, double srcY, double srcWidth, double srcHeight) {
  if (!picture) return;
  // Arguments come in the container's own units: with 15 units per pixel, a destWidth of 1500 is
  // stored as 100.
  const double k = UnitsPerPixel();
  canvas_.Paint({picture, destX / k, destY / k, destWidth / k, destHeight / k, srcX / k, srcY / k,
                 srcWidth / k, srcHeight / k});
  ContentChanged();
}

void Container::PaintPicture(const PicturePtr& picture, double destX, double destY, double destWidth,
                             double destHeight) {
  if (!picture) return;
  const double k = UnitsPerPixel();
  // The picture's pixel size is scaled up by k because the longer overload divides by it again.
  PaintPicture(picture, destX, destY, destWidth, destHeight, 0, 0, picture->Width * k, picture->Height * k);
}

void Container::Cls() {
  canvas_.Clear();
  ContentChanged();
}

void Container::Adopt(Control& control) {
  if (control.IsWindowed()) {
    children_.push_back(&control);
  } else {
    children_.insert(WindowedBegin(children_), &control);
  }
  ContentChanged();
}

void Container::Release(Control& control) {
  std::erase(children_, &control);
  ContentChanged();
}

void Container::Reorder(Control& control, int position) {
  if (std::find(children_.begin(), children_.end(), &control) == children_.end()) return;
  std::erase(children_, &control);
  const auto layerBegin = control.IsWindowed() ? WindowedBegin(children_) : children_.begin();
  const auto layerEnd = control.IsWindowed() ? children_.end() : WindowedBegin(children_);
  // Any position but kSendToBack means the front of the control's own layer. With images A, B and
  // windowed W, bringing A forward gives B, A, W.
  children_.insert(position == kSendToBack ? layerBegin : layerEnd, &control);
  ContentChanged();
}

void Container::MoveAbove(Control& control, const Control& below) {
  const auto at = std::find(children_.begin(), children_.end(), &below);
  if (at == children_.end() || &control == &below || control.IsWindowed() != below.IsWindowed()) return;
  std::erase(children_, &control);
  // Searched again, since the erase may have shifted below and invalidated the earlier iterator.
  children_.insert(std::find(children_.begin(), children_.end(), &below) + 1, &control);
  ContentChanged();
}

void Container::ContentChanged() {
  if (Form* form = OwnerForm()) form->Touch();
}

}  // namespace kelmar
