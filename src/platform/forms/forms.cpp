#include "platform/forms/forms.h"

#include <algorithm>

#include "platform/event_loop.h"
#include "platform/forms/forms_host.h"

namespace kelmar {

Forms::Forms(EventLoop& loop, FormsHost* host)
    : loop_(loop), host_(host), self_(std::make_shared<Forms*>(this)) {}

Forms::~Forms() {
  // Later forms may refer to earlier ones; drop them in reverse load order.
  while (!entries_.empty()) {
    std::unique_ptr<Form> form = std::move(entries_.back().Instance);
    entries_.pop_back();
    // The host lets go of the window as at an unload.
    if (host_) host_->FormUnloaded(*form);
    form->Detach();
  }
  unloaded_.clear();
}

Form& Forms::Adopt(std::unique_ptr<Form> form, std::type_index type, bool isDefault) {
  Form& ref = *form;
  entries_.push_back({std::move(form), type, isDefault});
  ref.AttachTo(*this);
  if (ref.Load) {
    DispatchScope scope(this);
    ref.Load();
  }
  return ref;
}

bool Forms::Unload(Form& form) {
  const auto loaded = [&] {
    return std::find_if(entries_.begin(), entries_.end(),
                        [&](const Entry& e) { return e.Instance.get() == &form; });
  };
  if (loaded() == entries_.end() || form.unloading_) return true;
  form.unloading_ = true;
  int cancel = 0;
  if (form.Unload) {
    DispatchScope scope(this);
    form.Unload(cancel);
  }
  form.unloading_ = false;
  if (cancel != 0) return false;
  const auto entry = loaded();
  if (entry == entries_.end()) return true;

  if (host_) host_->FormUnloaded(form);
  form.Visible.SetQuietly(false);
  form.Detach();
  unloaded_.push_back(std::move(entry->Instance));
  entries_.erase(entry);
  if (dispatchDepth_ == 0) ScheduleRelease();
  return true;
}

// Through the loop, so that a form is never destroyed inside a callback of
// one of its own timers.
void Forms::ScheduleRelease() {
  if (unloaded_.empty()) return;
  loop_.Post([self = std::weak_ptr<Forms*>(self_)] {
    if (auto forms = self.lock(); forms && (*forms)->dispatchDepth_ == 0) {
      std::vector<std::unique_ptr<Form>> dead;
      dead.swap((*forms)->unloaded_);
    }
  });
}

std::vector<Form*> Forms::All() const {
  std::vector<Form*> forms;
  for (const Entry& entry : entries_) forms.push_back(entry.Instance.get());
  return forms;
}

std::vector<Form*> Forms::WithCaption(std::string_view caption) const {
  std::vector<Form*> forms;
  for (const Entry& entry : entries_) {
    if (entry.Instance->Caption == caption) forms.push_back(entry.Instance.get());
  }
  return forms;
}

std::vector<Form*> Forms::WithTag(std::string_view tag) const {
  std::vector<Form*> forms;
  for (const Entry& entry : entries_) {
    if (entry.Instance->Tag == tag) forms.push_back(entry.Instance.get());
  }
  return forms;
}

Forms::DispatchScope::DispatchScope(Forms* forms) : forms_(forms) {
  if (!forms_) return;
  ++forms_->dispatchDepth_;
  handler_.emplace(forms_->loop_);
}

Forms::DispatchScope::~DispatchScope() {
  if (!forms_) return;
  handler_.reset();
  if (--forms_->dispatchDepth_ == 0) forms_->ScheduleRelease();
}

}  // namespace kelmar
