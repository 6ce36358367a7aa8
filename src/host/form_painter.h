#pragma once
// The one paint routine of the forms, for a window on the screen and for a
// picture of a form offscreen alike.
#include <QRect>
#include <vector>

#include "platform/forms/picture.h"

class QPainter;

namespace kelmar {

class Form;

// Paints the part `area` (window pixels) of the form: its background,
// picture and what was painted on it, then every shown image, label and
// picture box back to front, each picture box with its own background and
// controls clipped to it. List boxes, text boxes, buttons and web panels are real
// widgets in a window and are drawn only when standIns is set (a picture of
// the form), as plain boxes with their text.
void PaintForm(QPainter& painter, Form& form, const QRect& area, bool standIns);

// The pictures a paint of the whole form would draw that are not decoded
// yet, each once, the form's own first.
std::vector<PicturePtr> PicturesToDecode(Form& form);

}  // namespace kelmar
