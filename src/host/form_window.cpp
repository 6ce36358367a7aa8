#include "host/form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleHints>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <unordered_set>
#include <utility>

#include "host/classic_input.h"
#include "host/form_layout.h"
#include "host/form_painter.h"
#include "host/label_text.h"
#include "host/mouse_cursor.h"
#include "host/picture_images.h"
#include "host/pixel_rounding.h"
#include "host/qt_forms_host.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/forms.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/raise.h"

namespace kelmar {

namespace {

bool IsWidgetKind(ControlKind kind) {
  return kind == ControlKind::ListBox || kind == ControlKind::TextBox || kind == ControlKind::WebBrowser ||
         kind == ControlKind::CommandButton;
}

// The paint draws these as their new widgets look (a button's face is the
// style's, so a button is made at once).
bool DrawnAlikeBeforeMade(ControlKind kind) {
  return kind == ControlKind::ListBox || kind == ControlKind::TextBox || kind == ControlKind::WebBrowser;
}

// United one by one: the rectangles of a region may overlap.
QRegion ToQRegion(const WindowRegion& region) {
  QRegion result;
  for (const RegionRect& r : region.Rects())
    result += QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
  return result;
}

}  // namespace

// While the window is brought in step with the form, what Qt reports back
// about it (moves, state changes, focus) is our own doing and is not
// written into the form again.
class FormWindow::Applying {
 public:
  explicit Applying(FormWindow& window) : window_(window), was_(std::exchange(window.applying_, true)) {}
  ~Applying() { window_.applying_ = was_; }
  Applying(const Applying&) = delete;
  Applying& operator=(const Applying&) = delete;

 private:
  FormWindow& window_;
  bool was_;
};

FormWindow::FormWindow(Form& form, QtFormsHost& host)
    : QWidget(nullptr, form.BorderStyle == kBorderNone ? Qt::Window | Qt::FramelessWindowHint
                                                       : Qt::Window | Qt::MSWindowsFixedSizeDialogHint),
      form_(&form),
      host_(host) {
  // Every pixel is painted by PaintForm, nothing needs clearing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  // A press on the painted surface must not take the focus from a text box:
  // only the forms' own focus (a picture box) gives the window the keys.
  setFocusPolicy(Qt::NoFocus);
}

FormWindow::~FormWindow() {
  // The widgets send events on their way out; none may reach the form.
  form_ = nullptr;
  widgets_.clear();
}

void FormWindow::Detach() {
  form_ = nullptr;
  capturing_ = false;
  hide();
  deleteLater();
}

bool FormWindow::Holds(const Control* control) const {
  if (!form_ || !control) return false;
  const auto& all = form_->AllControls();
  return std::find(all.begin(), all.end(), control) != all.end();
}

void FormWindow::InputDone() { host_.Sync(); }

QWidget* FormWindow::WidgetOf(const Control* control) const {
  auto it = widgets_.find(control);
  return it == widgets_.end() ? nullptr : &it->second.Widget->Widget();
}

Control* FormWindow::ControlOfWidget(const QObject* object) const {
  for (const auto& [control, entry] : widgets_) {
    QWidget& w = entry.Widget->Widget();
    if (&w == object) return const_cast<Control*>(control);
    if (object->isWidgetType() && w.isAncestorOf(static_cast<const QWidget*>(object)))
      return const_cast<Control*>(control);
  }
  return nullptr;
}

void FormWindow::Sync() {
  // Qt may call back into the forms while the widgets change (a focus that
  // moves); the sync running already finishes the work.
  if (!form_ || syncing_) return;
  const bool remade = !synced_ || form_->Revision() != syncedRevision_;
  if (!remade && !form_->HasChanges()) return;
  syncing_ = true;
  Applying applying(*this);
  // Taken first: what the sync itself changes (an auto-sized label) is
  // looked at again next time, and is then found in step.
  const Form::Changes changes = form_->TakeChanges();
  syncedRevision_ = form_->Revision();
  synced_ = true;
  if (remade || changes.Form || !SyncChanged(changes.Controls)) SyncAll();
  syncing_ = false;
}

void FormWindow::SyncAll() {
  SyncWindow();
  ApplyAutoSize(*form_);
  FormSnapshot now = TakeSnapshot(*form_);
  const QRegion changed = ChangedRegion(shown_, now);
  shown_ = std::move(now);
  IndexShown();
  if (!changed.isEmpty()) update(changed);

  SyncWidgets(WindowedControls());
}

std::vector<FormWindow::Placed> FormWindow::WindowedControls() const {
  std::vector<Placed> windowed;
  ForEachPlaced(*form_, [&](const PlacedControl& placed) {
    if (IsWidgetKind(placed.Item->Kind())) windowed.push_back({placed.Item, placed.Rect, placed.Visible});
  });
  return windowed;
}

void FormWindow::MakeWaitingWidgets() {
  widgetsAtOnce_ = true;
  if (!widgetsWaiting_ || !form_) return;
  if (syncing_) {
    // The sync under way may be past its widgets: they are made next.
    QTimer::singleShot(0, this, &FormWindow::MakeWaitingWidgets);
    return;
  }
  widgetsWaiting_ = false;
  syncing_ = true;
  Applying applying(*this);
  SyncWidgets(WindowedControls());
  syncing_ = false;
  // Activated before its widgets came, the window has the focus nowhere:
  // it goes where activation would have put it, to the first widget that
  // takes it.
  if (isActiveWindow() && !QApplication::focusWidget()) QWidget::focusNextPrevChild(true);
}

void FormWindow::IndexShown() {
  shownAt_.clear();
  for (std::size_t k = 0; k < shown_.Items.size(); ++k) shownAt_[shown_.Items[k].Item] = k;
}

bool FormWindow::SyncChanged(const std::vector<Control*>& changed) {
  // A picture box takes the controls inside it along.
  std::vector<Control*> controls;
  std::unordered_set<const Control*> taken;
  std::vector<Control*> pending(changed.rbegin(), changed.rend());
  while (!pending.empty()) {
    Control* control = pending.back();
    pending.pop_back();
    if (!taken.insert(control).second) continue;
    controls.push_back(control);
    if (control->Kind() == ControlKind::PictureBox) {
      const auto& inside = static_cast<PictureBox&>(*control).Children();
      pending.insert(pending.end(), inside.rbegin(), inside.rend());
    }
  }
  // A widget that comes or goes changes the widgets' order: the whole form.
  for (Control* control : controls) {
    if (!IsWidgetKind(control->Kind())) continue;
    const auto it = widgets_.find(control);
    if (it == widgets_.end() || it->second.Kind != control->Kind()) return false;
    const std::optional<PlacedControl> placed = PlaceOf(*control);
    const bool show = placed && !placed->Visible.isEmpty();
    if (it->second.Widget->Widget().isHidden() == show) return false;
  }

  std::vector<QRect> repaint;
  for (Control* control : controls) {
    if (control->Kind() == ControlKind::Label) ApplyAutoSize(static_cast<Label&>(*control));
    const std::optional<PlacedControl> placed = PlaceOf(*control);
    if (IsWidgetKind(control->Kind())) {
      // One out of view is hidden already.
      if (placed) PlaceWidget({control, placed->Rect, placed->Visible}, widgets_.at(control));
      continue;
    }
    const std::optional<SnapshotItem> now = placed ? SnapshotOf(*placed) : std::nullopt;
    const auto at = shownAt_.find(control);
    if (at == shownAt_.end()) {
      if (!now) continue;
      repaint.push_back(now->Visible);
      shownAt_[control] = shown_.Items.size();
      shown_.Items.push_back(*now);
      continue;
    }
    SnapshotItem& was = shown_.Items[at->second];
    if (!now) {
      // Gone from view: the last item takes its place.
      repaint.push_back(was.Visible);
      const std::size_t k = at->second;
      shownAt_.erase(at);
      if (k + 1 != shown_.Items.size()) {
        shown_.Items[k] = shown_.Items.back();
        shownAt_[shown_.Items[k].Item] = k;
      }
      shown_.Items.pop_back();
      continue;
    }
    if (was.Visible != now->Visible || was.State != now->State) {
      repaint.push_back(was.Visible);
      repaint.push_back(now->Visible);
      was = *now;
    }
  }
  std::erase_if(repaint, [](const QRect& rect) { return rect.isEmpty(); });
  if (!repaint.empty()) update(RepaintRegion(repaint));
  return true;
}

void FormWindow::SyncWindow() {
  const QString title = QString::fromStdString(form_->Caption);
  if (windowTitle() != title) setWindowTitle(title);
  if (form_->Icon != appliedIcon_) {
    setWindowIcon(form_->Icon ? QIcon(QPixmap::fromImage(PictureImage(form_->Icon))) : QIcon());
    appliedIcon_ = form_->Icon;
  }
  const QRect target(
      QPoint(RoundToPixel(form_->Left / kTwipsPerPixel), RoundToPixel(form_->Top / kTwipsPerPixel)),
      FormPixelSize(*form_));
  if (form_->WindowState == kWindowNormal && target != appliedGeometry_) {
    if (form_->BorderStyle == kBorderFixedSingle) setFixedSize(target.size());
    if (form_->StartUpPosition == kStartUpWindowsDefault) {
      // The window system chose the place; only the size is the form's.
      resize(target.size());
    } else {
      setGeometry(target);
    }
    appliedGeometry_ = target;
  }
  const int alpha = std::clamp(form_->Alpha.Get(), 0, 255);
  if (alpha != appliedAlpha_) {
    setWindowOpacity(alpha / 255.0);
    appliedAlpha_ = alpha;
  }
  if (!hasRegion_ || form_->Region != appliedRegion_) {
    if (form_->Region) {
      setMask(ToQRegion(*form_->Region));
    } else if (hasRegion_) {
      clearMask();
    }
    appliedRegion_ = form_->Region;
    hasRegion_ = true;
  }
}

void FormWindow::SyncWidgets(const std::vector<Placed>& windowed) {
  std::vector<QWidget*> order;
  std::unordered_set<const Control*> seen;
  for (const Placed& placed : windowed) {
    WidgetEntry& entry = widgets_[placed.Item];
    // A control made where a gone one of another kind was.
    if (entry.Widget && entry.Kind != placed.Item->Kind()) entry.Widget.reset();
    if (!entry.Widget && !widgetsAtOnce_ && DrawnAlikeBeforeMade(placed.Item->Kind())) {
      widgets_.erase(placed.Item);
      widgetsWaiting_ = true;
      continue;
    }
    if (!entry.Widget) {
      entry.Kind = placed.Item->Kind();
      entry.Widget = MakeControlWidget(*placed.Item, *this, *this);
      if (!entry.Widget) {
        widgets_.erase(placed.Item);
        continue;
      }
      QWidget& made = entry.Widget->Widget();
      made.installEventFilter(this);
      for (QWidget* inner : made.findChildren<QWidget*>()) inner->installEventFilter(this);
    }
    PlaceWidget(placed, entry);
    order.push_back(&entry.Widget->Widget());
    seen.insert(placed.Item);
  }
  for (auto it = widgets_.begin(); it != widgets_.end();) {
    if (seen.count(it->first) != 0) {
      ++it;
    } else if (Holds(it->first)) {
      it->second.Widget->Widget().hide();
      ++it;
    } else {
      it = widgets_.erase(it);
    }
  }
  if (order != widgetOrder_) {
    for (QWidget* widget : order) widget->raise();
    widgetOrder_ = std::move(order);
  }
}

void FormWindow::PlaceWidget(const Placed& placed, WidgetEntry& entry) {
  QWidget& widget = entry.Widget->Widget();
  if (widget.geometry() != placed.Rect) widget.setGeometry(placed.Rect);
  // A container cuts off what lies outside it.
  if (placed.Visible != placed.Rect) {
    widget.setMask(QRegion(placed.Visible.translated(-placed.Rect.topLeft())));
  } else if (!widget.mask().isEmpty()) {
    widget.clearMask();
  }
  entry.Widget->Pull();
  const QCursor cursor = CursorFor(placed.Item);
  if (widget.cursor() != cursor) widget.setCursor(cursor);
  const bool show = !placed.Visible.isEmpty();
  if (widget.isHidden() == show) widget.setVisible(show);
}

void FormWindow::ShowForm() {
  if (!form_) return;
  Sync();
  Applying applying(*this);
  setWindowFlag(Qt::WindowStaysOnTopHint, form_->TopMost);
  switch (form_->WindowState) {
    case kWindowMinimized:
      showMinimized();
      break;
    case kWindowMaximized:
      showMaximized();
      break;
    default:
      show();
      raise();
      activateWindow();
      break;
  }
}

void FormWindow::HideForm() {
  capturing_ = false;
  held_ = 0;
  hide();
}

void FormWindow::ApplyWindowState() {
  if (!form_) return;
  {
    Applying applying(*this);
    ApplyState();
  }
  Sync();
}

void FormWindow::ApplyState() {
  const int state = form_->WindowState;
  if (isVisible()) {
    if (state == kWindowMinimized && !isMinimized()) {
      showMinimized();
    } else if (state == kWindowMaximized && !isMaximized()) {
      showMaximized();
    } else if (state == kWindowNormal && (isMinimized() || isMaximized())) {
      showNormal();
      // Placed again at the form's place by the next sync.
      appliedGeometry_ = QRect();
      synced_ = false;
    }
  } else {
    setWindowState(state == kWindowMinimized   ? Qt::WindowMinimized
                   : state == kWindowMaximized ? Qt::WindowMaximized
                                               : Qt::WindowNoState);
  }
}

void FormWindow::ApplyTopMost() {
  if (!form_) return;
  const bool wanted = form_->TopMost;
  if (wanted != windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
    const bool wasVisible = isVisible();
    Applying applying(*this);
    // Changing a flag takes the window off the screen; it comes back as it was.
    setWindowFlag(Qt::WindowStaysOnTopHint, wanted);
    if (wasVisible) {
      if (form_->WindowState == kWindowMinimized) {
        showMinimized();
      } else {
        show();
      }
    }
  }
  if (isVisible()) raise();
}

void FormWindow::FocusControl(Control* control) {
  MakeWaitingWidgets();
  if (QWidget* widget = WidgetOf(control)) {
    widget->setFocus(Qt::OtherFocusReason);
  } else {
    setFocus(Qt::OtherFocusReason);
  }
}

void FormWindow::BeginSystemMove() {
  // The window manager takes the mouse: the press ends with no release here.
  capturing_ = false;
  held_ = 0;
  if (QWindow* window = windowHandle()) window->startSystemMove();
}

void FormWindow::paintEvent(QPaintEvent* event) {
  if (!form_) return;
  {
    QPainter painter(this);
    PaintForm(painter, *form_, event->rect(), widgetsWaiting_);
  }
  if (!widgetsAtOnce_) {
    widgetsAtOnce_ = true;
    if (widgetsWaiting_) QTimer::singleShot(0, this, &FormWindow::MakeWaitingWidgets);
  }
}

void FormWindow::Press(Control* target, int button, int shift, QPointF pixel) {
  const QPointF at = EventPoint(*form_, target, pixel);
  if (target) {
    RaiseMouseDown(*target, button, shift, at.x(), at.y());
  } else {
    RaiseMouseDown(*form_, button, shift, at.x(), at.y());
  }
  InputDone();
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
  const int button = ClassicButton(event->button());
  if (!form_ || button == 0) return;
  held_ |= button;
  if (!capturing_) {
    capturing_ = true;
    captured_ = ControlAt(*form_, event->position().toPoint());
    clickDone_ = false;
    pressTime_ = event->timestamp();
    pressPoint_ = event->position().toPoint();
    if (button == kLeftButton && SecondClick(captured_)) {
      // The second press of a double click raises DblClick in place of
      // MouseDown; its release raises MouseUp and no Click.
      clickDone_ = true;
      lastClickValid_ = false;
      if (captured_) {
        RaiseDblClick(*captured_);
      } else {
        RaiseDblClick(*form_);
      }
      InputDone();
      return;
    }
  }
  Press(captured_, button, ClassicShift(event->modifiers()), event->position());
}

bool FormWindow::SecondClick(const Control* target) const {
  if (!lastClickValid_ || lastClick_ != target || (target && !Holds(target))) return false;
  const auto interval = static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
  return pressTime_ - lastClickTime_ <= interval && (pressPoint_ - lastClickPoint_).manhattanLength() <=
                                                        QGuiApplication::styleHints()->startDragDistance();
}

// Qt delivers the second press of a double click before this, and
// mousePressEvent has told the double click already.
void FormWindow::mouseDoubleClickEvent(QMouseEvent*) {}

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
  const int button = ClassicButton(event->button());
  if (!form_ || !capturing_ || button == 0) return;
  held_ &= ~button;
  const bool releasedAll = held_ == 0;
  Control* target = captured_;
  const bool secondOfDouble = clickDone_;
  if (releasedAll) {
    capturing_ = false;
    clickDone_ = false;
  }
  if (target && !Holds(target)) return;
  const QPointF at = EventPoint(*form_, target, event->position());
  const int shift = ClassicShift(event->modifiers());
  if (target) {
    RaiseMouseUp(*target, button, shift, at.x(), at.y());
  } else {
    RaiseMouseUp(*form_, button, shift, at.x(), at.y());
  }
  if (form_ && button == kLeftButton && !secondOfDouble && (!target || Holds(target))) {
    const QRect area = target ? WindowRect(*target) : rect();
    if (area.contains(event->position().toPoint())) {
      lastClick_ = target;
      lastClickValid_ = true;
      lastClickTime_ = pressTime_;
      lastClickPoint_ = pressPoint_;
      if (target) {
        RaiseClick(*target);
      } else {
        RaiseClick(*form_);
      }
    } else {
      lastClickValid_ = false;
    }
  }
  InputDone();
}

void FormWindow::mouseMoveEvent(QMouseEvent* event) {
  if (!form_) return;
  Control* target = capturing_ ? captured_ : ControlAt(*form_, event->position().toPoint());
  if (target && !Holds(target)) return;
  const QPointF at = EventPoint(*form_, target, event->position());
  const int buttons = ClassicButtons(event->buttons());
  const int shift = ClassicShift(event->modifiers());
  if (target) {
    RaiseMouseMove(*target, buttons, shift, at.x(), at.y());
  } else {
    RaiseMouseMove(*form_, buttons, shift, at.x(), at.y());
  }
  if (!form_) return;
  UpdateCursor(event->position());
  InputDone();
}

void FormWindow::UpdateCursor(QPointF pixel) {
  const QCursor wanted = CursorFor(ControlAt(*form_, pixel.toPoint()));
  if (cursor() != wanted) setCursor(wanted);
}

bool FormWindow::RouteKeyDown(const QKeyEvent& event) {
  if (const int code = ClassicKeyCode(event.key()); code != 0) {
    RaiseKeyDown(*form_, code, ClassicShift(event.modifiers()));
  }
  return !form_;
}

void FormWindow::RouteKeyUp(const QKeyEvent& event) {
  if (const int code = ClassicKeyCode(event.key()); code != 0) {
    RaiseKeyUp(*form_, code, ClassicShift(event.modifiers()));
  }
  InputDone();
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  if (!form_) return;
  if (RouteKeyDown(*event)) return;
  if (const int ascii = ClassicKeyAscii(*event); ascii != 0) RaiseKeyPress(*form_, ascii);
  InputDone();
}

void FormWindow::keyReleaseEvent(QKeyEvent* event) {
  if (form_) RouteKeyUp(*event);
}

bool FormWindow::focusNextPrevChild(bool) { return false; }

void FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || !form_ || applying_) return;
  // The window manager minimized or restored the window.
  const int state = isMinimized() ? kWindowMinimized : isMaximized() ? kWindowMaximized : kWindowNormal;
  if (form_->WindowState != state) form_->WindowState = state;
  if (state == kWindowNormal) {
    appliedGeometry_ = QRect();
    synced_ = false;
  }
  InputDone();
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (!form_ || applying_ || !isVisible() || isMinimized() || form_->WindowState != kWindowNormal) return;
  // The user dragged the window: the form's place follows.
  const QPoint at = geometry().topLeft();
  if (at == appliedGeometry_.topLeft()) return;
  form_->Left = at.x() * static_cast<double>(kTwipsPerPixel);
  form_->Top = at.y() * static_cast<double>(kTwipsPerPixel);
  appliedGeometry_.moveTopLeft(at);
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // Closing from the window manager unloads the form, which may refuse.
  event->ignore();
  if (form_ && form_->Owner()) {
    form_->Owner()->Unload(*form_);
    InputDone();
  }
}

bool FormWindow::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && form_) {
    auto* help = static_cast<QHelpEvent*>(event);
    const Control* control = ControlAt(*form_, help->pos());
    const QString tip = control ? QString::fromStdString(control->ToolTipText) : QString();
    if (tip.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), tip, this, WindowRect(*control));
    }
    return true;
  }
  return QWidget::event(event);
}

bool FormWindow::WidgetMouse(Control& control, QWidget& widget, QEvent& event) {
  auto& mouse = static_cast<QMouseEvent&>(event);
  const QPointF pixel = QPointF(widget.mapTo(this, mouse.position().toPoint()));
  const QPointF at = EventPoint(*form_, &control, pixel);
  const int shift = ClassicShift(mouse.modifiers());
  switch (event.type()) {
    case QEvent::MouseButtonPress:
      if (const int button = ClassicButton(mouse.button()); button != 0)
        RaiseMouseDown(control, button, shift, at.x(), at.y());
      break;
    case QEvent::MouseButtonRelease:
      if (const int button = ClassicButton(mouse.button()); button != 0) {
        RaiseMouseUp(control, button, shift, at.x(), at.y());
        // A list box raises Click for the selection it makes instead.
        if (form_ && Holds(&control) && button == kLeftButton && control.Kind() == ControlKind::TextBox &&
            widget.rect().contains(mouse.position().toPoint()))
          RaiseClick(control);
      }
      break;
    case QEvent::MouseButtonDblClick:
      if (mouse.button() == Qt::LeftButton) RaiseDblClick(control);
      break;
    case QEvent::MouseMove:
      RaiseMouseMove(control, ClassicButtons(mouse.buttons()), shift, at.x(), at.y());
      break;
    default:
      return false;
  }
  InputDone();
  return !form_;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (!form_) return false;
  Control* control = ControlOfWidget(watched);
  if (!control || !Holds(control)) return false;
  switch (event->type()) {
    case QEvent::FocusIn:
      if (applying_) return false;
      if (form_->ActiveControl() != control) control->SetFocus();
      InputDone();
      return false;
    case QEvent::KeyPress: {
      auto& key = static_cast<QKeyEvent&>(*event);
      // The keys go where the forms' focus is; a widget that took Qt's focus
      // on its own (while the window was being brought in step) takes it.
      if (form_->ActiveControl() != control) control->SetFocus();
      if (RouteKeyDown(key)) return true;
      const int ascii = ClassicKeyAscii(key);
      if (ascii == 0) {
        InputDone();
        return false;
      }
      const int typed = RaiseKeyPress(*form_, ascii);
      InputDone();
      if (!form_ || typed == 0) return true;
      if (typed != ascii) {
        // The handler changed the character: the widget types that one.
        QKeyEvent changed(key.type(), 0, key.modifiers(), QString(QChar(typed)));
        watched->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, &changed);
        watched->installEventFilter(this);
        return true;
      }
      return false;
    }
    case QEvent::KeyRelease:
      RouteKeyUp(static_cast<QKeyEvent&>(*event));
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      if (!watched->isWidgetType()) return false;
      return WidgetMouse(*control, *static_cast<QWidget*>(watched), *event);
    default:
      return false;
  }
}

}  // namespace kelmar
