#pragma once
// Pictures of forms, offscreen, for tests and reviews.
#include <QImage>
#include <QString>

namespace kelmar {

class Form;

// The form's client area as its window shows it, with plain stand-ins for
// list boxes, text boxes and web panels. Sizes auto-sizing labels first, as
// a window would. Needs a QGuiApplication (for the fonts).
QImage RenderFormToImage(Form& form);
// The same, written as a PNG; false when the file cannot be written.
bool SaveFormScreenshot(Form& form, const QString& path);

}  // namespace kelmar
