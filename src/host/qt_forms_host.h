#pragma once
// The forms as real windows: each shown form is one top-level Qt window,
// painted from the form's fields and kept in step with them whenever Qt's
// loop is about to wait, and after every input it passes to the forms.
//
// Needs a QApplication on this thread. Make it before the Forms registry
// and let it outlive the registry:
//   QtFormsHost host;
//   Forms forms(loop, &host);
#include <QMetaObject>
#include <QPointer>
#include <string>
#include <thread>
#include <unordered_map>

#include "host/picture_prefetch.h"
#include "platform/forms/forms_host.h"

class QWidget;

namespace kelmar {

class FormWindow;

class QtFormsHost final : public FormsHost {
 public:
  QtFormsHost();
  ~QtFormsHost() override;
  QtFormsHost(const QtFormsHost&) = delete;
  QtFormsHost& operator=(const QtFormsHost&) = delete;

  void FormShown(Form& form) override;
  void FormHidden(Form& form) override;
  void FormUnloaded(Form& form) override;
  void WindowStateChanged(Form& form) override;
  void TopMostWritten(Form& form) override;
  void FormZOrder(Form& form, int position) override;
  void SystemMove(Form& form) override;
  void FocusChanged(Form& form, Control* control) override;
  void Navigate(WebBrowser& browser, const std::string& url) override;

  // Brings every window in step with its form, repainting only what
  // changed. Runs by itself; a test that changed a form calls it to see the
  // result at once.
  void Sync();

  // The window of the form, nullptr before it was first shown.
  QWidget* WindowOf(const Form& form) const;
  // The real widget of a list box, text box or web panel in its window.
  QWidget* WidgetOf(const Control& control) const;

 private:
  FormWindow* Find(const Form& form) const;
  void LoadPendingPages();
  FormWindow& Ensure(Form& form);

  std::unordered_map<const Form*, QPointer<FormWindow>> windows_;
  QMetaObject::Connection idle_;
  // Pages asked for before their panel had a widget.
  std::unordered_map<WebBrowser*, std::string> pendingPages_;
  bool syncing_ = false;
  // A shown form's pictures decode here while its window is being made.
  PicturePrefetch prefetch_;
  // Loads Qt's font database and starts its painting threads beside the
  // first window's making.
  std::thread warmUp_;
};

}  // namespace kelmar
