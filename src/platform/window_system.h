#pragma once
// Windows that other programs find by caption and send messages to. Each one
// is an endpoint this process listens on; the lobby and the table window
// talk through them with message numbers only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kelmar {

inline constexpr std::uint32_t WM_SYSCOMMAND = 0x0112;
inline constexpr std::uint32_t SC_RESTORE = 0xF120;
inline constexpr std::uint32_t SC_MINIMIZE = 0xF020;

// The lobby's messages; the same numbers serve both directions.
inline constexpr std::uint32_t LobbyMsgConnect = 0x16;
inline constexpr std::uint32_t LobbyMsgConnected = 0x303;
inline constexpr std::uint32_t LobbyMsgIdle = 0x400;
inline constexpr std::uint32_t LobbyMsgInHand = 0x465;
inline constexpr std::uint32_t LobbyMsgLoggingIn = 0x466;
inline constexpr std::uint32_t LobbyMsgHandStart = 0x467;

// A sender that has no answer after this long stops waiting and goes on
// with 0; the window still counts as there.
inline constexpr int kWindowAnswerTimeoutMs = 2000;

enum class WindowMessageKind : std::uint32_t { Posted = 0, Sent = 1 };

struct WindowMessage {
  WindowMessageKind Kind = WindowMessageKind::Posted;
  std::uint32_t Msg = 0;
  std::uint32_t WParam = 0;
  std::uint32_t LParam = 0;
  int SenderPid = 0;  // filled in by the receiver from the connection itself
};

// What a sent message met. Only a refused connection means the window is
// gone: a window that took the message and is slow to answer is busy.
enum class SendOutcome { Answered, Unanswered, Refused };

struct SendResult {
  SendOutcome Outcome = SendOutcome::Refused;
  std::int32_t Answer = 0;  // 0 unless answered, as a send with a time-out gives
  bool Found() const { return Outcome != SendOutcome::Refused; }
};

// Returns the answer of a sent message; ignored for posted ones.
using WindowMessageHandler = std::function<std::int32_t(const WindowMessage&)>;

// Owns a listening window: while it lives, others find the caption and
// reach the handler. Destroying it makes the window disappear.
class WindowEndpoint {
 public:
  virtual ~WindowEndpoint() = default;
  virtual const std::string& Caption() const = 0;
};

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  virtual bool FindWindow(const std::string& caption) = 0;
  // Does not wait for the receiver; false when no window has the caption.
  virtual bool PostMessage(const std::string& caption, std::uint32_t msg, std::uint32_t wParam,
                           std::uint32_t lParam) = 0;
  // Waits for the receiver's answer, at most kWindowAnswerTimeoutMs. While
  // waiting, messages sent to this process's own windows are still handled,
  // so two programs sending to each other at once do not block each other.
  virtual SendResult SendMessage(const std::string& caption, std::uint32_t msg,
                                                  std::uint32_t wParam, std::uint32_t lParam) = 0;
  // nullptr when a live window already has the caption. Messages reach the
  // handler from the event loop in arrival order; while this process waits
  // in SendMessage, sent ones reach it at once and posted ones wait.
  virtual std::unique_ptr<WindowEndpoint> Listen(const std::string& caption,
                                                 WindowMessageHandler handler) = 0;
  // The process that answers on the caption's endpoint.
  virtual std::optional<int> OwnerPid(const std::string& caption) = 0;

  bool IsOwnedBySender(const std::string& caption, int senderPid) {
    std::optional<int> owner = OwnerPid(caption);
    return owner && senderPid != 0 && *owner == senderPid;
  }
};

}  // namespace kelmar
