#pragma once
// The forms' colours (0x00BBGGRR) as Qt's.
#include <QColor>

#include "platform/forms/colour.h"

namespace kelmar {

inline QColor ToQColor(Colour colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

}  // namespace kelmar
