/*
 * Sizes the form's labels, then paints its client area into an in-memory image that can also be
 * saved as PNG.
 */
#include "host/form_screenshot.h"

#include <QPainter>

#include "host/form_layout.h"
#include "host/form_painter.h"
#include "host/label_text.h"

namespace kelmar {

QImage RenderFormToImage(Form& form) {
  ApplyAutoSize(form);
  const QSize size = FormPixelSize(form);
  // A form of zero size would give a null image, which cannot be painted on.
  QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  PaintForm(painter, form, QRect(QPoint(), size), true);
  painter.end();
  return image;
}

bool SaveFormScreenshot(Form& form, const QString& path) { return RenderFormToImage(form).save(path, "PNG"); }

}  // namespace kelmar
