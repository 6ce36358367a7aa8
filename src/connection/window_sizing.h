#pragma once
// The table window for the screen: filling a screen of up to 1024 x 768
// pixels, a fixed window with the painted frame on a larger one, and the
// scale of the design.
namespace kelmar {

class Client;

inline constexpr float kSmallScreenScale = 0.78125f;  // 800 / 1024 and 600 / 768

void SizeWindowForScreen(Client& client);

}  // namespace kelmar
