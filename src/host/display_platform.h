#pragma once
// The choice of Qt's window system, made before the QApplication exists.

namespace kelmar {

// On a Wayland session the windows run through XWayland, since the
// program places its windows at screen positions of its own, which Wayland
// does not allow. One design pixel stays one screen pixel, as the layout
// counts in them. A choice the user made in the environment is kept.
void ChooseDisplayPlatform();

}  // namespace kelmar
