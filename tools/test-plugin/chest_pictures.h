#pragma once
// The test plug-in's two chest pictures, drawn here and written as GIF
// files: a closed brown chest and an open one full of gold.
#include <cstdint>
#include <vector>

namespace kelmar::test_plugin {

inline constexpr int kClosedChestWidth = 48;
inline constexpr int kClosedChestHeight = 40;
inline constexpr int kOpenChestWidth = 64;
inline constexpr int kOpenChestHeight = 56;

std::vector<std::uint8_t> ClosedChestGif();
std::vector<std::uint8_t> OpenChestGif();

}  // namespace kelmar::test_plugin
