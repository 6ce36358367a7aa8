#include "platform/forms/raise.h"

#include <utility>

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/forms.h"
#include "platform/forms/text_box.h"
#include "platform/forms/web_browser.h"

namespace kelmar {

namespace {

Forms* OwnerOf(const Control& control) {
  return control.ParentForm() ? control.ParentForm()->Owner() : nullptr;
}

bool Live(const Form& form) { return !form.Unloaded(); }

bool Live(const Control& control) {
  return control.ParentForm() && Live(*control.ParentForm()) && control.Reachable();
}

template <class Slot, class... Args>
void Call(Forms* owner, const Slot& slot, Args&&... args) {
  if (!slot) return;
  Forms::DispatchScope scope(owner);
  slot(std::forward<Args>(args)...);
}

// The control that gets the keys: the focused one while it can take them.
Control* KeyTarget(Form& form) {
  Control* control = form.ActiveControl();
  return control && control->Reachable() ? control : nullptr;
}

template <class FormSlot, class ControlSlot>
int RouteKey(Form& form, int code, FormSlot formSlot, ControlSlot controlSlot) {
  if (!Live(form)) return code;
  Forms::DispatchScope scope(form.Owner());
  Control* target = KeyTarget(form);
  if (form.KeyPreview || !target) {
    formSlot(form, code);
    if (!target || code == 0) return code;
  }
  controlSlot(*target, code);
  return code;
}

}  // namespace

void RaiseClick(Control& control) {
  if (Live(control)) Call(OwnerOf(control), control.Click);
}

void RaiseDblClick(Control& control) {
  if (Live(control)) Call(OwnerOf(control), control.DblClick);
}

void RaiseMouseDown(Control& control, int button, int shift, double x, double y) {
  if (!Live(control)) return;
  Forms::DispatchScope scope(OwnerOf(control));
  if (control.IsWindowed()) control.SetFocus();
  if (control.MouseDown) control.MouseDown(button, shift, x, y);
}

void RaiseMouseMove(Control& control, int button, int shift, double x, double y) {
  if (Live(control)) Call(OwnerOf(control), control.MouseMove, button, shift, x, y);
}

void RaiseMouseUp(Control& control, int button, int shift, double x, double y) {
  if (Live(control)) Call(OwnerOf(control), control.MouseUp, button, shift, x, y);
}

void RaiseClick(Form& form) {
  if (Live(form)) Call(form.Owner(), form.Click);
}

void RaiseDblClick(Form& form) {
  if (Live(form)) Call(form.Owner(), form.DblClick);
}

void RaiseMouseDown(Form& form, int button, int shift, double x, double y) {
  if (Live(form)) Call(form.Owner(), form.MouseDown, button, shift, x, y);
}

void RaiseMouseMove(Form& form, int button, int shift, double x, double y) {
  if (Live(form)) Call(form.Owner(), form.MouseMove, button, shift, x, y);
}

void RaiseMouseUp(Form& form, int button, int shift, double x, double y) {
  if (Live(form)) Call(form.Owner(), form.MouseUp, button, shift, x, y);
}

int RaiseKeyDown(Form& form, int keyCode, int shift) {
  return RouteKey(
      form, keyCode,
      [shift](Form& f, int& code) {
        if (f.KeyDown) f.KeyDown(code, shift);
      },
      [shift](Control& c, int& code) {
        if (c.KeyDown) c.KeyDown(code, shift);
      });
}

int RaiseKeyUp(Form& form, int keyCode, int shift) {
  return RouteKey(
      form, keyCode,
      [shift](Form& f, int& code) {
        if (f.KeyUp) f.KeyUp(code, shift);
      },
      [shift](Control& c, int& code) {
        if (c.KeyUp) c.KeyUp(code, shift);
      });
}

int RaiseKeyPress(Form& form, int keyAscii) {
  return RouteKey(
      form, keyAscii,
      [](Form& f, int& code) {
        if (f.KeyPress) f.KeyPress(code);
      },
      [](Control& c, int& code) {
        if (c.KeyPress) c.KeyPress(code);
      });
}

void RaiseChange(TextBox& textBox) {
  if (textBox.ParentForm() && Live(*textBox.ParentForm())) Call(OwnerOf(textBox), textBox.Change);
}

void RaiseDownloadComplete(WebBrowser& browser) {
  if (browser.ParentForm() && Live(*browser.ParentForm())) Call(OwnerOf(browser), browser.DownloadComplete);
}

void RaiseDocumentComplete(WebBrowser& browser, const std::string& url) {
  if (browser.ParentForm() && Live(*browser.ParentForm()))
    Call(OwnerOf(browser), browser.DocumentComplete, url);
}

void RaiseNavigateError(WebBrowser& browser, const std::string& url, int statusCode) {
  if (browser.ParentForm() && Live(*browser.ParentForm()))
    Call(OwnerOf(browser), browser.NavigateError, url, statusCode);
}

}  // namespace kelmar
