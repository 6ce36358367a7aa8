#pragma once
// The top-level window of one form: paints the form, keeps the real widgets
// of its list and text boxes in step, and turns Qt's input into the forms'
// events.
#include <QWidget>
#include <memory>
#include <unordered_map>
#include <vector>

#include "host/control_widgets.h"
#include "host/form_snapshot.h"
#include "platform/forms/control.h"
#include "platform/forms/region.h"

namespace kelmar {

class Form;
class QtFormsHost;

class FormWindow final : public QWidget, public ControlWidgetOwner {
 public:
  FormWindow(Form& form, QtFormsHost& host);
  ~FormWindow() override;

  Form* Model() const { return form_; }
  // The form was unloaded: the window goes, later, since it may be inside
  // one of its own event handlers now.
  void Detach();

  // Brings window and widgets in step with the form and repaints what
  // changed. Only the controls marked changed since the last sync are
  // looked at, everything when the form itself or its make-up changed; a
  // sync after no change does nothing.
  void Sync();
  void ApplyWindowState();
  void ApplyTopMost();
  void ShowForm();
  void HideForm();
  void FocusControl(Control* control);
  void BeginSystemMove();
  // The widget of a list box, text box, button or web panel; nullptr for
  // others, and for one still waiting for the window's first paint.
  QWidget* WidgetOf(const Control* control) const;
  // Makes the widgets that wait for the first paint now: something needs
  // one of them before it.
  void MakeWaitingWidgets();

  bool Holds(const Control* control) const override;
  void InputDone() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Tab reaches the forms' key events instead of moving Qt's focus.
  bool focusNextPrevChild(bool next) override;

 private:
  struct Placed {
    Control* Item;
    QRect Rect;
    QRect Visible;
  };

  class Applying;

  struct WidgetEntry;

  void SyncAll();
  // False when the changes need the whole form looked at.
  bool SyncChanged(const std::vector<Control*>& changed);
  void IndexShown();
  void SyncWindow();
  void ApplyState();
  std::vector<Placed> WindowedControls() const;
  void SyncWidgets(const std::vector<Placed>& windowed);
  void PlaceWidget(const Placed& placed, WidgetEntry& entry);
  void Press(Control* target, int button, int shift, QPointF pixel);
  // True when the key is taken and the widget must not see it.
  bool RouteKeyDown(const QKeyEvent& event);
  void RouteKeyUp(const QKeyEvent& event);
  Control* ControlOfWidget(const QObject* widget) const;
  bool WidgetMouse(Control& control, QWidget& widget, QEvent& event);
  void UpdateCursor(QPointF pixel);
  // The press now is the second of a double click on the target.
  bool SecondClick(const Control* target) const;

  Form* form_;
  QtFormsHost& host_;
  FormSnapshot shown_;
  // Where each control of shown_ is in its Items.
  std::unordered_map<const Control*, std::size_t> shownAt_;
  bool synced_ = false;
  std::uint64_t syncedRevision_ = 0;
  struct WidgetEntry {
    ControlKind Kind;
    std::unique_ptr<ControlWidget> Widget;
  };
  std::unordered_map<const Control*, WidgetEntry> widgets_;
  std::vector<QWidget*> widgetOrder_;
  // Until the window's first paint, list boxes, text boxes and web panels
  // get no widget yet: that paint draws them as their widgets look, and the
  // widgets are made right after it, so that making them does not hold up
  // the window's first appearance.
  bool widgetsAtOnce_ = false;
  bool widgetsWaiting_ = false;

  // The mouse is captured by the control pressed until every button is up.
  bool capturing_ = false;
  Control* captured_ = nullptr;  // nullptr: the form's surface
  int held_ = 0;
  bool clickDone_ = false;  // the press was the second of a double click
  quint64 pressTime_ = 0;
  QPoint pressPoint_;
  bool lastClickValid_ = false;
  Control* lastClick_ = nullptr;
  quint64 lastClickTime_ = 0;
  QPoint lastClickPoint_;

  // What was last given to the window, so that a change of the window's own
  // (the user moved it) can be told from ours.
  bool applying_ = false;
  bool syncing_ = false;
  QRect appliedGeometry_;
  int appliedAlpha_ = 255;
  WindowRegionPtr appliedRegion_;
  PicturePtr appliedIcon_;
  bool hasRegion_ = false;
};

}  // namespace kelmar
