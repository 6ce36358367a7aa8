/*
 * Paints a form in layers: its own surface first, then each placed control in the order
 * ForEachPlaced gives, so that later ones cover earlier ones. PaintForm sets the clip and hands
 * each control to PaintControl, which picks the routine by kind; the form and its picture boxes
 * share PaintSurface. PicturesToDecode makes the same walk without painting to find the pictures
 * still to be decoded, so a change to which pictures are drawn must be made in both.
 */
#include "host/form_painter.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <unordered_set>

#include "host/font_map.h"
#include "host/form_layout.h"
#include "host/label_text.h"
#include "host/picture_images.h"
#include "host/pixel_rounding.h"
#include "host/qt_colour.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"

namespace kelmar {

namespace {

// Background colour, picture at the corner, then the painted parts; origin
// is the surface's inner corner in window pixels.
void PaintSurface(QPainter& painter, const QRect& rect, QPoint origin, Colour backColour,
                  const PicturePtr& picture, const Container& surface) {
  painter.fillRect(rect, ToQColor(backColour));
  if (picture) {
    const QImage& image = PictureImage(picture);
    // The picture keeps its size and is cut to the surface: 300 by 200 pixels on a surface of 200
    // by 250 shows its left 200 columns and all 200 rows.
    painter.drawImage(origin, image, QRect(QPoint(), rect.size().boundedTo(image.size())));
  }
  // Parts are drawn in the order they are held, so a later one covers an earlier one where they
  // overlap. Their numbers are pixels already, hence the scale of 1.0, counted from the inner
  // corner.
  for (const PaintOp& op : surface.PaintedImage()) {
    if (!op.Source) continue;
    const QRect dest = PixelRect(op.DestX, op.DestY, op.DestWidth, op.DestHeight, 1.0).translated(origin);
    const QRect source = PixelRect(op.SrcX, op.SrcY, op.SrcWidth, op.SrcHeight, 1.0);
    if (dest.isEmpty() || source.isEmpty()) continue;
    painter.drawImage(dest, PictureImage(op.Source), source);
  }
}

void PaintImage(QPainter& painter, const Image& image, const QRect& rect) {
  if (!image.Picture) return;
  const QImage& picture = PictureImage(image.Picture.Get());
  if (image.Stretch) {
    // Stretching fills the whole rectangle without keeping the picture's proportions; otherwise
    // the picture keeps its size, starts at the top-left corner and is cut at the edges.
    painter.drawImage(rect, picture);
  } else {
    painter.drawImage(rect.topLeft(), picture, QRect(QPoint(), rect.size().boundedTo(picture.size())));
  }
}

void PaintLabel(QPainter& painter, const Label& label, const QRect& rect) {
  // A transparent label leaves what was painted before it in view, which relies on the
  // back-to-front order.
  if (label.BackStyle != kBackTransparent) painter.fillRect(rect, ToQColor(label.BackColor));
  if (label.Caption.empty()) return;
  painter.setFont(LabelFont(label));
  const int flags = LabelTextFlags(label);
  const QString text = CaptionText(label);
  if (!label.Enabled) {
    // Greyed with a light shadow, as a disabled label is drawn.
    painter.setPen(QColor(255, 255, 255));
    // The white copy goes first, one pixel right and down, so that the grey text drawn last lies
    // over it.
    painter.drawText(rect.translated(1, 1), flags, text);
    painter.setPen(QColor(128, 128, 128));
  } else {
    painter.setPen(ToQColor(label.ForeColor));
  }
  painter.drawText(rect, flags, text);
}

void PaintPictureBox(QPainter& painter, PictureBox& box, const QRect& rect) {
  const QPoint origin = ContainerOrigin(box);
  PaintSurface(painter, rect, origin, box.BackColor, box.Picture.Get(), box);
  if (box.BorderStyle != 0) {
    painter.setPen(QColor(0, 0, 0));
    painter.setBrush(Qt::NoBrush);
    // drawRect with a one-pixel pen covers one row and one column more than its size, so 99 by 49
    // outlines a box of 100 by 50.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
  }
}

void PaintListStandIn(QPainter& painter, const ListBox& list, const QRect& rect) {
  painter.fillRect(rect, ToQColor(list.BackColor));
  painter.setFont(CachedControlFont(list.FontName, list.FontSize, list.FontBold));
  // As the list lays its lines out: each as high as a line of its text,
  // rounded up to whole pixels, the text in whole pixels at its middle.
  const QFontMetricsF metrics(painter.font());
  const int lineHeight = qCeil(metrics.height());
  const int textTop = (lineHeight - static_cast<int>(metrics.height())) / 2;
  int y = rect.top();
  // A negative TopIndex starts at the first item. Drawing stops at the end of the list or once the
  // next line would start at the bottom row of the box or below.
  for (int i = std::max(0, list.TopIndex.Get()); i < list.ListCount() && y < rect.bottom(); ++i, y += lineHeight) {
    const QRect line(rect.left() + 1, y, rect.width() - 2, lineHeight);
    const bool selected = i == list.ListIndex;
    if (selected) painter.fillRect(line, QColor(0, 120, 215));
    painter.setPen(selected ? QColor(255, 255, 255) : ToQColor(list.ForeColor));
    painter.drawText(line.adjusted(2, textTop, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                     QString::fromStdString(list.List(i)));
  }
}

void PaintTextStandIn(QPainter& painter, const TextBox& box, const QRect& rect) {
  painter.fillRect(rect, ToQColor(box.BackColor));
  painter.setFont(CachedControlFont(box.FontName, box.FontSize, box.FontBold));
  painter.setPen(ToQColor(box.ForeColor));
  const int align = box.Alignment == kAlignRight    ? Qt::AlignRight
                    : box.Alignment == kAlignCenter ? Qt::AlignHCenter
                                                    : Qt::AlignLeft;
  painter.drawText(rect.adjusted(2, 0, -2, 0), align | Qt::AlignVCenter, QString::fromStdString(box.Text));
}

// A raised button face with its caption in the middle.
void PaintButtonStandIn(QPainter& painter, const CommandButton& button, const QRect& rect) {
  painter.fillRect(rect, ToQColor(button.BackColor));
  painter.setPen(QColor(255, 255, 255));
  painter.drawLine(rect.topLeft(), rect.topRight());
  painter.drawLine(rect.topLeft(), rect.bottomLeft());
  // The dark edges are drawn after the white ones and so take the two corners they share, bottom
  // left and top right.
  painter.setPen(QColor(64, 64, 64));
  painter.drawLine(rect.bottomLeft(), rect.bottomRight());
  painter.drawLine(rect.topRight(), rect.bottomRight());
  painter.setFont(CachedControlFont(button.FontName, button.FontSize, button.FontBold));
  painter.setPen(ToQColor(button.Enabled ? button.ForeColor : Rgb(128, 128, 128)));
  painter.drawText(rect, Qt::AlignCenter, QString::fromStdString(button.Caption));
}

// The casts rely on Kind naming the control's real class. Without standIns the widget kinds paint
// nothing here.
void PaintControl(QPainter& painter, Control& control, const QRect& rect, bool standIns) {
  switch (control.Kind()) {
    case ControlKind::Image:
      PaintImage(painter, static_cast<Image&>(control), rect);
      break;
    case ControlKind::Label:
      PaintLabel(painter, static_cast<Label&>(control), rect);
      break;
    case ControlKind::PictureBox:
      PaintPictureBox(painter, static_cast<PictureBox&>(control), rect);
      break;
    case ControlKind::ListBox:
      if (standIns) PaintListStandIn(painter, static_cast<ListBox&>(control), rect);
      break;
    case ControlKind::TextBox:
      if (standIns) PaintTextStandIn(painter, static_cast<TextBox&>(control), rect);
      break;
    case ControlKind::WebBrowser:
      if (standIns) painter.fillRect(rect, QColor(255, 255, 255));
      break;
    case ControlKind::CommandButton:
      if (standIns) PaintButtonStandIn(painter, static_cast<CommandButton&>(control), rect);
      break;
  }
}

}  // namespace

void PaintForm(QPainter& painter, Form& form, const QRect& area, bool standIns) {
  const QRect surface(QPoint(), FormPixelSize(form));
  painter.save();
  painter.setClipRect(area & surface);
  PaintSurface(painter, surface, {}, form.BackColor, form.Picture.Get(), form);
  ForEachPlaced(form, [&](const PlacedControl& placed) {
    if (!placed.Visible.intersects(area) || placed.Rect.isEmpty()) return;
    const bool clipped = placed.Visible != placed.Rect;
    if (clipped) {
      painter.save();
      // setClipRect replaces the clip set before rather than narrowing it, so the area has to be
      // joined in again; restore then brings the form's clip back for the next control.
      painter.setClipRect(placed.Visible & area);
    }
    PaintControl(painter, *placed.Item, placed.Rect, standIns);
    if (clipped) painter.restore();
  });
  painter.restore();
}

std::vector<PicturePtr> PicturesToDecode(Form& form) {
  std::vector<PicturePtr> pictures;
  std::unordered_set<const Picture*> seen;
  const auto add = [&](const PicturePtr& picture) {
    // The order of the tests matters: null is ruled out before the picture is asked, and a picture
    // used by two controls passes insert just once.
    if (picture && !picture->Pixels.Decoded() && seen.insert(picture.get()).second) pictures.push_back(picture);
  };
  // As PaintSurface and PaintControl draw them.
  const auto addSurface = [&](const PicturePtr& picture, const Container& surface) {
    add(picture);
    for (const PaintOp& op : surface.PaintedImage()) add(op.Source);
  };
  const QRect surface(QPoint(), FormPixelSize(form));
  addSurface(form.Picture.Get(), form);
  ForEachPlaced(form, [&](const PlacedControl& placed) {
    // The same test as in PaintForm with the whole form as the area, so pictures of controls
    // wholly out of view are left out.
    if (!placed.Visible.intersects(surface) || placed.Rect.isEmpty()) return;
    if (placed.Item->Kind() == ControlKind::Image) {
      add(static_cast<const Image&>(*placed.Item).Picture.Get());
    } else if (placed.Item->Kind() == ControlKind::PictureBox) {
      const auto& box = static_cast<const PictureBox&>(*placed.Item);
      addSurface(box.Picture.Get(), box);
    }
  });
  return pictures;
}

}  // namespace kelmar
