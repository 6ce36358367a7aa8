/*
 * Asks Qt for the primary screen on each call, so a changed size shows at once.
 */
#include "host/qt_screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace kelmar {
namespace {

QSize PrimarySize() {
  QScreen* screen = QGuiApplication::primaryScreen();
  // Without a screen the default QSize makes both width and height -1.
  return screen ? screen->size() : QSize();
}

}  // namespace

int QtScreen::WidthPixels() const { return PrimarySize().width(); }
int QtScreen::HeightPixels() const { return PrimarySize().height(); }

}  // namespace kelmar
