/*
 * Works out how large a label must be for its caption, in pixels, and writes that back in the
 * form's own units. The form overload of ApplyAutoSize walks the controls and hands each label to
 * the single-label one, which asks AutoSizeOf for a size; that looks in a table shared by all
 * labels and measures only on a miss. Measuring goes through CaptionText, LabelFont and
 * LabelTextFlags.
 */
#include "host/label_text.h"

#include <QFontMetrics>
#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>

#include "host/font_map.h"
#include "host/form_layout.h"
#include "platform/forms/container.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"

namespace kelmar {

QString CaptionText(const Label& label) {
  QString text = QString::fromStdString(label.Caption);
  // The pair goes first: replacing lone returns first would turn "a\r\nb" into "a\n\nb", one line
  // too many.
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

namespace {

QSize MeasureAutoSize(const Label& label, int widthPixels) {
  const QFontMetrics metrics(LabelFont(label));
  const QString text = CaptionText(label);
  // An empty caption still takes one line's height, so the label does not collapse to nothing.
  if (text.isEmpty()) return {label.WordWrap ? widthPixels : 0, metrics.height()};
  if (label.WordWrap) {
    const QRect bound =
        metrics.boundingRect(QRect(0, 0, std::max(1, widthPixels), 1 << 20), LabelTextFlags(label), text);
    return {widthPixels, bound.height()};
  }
  const QRect bound = metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop, text);
  return bound.size();
}

// Far more than the program's labels ever show; past it the sizes are
// measured afresh.
constexpr std::size_t kMostSizesKept = 4096;

}  // namespace

QSize AutoSizeOf(const Label& label, int widthPixels) {
  static std::unordered_map<std::string, QSize> measured;
  // Without word wrap the width plays no part.
  const int width = label.WordWrap ? widthPixels : 0;
  // The zero bytes keep neighbouring texts apart: caption "ab" with font "c" must not share a key
  // with "a" and "bc". Anything new that affects measuring has to go into this key, or labels get
  // a stale size.
  std::string key;
  key.reserve(label.Caption->size() + label.FontName->size() + 40);
  key.append(label.Caption.Get()).push_back('\0');
  key.append(label.FontName.Get()).push_back('\0');
  key += std::to_string(label.FontSize.Get()) + (label.FontBold ? "b" : "-") + (label.WordWrap ? "w" : "-") +
         std::to_string(label.Alignment.Get()) + "/" + std::to_string(width);
  if (const auto it = measured.find(key); it != measured.end()) return it->second;
  if (measured.size() >= kMostSizesKept) measured.clear();
  const QSize size = MeasureAutoSize(label, widthPixels);
  measured.emplace(std::move(key), size);
  return size;
}

void ApplyAutoSize(Label& label) {
  if (!label.AutoSize || !label.Owner()) return;
  const double unitsPerPixel = label.Owner()->UnitsPerPixel();
  const QSize size = AutoSizeOf(label, ControlRect(label).width());
  // Written only when the whole pixels differ, so fractions the program
  // set stay as they are.
  if (ControlRect(label).size() == size) return;
  // A wrapping label keeps its width, since that width is what its height was measured from.
  if (!label.WordWrap) label.Width = size.width() * unitsPerPixel;
  label.Height = size.height() * unitsPerPixel;
}

void ApplyAutoSize(Form& form) {
  for (Control* control : form.AllControls()) {
    if (control->Kind() == ControlKind::Label) ApplyAutoSize(static_cast<Label&>(*control));
  }
}

}  // namespace kelmar
