#pragma once
// Where a window's endpoint lives and how one message crosses it: any
// program that speaks this can be the lobby or find the table window.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/window_system.h"

namespace kelmar {

inline constexpr std::size_t kWindowMessageSize = 16;
inline constexpr std::size_t kWindowAnswerSize = 4;

// "<xdgRuntimeDir>/kelmar-windows", or "/tmp/kelmar-windows-<uid>" when the
// variable is unset or empty.
std::string WindowEndpointFolder(std::string_view xdgRuntimeDir, unsigned uid);
// The endpoint's own name, from the caption's digest, is the host's
// (host/window_endpoint_name.h).

// Kind, message, wParam, lParam: four 32-bit numbers, lowest byte first.
std::array<std::uint8_t, kWindowMessageSize> EncodeWindowMessage(const WindowMessage& message);
// nullopt unless exactly 16 bytes of a known kind; SenderPid is left 0.
std::optional<WindowMessage> DecodeWindowMessage(std::span<const std::uint8_t> bytes);

std::array<std::uint8_t, kWindowAnswerSize> EncodeWindowAnswer(std::int32_t answer);
std::optional<std::int32_t> DecodeWindowAnswer(std::span<const std::uint8_t> bytes);

}  // namespace kelmar
