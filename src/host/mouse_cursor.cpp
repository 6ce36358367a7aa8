/*
 * Picks the Qt cursor for a control from its MousePointer, asking the owning picture boxes in turn
 * while that is the default, and keeps the cursors made from custom icons.
 */
#include "host/mouse_cursor.h"

#include <QPixmap>
#include <map>
#include <memory>

#include "host/picture_images.h"
#include "platform/forms/control.h"
#include "platform/forms/picture_box.h"

namespace kelmar {

namespace {

QCursor CustomCursor(const CursorPtr& icon) {
  if (!icon || !icon->Picture) return QCursor(Qt::PointingHandCursor);
  static std::map<const Cursor*, std::pair<std::weak_ptr<const Cursor>, QCursor>> made;
  auto it = made.find(icon.get());
  // The key is an address, which a new icon can take over once the old one is freed; lock() then
  // no longer equals icon and the cursor is made anew.
  if (it != made.end() && it->second.first.lock() == icon) return it->second.second;
  QCursor cursor(QPixmap::fromImage(PictureImage(icon->Picture)), icon->HotSpotX, icon->HotSpotY);
  made[icon.get()] = {icon, cursor};
  return cursor;
}

}  // namespace

QCursor CursorFor(const Control* control) {
  while (control && control->MousePointer == kPointerDefault) {
    control = dynamic_cast<const PictureBox*>(control->Owner());
  }
  if (!control) return QCursor(Qt::ArrowCursor);
  switch (control->MousePointer) {
    case kPointerCustom:
      return CustomCursor(control->MouseIcon);
    case kPointerSizeAll:
      return QCursor(Qt::SizeAllCursor);
    default:
      return QCursor(Qt::ArrowCursor);
  }
}

}  // namespace kelmar
