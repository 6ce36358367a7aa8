#pragma once
// The choice of Qt's window system, made before the QApplication exists.

namespace kelmar {

// On a Wayland session the windows run through XWayland, since the
// program places its windows at screen positions of its own, which Wayland
// does not allow. One design pixel stays one screen pixel, as the layout
// counts in them. A choice the user made in the environment is kept.
void ChooseDisplayPlatform();

}  // namespace kelmar

namespace kelmar {

// Held from before the QApplication is made until Started(): a window
// system that cannot be started (no display, say) ends the program with
// one line on standard error and the status of every failed start, in
// place of Qt's abort with its lines of advice. Qt's other messages of that
// time are held back and passed on once the start succeeded.
class WindowSystemStart {
 public:
  // program: the name the line begins with.
  explicit WindowSystemStart(const char* program);
  ~WindowSystemStart();
  WindowSystemStart(const WindowSystemStart&) = delete;
  WindowSystemStart& operator=(const WindowSystemStart&) = delete;

  void Started();
};

}  // namespace kelmar
