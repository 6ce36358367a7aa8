/*
 * Keeps two tables by caption: others_ for the windows a test adds, listeners_ for the handlers
 * registered through Listen. PostMessage and SendMessage both go through Route, which hands the
 * message to a listener if the caption has one and otherwise takes the fixed answer of the other
 * window; in both cases the message lands in Delivered. All of it runs inside the call, so a
 * handler has finished before PostMessage returns.
 */
#include "support/recording_window_system.h"

namespace kelmar {
namespace {

class RecordingEndpoint : public WindowEndpoint {
 public:
  RecordingEndpoint(std::string caption, std::weak_ptr<std::map<std::string, WindowMessageHandler>> listeners)
      : caption_(std::move(caption)), listeners_(std::move(listeners)) {}
  ~RecordingEndpoint() override {
    // The endpoint's life is the registration, so destroying it ends the listening. The table is
    // held weakly: an endpoint that outlives the window system finds nothing to lock and leaves it
    // alone.
    if (auto listeners = listeners_.lock()) listeners->erase(caption_);
  }
  const std::string& Caption() const override { return caption_; }

 private:
  std::string caption_;
  std::weak_ptr<std::map<std::string, WindowMessageHandler>> listeners_;
};

}  // namespace

void RecordingWindowSystem::AddWindow(const std::string& caption, int ownerPid, std::int32_t answer) {
  // Adding a caption again replaces its entry, which also sets Answering back to true.
  others_[caption] = OtherWindow{ownerPid, answer};
}

void RecordingWindowSystem::SetAnswering(const std::string& caption, bool answering) {
  auto it = others_.find(caption);
  if (it != others_.end()) it->second.Answering = answering;
}

void RecordingWindowSystem::RemoveWindow(const std::string& caption) { others_.erase(caption); }

bool RecordingWindowSystem::IsListening(const std::string& caption) const {
  return listeners_->contains(caption);
}

std::optional<std::int32_t> RecordingWindowSystem::Deliver(const std::string& caption, WindowMessageKind kind,
                                                           std::uint32_t msg, int senderPid,
                                                           std::uint32_t wParam, std::uint32_t lParam) {
  auto it = listeners_->find(caption);
  if (it == listeners_->end()) return std::nullopt;
  WindowMessage message{kind, msg, wParam, lParam, senderPid};
  // Recorded before the handler runs, so messages the handler causes in turn come after this one
  // in Delivered.
  Delivered.push_back({caption, message});
  // A copy: the handler may close its own endpoint.
  WindowMessageHandler handler = it->second;
  return handler(message);
}

std::optional<std::int32_t> RecordingWindowSystem::Route(const std::string& caption,
                                                         const WindowMessage& message) {
  if (listeners_->contains(caption)) {
    return Deliver(caption, message.Kind, message.Msg, message.SenderPid, message.WParam, message.LParam);
  }
  auto it = others_.find(caption);
  if (it == others_.end()) return std::nullopt;
  Delivered.push_back({caption, message});
  return it->second.Answer;
}

bool RecordingWindowSystem::FindWindow(const std::string& caption) {
  return others_.contains(caption) || listeners_->contains(caption);
}

bool RecordingWindowSystem::PostMessage(const std::string& caption, std::uint32_t msg, std::uint32_t wParam,
                                        std::uint32_t lParam) {
  if (!FindWindow(caption)) return false;
  Route(caption, WindowMessage{WindowMessageKind::Posted, msg, wParam, lParam, OwnPid});
  return true;
}

SendResult RecordingWindowSystem::SendMessage(const std::string& caption, std::uint32_t msg,
                                              std::uint32_t wParam, std::uint32_t lParam) {
  std::optional<std::int32_t> answer =
      Route(caption, WindowMessage{WindowMessageKind::Sent, msg, wParam, lParam, OwnPid});
  if (!answer) return SendResult{SendOutcome::Refused, 0};
  auto it = others_.find(caption);
  // The message was delivered and recorded even so; only the answer is withheld. That keeps
  // Unanswered apart from Refused, which a caption without a window gives.
  if (it != others_.end() && !it->second.Answering) return SendResult{SendOutcome::Unanswered, 0};
  return SendResult{SendOutcome::Answered, *answer};
}

std::unique_ptr<WindowEndpoint> RecordingWindowSystem::Listen(const std::string& caption,
                                                              WindowMessageHandler handler) {
  // One owner per caption: a second endpoint of the same name would, when destroyed, erase the
  // handler of the first.
  if (FindWindow(caption)) return nullptr;
  (*listeners_)[caption] = std::move(handler);
  return std::make_unique<RecordingEndpoint>(caption, listeners_);
}

std::optional<int> RecordingWindowSystem::OwnerPid(const std::string& caption) {
  if (listeners_->contains(caption)) return OwnPid;
  auto it = others_.find(caption);
  if (it == others_.end()) return std::nullopt;
  return it->second.OwnerPid;
}

}  // namespace kelmar
