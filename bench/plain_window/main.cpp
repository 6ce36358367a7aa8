// The reference the start-up and memory figures are measured against: a
// plain Qt Widgets window of the size given and nothing else, in a program
// that links Qt Widgets alone.
// Usage: plain_window [WIDTH HEIGHT]   (1024 x 768 unless given)
#include <QApplication>
#include <QWidget>
#include <cstdlib>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int width = argc > 2 ? std::atoi(argv[1]) : 1024;
  const int height = argc > 2 ? std::atoi(argv[2]) : 768;
  QWidget window;
  window.resize(width > 0 ? width : 1024, height > 0 ? height : 768);
  window.show();
  return app.exec();
}
