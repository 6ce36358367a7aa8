#pragma once
// How long a connection is waited for, to the game server or to the proxy,
// before it is given up.

namespace kelmar {

inline constexpr double kConnectWaitSeconds = 20.0;

}  // namespace kelmar
