/*
 * Turns window messages and their answers into byte blocks of fixed size and back, and builds the
 * path of the endpoints' folder. Both directions go through PutU32 and GetU32, so the bytes are
 * the same whatever the machine's own byte order. The decoders check the size before they read a
 * byte.
 */
#include "platform/window_endpoint_wire.h"

namespace kelmar {
namespace {

void PutU32(std::uint8_t* out, std::uint32_t value) {
  // 0x0112 goes out as 12 01 00 00.
  for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t GetU32(const std::uint8_t* in) {
  // Each byte is widened first, because a plain byte would be promoted to signed int and a shift
  // by 24 could reach its sign bit.
  return std::uint32_t{in[0]} | (std::uint32_t{in[1]} << 8) | (std::uint32_t{in[2]} << 16) |
         (std::uint32_t{in[3]} << 24);
}

}  // namespace

std::string WindowEndpointFolder(std::string_view xdgRuntimeDir, unsigned uid) {
  if (xdgRuntimeDir.empty()) return "/tmp/kelmar-windows-" + std::to_string(uid);
  std::string folder(xdgRuntimeDir);
  if (folder.back() != '/') folder += '/';
  return folder + "kelmar-windows";
}

std::array<std::uint8_t, kWindowMessageSize> EncodeWindowMessage(const WindowMessage& message) {
  std::array<std::uint8_t, kWindowMessageSize> bytes{};
  PutU32(&bytes[0], static_cast<std::uint32_t>(message.Kind));
  PutU32(&bytes[4], message.Msg);
  PutU32(&bytes[8], message.WParam);
  PutU32(&bytes[12], message.LParam);
  return bytes;
}

std::optional<WindowMessage> DecodeWindowMessage(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != kWindowMessageSize) return std::nullopt;
  std::uint32_t kind = GetU32(&bytes[0]);
  // Checked before the cast, so that Kind only ever holds a named value; 2 is refused.
  if (kind != static_cast<std::uint32_t>(WindowMessageKind::Posted) &&
      kind != static_cast<std::uint32_t>(WindowMessageKind::Sent)) {
    return std::nullopt;
  }
  WindowMessage message;
  message.Kind = static_cast<WindowMessageKind>(kind);
  message.Msg = GetU32(&bytes[4]);
  message.WParam = GetU32(&bytes[8]);
  message.LParam = GetU32(&bytes[12]);
  return message;
}

std::array<std::uint8_t, kWindowAnswerSize> EncodeWindowAnswer(std::int32_t answer) {
  std::array<std::uint8_t, kWindowAnswerSize> bytes{};
  // -1 travels as four FF bytes and is -1 again after decoding.
  PutU32(bytes.data(), static_cast<std::uint32_t>(answer));
  return bytes;
}

std::optional<std::int32_t> DecodeWindowAnswer(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != kWindowAnswerSize) return std::nullopt;
  return static_cast<std::int32_t>(GetU32(bytes.data()));
}

}  // namespace kelmar
