#pragma once
// Window endpoints on Unix-domain sockets in the user's runtime folder, for
// the table window and any lobby that speaks the same 16-byte messages.
#include "platform/window_system.h"

namespace kelmar {

class LocalWindowSystem : public WindowSystem {
 public:
  bool FindWindow(const std::string& caption) override;
  bool PostMessage(const std::string& caption, std::uint32_t msg, std::uint32_t wParam,
                   std::uint32_t lParam) override;
  SendResult SendMessage(const std::string& caption, std::uint32_t msg, std::uint32_t wParam,
                         std::uint32_t lParam) override;
  std::unique_ptr<WindowEndpoint> Listen(const std::string& caption, WindowMessageHandler handler) override;
  std::optional<int> OwnerPid(const std::string& caption) override;
};

}  // namespace kelmar
