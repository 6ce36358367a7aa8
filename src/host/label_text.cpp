#include "host/label_text.h"

#include <QFontMetrics>
#include <algorithm>

#include "host/font_map.h"
#include "host/form_layout.h"
#include "platform/forms/container.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"

namespace kelmar {

QString CaptionText(const Label& label) {
  QString text = QString::fromStdString(label.Caption);
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

int LabelTextFlags(const Label& label) {
  int flags = Qt::AlignTop;
  switch (label.Alignment) {
    case kAlignRight:
      flags |= Qt::AlignRight;
      break;
    case kAlignCenter:
      flags |= Qt::AlignHCenter;
      break;
    default:
      flags |= Qt::AlignLeft;
      break;
  }
  if (label.WordWrap) flags |= Qt::TextWordWrap;
  return flags;
}

const QFont& LabelFont(const Label& label) {
  return CachedControlFont(label.FontName, label.FontSize, label.FontBold);
}

QSize AutoSizeOf(const Label& label, int widthPixels) {
  const QFontMetrics metrics(LabelFont(label));
  const QString text = CaptionText(label);
  if (text.isEmpty()) return {label.WordWrap ? widthPixels : 0, metrics.height()};
  if (label.WordWrap) {
    const QRect bound =
        metrics.boundingRect(QRect(0, 0, std::max(1, widthPixels), 1 << 20), LabelTextFlags(label), text);
    return {widthPixels, bound.height()};
  }
  const QRect bound = metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop, text);
  return bound.size();
}

void ApplyAutoSize(Form& form) {
  for (Control* control : form.AllControls()) {
    if (control->Kind() != ControlKind::Label) continue;
    auto& label = static_cast<Label&>(*control);
    if (!label.AutoSize || !label.Owner()) continue;
    const double unitsPerPixel = label.Owner()->UnitsPerPixel();
    const QSize size = AutoSizeOf(label, ControlRect(label).width());
    // Written only when the whole pixels differ, so fractions the program
    // set stay as they are.
    if (ControlRect(label).size() == size) continue;
    if (!label.WordWrap) label.Width = size.width() * unitsPerPixel;
    label.Height = size.height() * unitsPerPixel;
  }
}

}  // namespace kelmar
