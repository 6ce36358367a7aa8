#pragma once
// How a label's caption is laid out: the text flags, the font, and the size
// an auto-sizing label takes.
#include <QFont>
#include <QSize>
#include <QString>

namespace kelmar {

class Form;
class Label;

QString CaptionText(const Label& label);
int LabelTextFlags(const Label& label);
const QFont& LabelFont(const Label& label);
// The pixel size of an auto-sizing label for its caption: the caption's
// extent, or with word wrap the label's own width and the wrapped height.
// Each text is measured once per font (and width, when it wraps).
QSize AutoSizeOf(const Label& label, int widthPixels);
// Sizes every auto-sizing label of the form to its caption; the renderer
// runs it before each paint, as the classic label resized itself whenever
// its caption or font changed.
void ApplyAutoSize(Form& form);
// The same for one label; nothing for one that does not size itself.
void ApplyAutoSize(Label& label);

}  // namespace kelmar
