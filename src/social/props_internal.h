#pragma once
// What the props start-up and the chest round share inside the social side.

namespace kelmar {

class MainForm;

// The chests the props start-up loaded are unloaded; the design one is
// hidden and disabled.
void UnloadChests(MainForm& form);

}  // namespace kelmar
