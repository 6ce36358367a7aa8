#pragma once
// A WindowSystem for tests: other programs' windows are entries the test
// adds; what this program posts and sends to them is recorded, and the test
// plays the other side by delivering messages to this program's endpoints.
// Unlike the real thing, everything is delivered at once, posted messages too.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/window_system.h"

namespace kelmar {

class RecordingWindowSystem : public WindowSystem {
 public:
  struct Delivery {
    std::string Caption;
    WindowMessage Message;
  };

  // The pid this program has inside the fake: the sender of what it posts
  // and sends, and the owner of its endpoints.
  int OwnPid = 100;

  // Messages delivered to any window (other programs' and our own), in order.
  std::vector<Delivery> Delivered;

  void AddWindow(const std::string& caption, int ownerPid, std::int32_t answer = 0);
  // The window stays there but lets sent messages go unanswered, as a busy
  // program does past the sender's limit.
  void SetAnswering(const std::string& caption, bool answering);
  void RemoveWindow(const std::string& caption);
  bool IsListening(const std::string& caption) const;
  // As if process senderPid sent or posted to this program's endpoint; the
  // handler's answer, or nullopt when nothing listens on the caption.
  std::optional<std::int32_t> Deliver(const std::string& caption, WindowMessageKind kind, std::uint32_t msg,
                                      int senderPid, std::uint32_t wParam = 0, std::uint32_t lParam = 0);

  bool FindWindow(const std::string& caption) override;
  bool PostMessage(const std::string& caption, std::uint32_t msg, std::uint32_t wParam,
                   std::uint32_t lParam) override;
  SendResult SendMessage(const std::string& caption, std::uint32_t msg, std::uint32_t wParam,
                         std::uint32_t lParam) override;
  std::unique_ptr<WindowEndpoint> Listen(const std::string& caption, WindowMessageHandler handler) override;
  std::optional<int> OwnerPid(const std::string& caption) override;

 private:
  struct OtherWindow {
    int OwnerPid;
    std::int32_t Answer;
    bool Answering = true;
  };
  using Listeners = std::map<std::string, WindowMessageHandler>;

  std::optional<std::int32_t> Route(const std::string& caption, const WindowMessage& message);

  std::map<std::string, OtherWindow> others_;
  std::shared_ptr<Listeners> listeners_ = std::make_shared<Listeners>();
};

}  // namespace kelmar
