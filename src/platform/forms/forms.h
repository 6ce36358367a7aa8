#pragma once
// The loaded forms. A form class's default instance is created on first use
// (Get), which raises its Load; Unload drops it, so the next Get creates it
// afresh. Further instances of a class come from New.
#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/event_loop.h"
#include "platform/forms/form.h"

namespace kelmar {

class FormsHost;

class Forms {
 public:
  explicit Forms(EventLoop& loop, FormsHost* host = nullptr);
  Forms(const Forms&) = delete;
  Forms& operator=(const Forms&) = delete;
  ~Forms();

  EventLoop& Loop() const { return loop_; }
  FormsHost* Host() const { return host_; }
  void SetHost(FormsHost* host) { host_ = host; }

  // The arguments go to T's constructor when the form is created here; once
  // it is loaded they are not looked at.
  template <class T, class... Args>
  T& Get(Args&&... args) {
    if (T* form = Find<T>()) return *form;
    return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...), typeid(T), true));
  }
  // The default instance when it is loaded; never loads it.
  template <class T>
  T* Find() const {
    for (const Entry& entry : entries_) {
      if (entry.IsDefault && entry.Type == typeid(T)) return static_cast<T*>(entry.Instance.get());
    }
    return nullptr;
  }
  template <class T, class... Args>
  T& New(Args&&... args) {
    return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...), typeid(T), false));
  }
  // Unloads the default instance if it is loaded.
  template <class T>
  bool Unload() {
    T* form = Find<T>();
    return form ? Unload(*form) : true;
  }
  // Raises the form's Unload; unless it cancels, hides the window, stops the
  // form's timers and drops it from the collection. False when cancelled.
  bool Unload(Form& form);

  // Loaded forms in load order.
  std::vector<Form*> All() const;
  std::vector<Form*> WithCaption(std::string_view caption) const;
  std::vector<Form*> WithTag(std::string_view tag) const;

  // Held while an event handler runs: a form unloaded meanwhile is destroyed
  // only after the outermost handler has returned, from the event loop. The
  // loop learns of the handler too.
  class DispatchScope {
   public:
    explicit DispatchScope(Forms* forms);
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
    ~DispatchScope();

   private:
    Forms* forms_;
    std::optional<EventLoop::HandlerScope> handler_;
  };

 private:
  struct Entry {
    std::unique_ptr<Form> Instance;
    std::type_index Type;
    bool IsDefault;
  };

  Form& Adopt(std::unique_ptr<Form> form, std::type_index type, bool isDefault);
  void ScheduleRelease();

  EventLoop& loop_;
  FormsHost* host_;
  std::vector<Entry> entries_;
  std::vector<std::unique_ptr<Form>> unloaded_;
  int dispatchDepth_ = 0;
  // Lets a release posted to the loop find out whether the registry still exists.
  std::shared_ptr<Forms*> self_;
};

}  // namespace kelmar
