/*
 * Boils a form's painted look down to rectangles and hashes, and works out from two such records
 * what to repaint. TakeSnapshot hashes the form's own surface, then walks the placed controls and
 * keeps an item for those that SnapshotOf accepts. ChangedRegion matches the items of two
 * snapshots by control pointer and passes the differing rectangles to RepaintRegion.
 */
#include "host/form_snapshot.h"

#include <functional>
#include <string>
#include <unordered_map>

#include "host/form_layout.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"

namespace kelmar {

namespace {

class Hasher {
 public:
  template <class T>
  Hasher& Add(const T& value) {
    // The running value goes into each step, so order counts: DestX 1 with DestY 2 hashes
    // differently from 2 with 1.
    value_ ^= std::hash<T>{}(value) + 0x9E3779B97F4A7C15ULL + (value_ << 6) + (value_ >> 2);
    return *this;
  }
  // Unwraps the marked field, so that its plain value is what gets hashed.
  template <class T>
  Hasher& Add(const Marked<T>& value) {
    return Add(value.Get());
  }
  std::size_t Value() const { return value_; }

 private:
  std::size_t value_ = 0;
};

void AddSurface(Hasher& h, Colour backColour, const PicturePtr& picture, const Container& surface) {
  // Pictures count by address, not by pixels, which keeps this cheap; another picture object
  // counts as a change even if it looks the same.
  h.Add(backColour).Add(picture.get()).Add(surface.PaintedImage().size());
  for (const PaintOp& op : surface.PaintedImage()) {
    h.Add(op.Source.get()).Add(op.DestX).Add(op.DestY).Add(op.DestWidth).Add(op.DestHeight);
    h.Add(op.SrcX).Add(op.SrcY).Add(op.SrcWidth).Add(op.SrcHeight);
  }
}

std::size_t StateOf(Control& control, int order, const QRect& rect) {
  Hasher h;
  // With the paint order in the hash, a control that is only restacked still differs.
  h.Add(static_cast<int>(control.Kind())).Add(order).Add(control.Enabled);
  // The whole rectangle too: a control partly outside its container shows
  // another part of itself when it moves.
  h.Add(rect.x()).Add(rect.y()).Add(rect.width()).Add(rect.height());
  switch (control.Kind()) {
    case ControlKind::Image: {
      const auto& image = static_cast<const Image&>(control);
      h.Add(image.Picture.Get().get()).Add(image.Stretch);
      break;
    }
    case ControlKind::Label: {
      const auto& label = static_cast<const Label&>(control);
      h.Add(label.Caption).Add(label.ForeColor).Add(label.BackColor).Add(label.BackStyle);
      h.Add(label.FontName).Add(label.FontSize).Add(label.FontBold).Add(label.Alignment).Add(label.WordWrap);
      break;
    }
    case ControlKind::PictureBox: {
      const auto& box = static_cast<const PictureBox&>(control);
      h.Add(box.BorderStyle);
      AddSurface(h, box.BackColor, box.Picture.Get(), box);
      break;
    }
    default:
      break;
  }
  return h.Value();
}

}  // namespace

// Does not size labels itself: a caller runs ApplyAutoSize first, as FormWindow::SyncAll does, or
// the rectangles are those of the old sizes.
FormSnapshot TakeSnapshot(Form& form) {
  FormSnapshot snapshot;
  snapshot.Size = FormPixelSize(form);
  Hasher surface;
  AddSurface(surface, form.BackColor, form.Picture.Get(), form);
  snapshot.Surface = surface.Value();
  ForEachPlaced(form, [&](const PlacedControl& placed) {
    if (auto item = SnapshotOf(placed)) snapshot.Items.push_back(*item);
  });
  return snapshot;
}

std::optional<SnapshotItem> SnapshotOf(const PlacedControl& placed) {
  const ControlKind kind = placed.Item->Kind();
  if (kind != ControlKind::Image && kind != ControlKind::Label && kind != ControlKind::PictureBox)
    return std::nullopt;
  return SnapshotItem{placed.Item, placed.Visible, StateOf(*placed.Item, placed.Order, placed.Rect)};
}

QRegion RepaintRegion(const std::vector<QRect>& rects) {
  // Uniting many rectangles costs more than painting their bounds once.
  constexpr std::size_t kMostRects = 32;
  // 32 rectangles still give their exact union; 33 give one bounding rectangle, which may cover
  // unchanged pixels too.
  if (rects.size() > kMostRects) {
    QRect bounds;
    for (const QRect& rect : rects) bounds |= rect;
    return QRegion(bounds);
  }
  QRegion region;
  for (const QRect& rect : rects) region += rect;
  return region;
}

QRegion ChangedRegion(const FormSnapshot& before, const FormSnapshot& after) {
  // A default-made snapshot has the invalid size -1 by -1, so a first comparison against one
  // yields the whole window.
  if (before.Size != after.Size || before.Surface != after.Surface)
    return QRegion(QRect(QPoint(), after.Size));
  std::unordered_map<const Control*, const SnapshotItem*> old;
  old.reserve(before.Items.size());
  // The map points into before.Items, which stays untouched while the map lives.
  for (const SnapshotItem& item : before.Items) old.emplace(item.Item, &item);
  std::vector<QRect> changed;
  const auto add = [&changed](const QRect& rect) {
    // Controls out of view add nothing, and do not count towards the limit in RepaintRegion.
    if (!rect.isEmpty()) changed.push_back(rect);
  };
  for (const SnapshotItem& item : after.Items) {
    auto it = old.find(item.Item);
    if (it == old.end()) {
      add(item.Visible);
      continue;
    }
    const SnapshotItem& was = *it->second;
    if (was.Visible != item.Visible || was.State != item.State) {
      // A label 20 pixels wide moved from x 10 to x 50 repaints columns 10 to 29, to uncover what
      // lay behind, and 50 to 69.
      add(was.Visible);
      add(item.Visible);
    }
    // Matched items leave the map, so what remains after the loop are the controls that went.
    old.erase(it);
  }
  for (const auto& [control, item] : old) add(item->Visible);
  return RepaintRegion(changed);
}

}  // namespace kelmar
