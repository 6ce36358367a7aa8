/*
 * Backs list boxes, text boxes, buttons and web panels with real Qt widgets, created by
 * MakeControlWidget according to the control's kind. Pull carries state from control to widget,
 * mostly writing only what differs. In the other direction, signal handlers check that the owner
 * still holds the control, store the user's change, raise the control's event where there is one
 * and then call InputDone. In list and text boxes a flag set during Pull keeps the widget's own
 * signals from being mistaken for user input.
 */
#include "host/control_widgets.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <string>
#include <vector>

#include "host/font_map.h"
#include "host/qt_colour.h"
#include "host/web_panel.h"
#include "platform/forms/command_button.h"
#include "platform/forms/list_box.h"
#include "platform/forms/raise.h"
#include "platform/forms/text_box.h"
#include "platform/forms/web_browser.h"

namespace kelmar {

namespace {

// Later, not now: the widget may be inside one of its own signals, whose
// handler removed the control.
void Dispose(QWidget* widget) {
  // Hidden at once, because the deletion waits for the event loop and the widget would otherwise
  // stay visible until then.
  widget->hide();
  widget->deleteLater();
}

// Font, colours, tool tip and whether the widget takes input.
void PullCommon(QWidget& widget, const Control& control) {
  // Each property is compared before it is set, so a pull that changes nothing causes no needless
  // restyling or repainting.
  const QFont& font = CachedControlFont(control.FontName, control.FontSize, control.FontBold);
  if (widget.font() != font) widget.setFont(font);
  QPalette palette = widget.palette();
  const QColor back = ToQColor(control.BackColor);
  const QColor fore = ToQColor(control.ForeColor);
  // Window always gets the same colour as Base, so comparing Base and Text is enough to notice a
  // change.
  if (palette.color(QPalette::Base) != back || palette.color(QPalette::Text) != fore) {
    palette.setColor(QPalette::Base, back);
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::Text, fore);
    widget.setPalette(palette);
  }
  const QString tip = QString::fromStdString(control.ToolTipText);
  if (widget.toolTip() != tip) widget.setToolTip(tip);
  const bool enabled = control.Reachable();
  if (widget.isEnabled() != enabled) widget.setEnabled(enabled);
}

// Mirrors a list box in a QListWidget. Selection and scroll position travel both ways; the lines
// travel only from the control to the widget.
class ListBoxWidget final : public ControlWidget {
 public:
  ListBoxWidget(ListBox& list, QWidget& parent, ControlWidgetOwner& owner)
      : list_(list), owner_(owner), widget_(new QListWidget(&parent)) {
    // Scrolling by item makes the scroll bar's value a row number, which is what lets it be
    // exchanged directly with TopIndex.
    widget_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    widget_->setSelectionMode(QAbstractItemView::SingleSelection);
    widget_->setFrameShape(QFrame::NoFrame);
    // A classic list box scrolls only up and down, and its lines sit tight.
    widget_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widget_->setTextElideMode(Qt::ElideNone);
    widget_->setStyleSheet(QStringLiteral("QListWidget::item { padding: 0px; margin: 0px; }"));
    // ListIndex is stored before Click is raised, so the handler already sees the new row.
    QObject::connect(widget_, &QListWidget::currentRowChanged, widget_, [this](int row) {
      if (pulling_ || !owner_.Holds(&list_)) return;
      // A selection the user makes raises Click, as the classic list did.
      list_.ListIndex = row;
      RaiseClick(list_);
      owner_.InputDone();
    });
    // Scrolling only records the top row; it raises no event and does not call InputDone.
    QObject::connect(widget_->verticalScrollBar(), &QScrollBar::valueChanged, widget_, [this](int top) {
      if (pulling_ || !owner_.Holds(&list_)) return;
      list_.TopIndex = top;
    });
  }
  ~ListBoxWidget() override { Dispose(widget_); }

  QWidget& Widget() override { return *widget_; }

  void Pull() override {
    // Clearing the list and setting the row or the bar emit the same signals as the user's
    // actions; without the flag a pull would raise Click.
    pulling_ = true;
    PullCommon(*widget_, list_);
    // Refilling loses the widget's current row and scroll position, so it happens only when the
    // lines differ, and both are restored afterwards.
    if (items_ != list_.Items()) {
      items_ = list_.Items();
      widget_->clear();
      for (const std::string& item : items_) widget_->addItem(QString::fromStdString(item));
    }
    // An index outside the list counts as no selection: ListIndex 5 with three lines becomes -1.
    const int index = list_.ListIndex >= 0 && list_.ListIndex < list_.ListCount() ? list_.ListIndex : -1;
    if (widget_->currentRow() != index) widget_->setCurrentRow(index);
    if (index < 0) widget_->clearSelection();
    QScrollBar& bar = *widget_->verticalScrollBar();
    // The bar limits values to its own range, so it can rest below TopIndex; it is then set again
    // at each pull, and the flag keeps the limited value from being written back.
    if (list_.TopIndex != shownTop_ || bar.value() != list_.TopIndex) {
      bar.setValue(list_.TopIndex);
      shownTop_ = list_.TopIndex;
    }
    pulling_ = false;
  }

 private:
  ListBox& list_;
  ControlWidgetOwner& owner_;
  // Also a child of the parent widget, so this object must be destroyed before the parent deletes
  // its children, as Dispose still uses the pointer.
  QListWidget* widget_;
  // The lines last put into the widget, kept to notice when the control's list changes.
  std::vector<std::string> items_;
  // Starts at -1, so the first pull of a TopIndex of 0 or more sets the bar.
  int shownTop_ = -1;
  bool pulling_ = false;
};

// Mirrors a text box in a QLineEdit, exchanging text, caret and selection. While text is selected,
// SelStart is the start of the selection and not the caret.
class TextBoxWidget final : public ControlWidget {
 public:
  TextBoxWidget(TextBox& box, QWidget& parent, ControlWidgetOwner& owner)
      : box_(box), owner_(owner), widget_(new QLineEdit(&parent)) {
    // The program's text boxes lie on fields painted under them.
    widget_->setFrame(false);
    // textEdited reports only the user's edits, not setText. Text and caret are stored before
    // Change is raised, so its handler reads the new state.
    QObject::connect(widget_, &QLineEdit::textEdited, widget_, [this](const QString& text) {
      if (pulling_ || !owner_.Holds(&box_)) return;
      box_.Text = text.toStdString();
      box_.SelStart = widget_->cursorPosition();
      box_.SelLength = 0;
      RaiseChange(box_);
      owner_.InputDone();
    });
    QObject::connect(widget_, &QLineEdit::cursorPositionChanged, widget_, [this](int, int position) {
      if (pulling_ || !owner_.Holds(&box_)) return;
      // Selecting characters 2 to 5 leaves the caret at 5, but stores SelStart 2 and SelLength 3.
      box_.SelStart = widget_->hasSelectedText() ? widget_->selectionStart() : position;
      box_.SelLength = static_cast<int>(widget_->selectedText().size());
    });
    QObject::connect(widget_, &QLineEdit::selectionChanged, widget_, [this] {
      // Without selected text selectionStart() is -1, which must not reach SelStart.
      if (pulling_ || !owner_.Holds(&box_) || !widget_->hasSelectedText()) return;
      box_.SelStart = widget_->selectionStart();
      box_.SelLength = static_cast<int>(widget_->selectedText().size());
    });
  }
  ~TextBoxWidget() override { Dispose(widget_); }

  QWidget& Widget() override { return *widget_; }

  void Pull() override {
    pulling_ = true;
    PullCommon(*widget_, box_);
    const QString text = QString::fromStdString(box_.Text);
    // setText moves the caret to the end and drops the undo history, so it must not run for text
    // the user has just typed.
    if (widget_->text() != text) widget_->setText(text);
    // A MaxLength of 0 or less means no limit of its own; 32767 is the default of QLineEdit.
    const int maxLength = box_.MaxLength > 0 ? box_.MaxLength : 32767;
    if (widget_->maxLength() != maxLength) widget_->setMaxLength(maxLength);
    if (widget_->isReadOnly() != box_.Locked) widget_->setReadOnly(box_.Locked);
    const Qt::Alignment align = box_.Alignment == kAlignRight    ? Qt::AlignRight
                                : box_.Alignment == kAlignCenter ? Qt::AlignHCenter
                                                                 : Qt::AlignLeft;
    if (widget_->alignment() != (align | Qt::AlignVCenter)) widget_->setAlignment(align | Qt::AlignVCenter);
    const int start = box_.CaretPosition();
    // Cuts the selection at the end of the text: with 5 characters, start 3 and SelLength 10, the
    // length is 2. std::clamp needs an upper bound of at least 0, so start must lie within the
    // text.
    const int length = std::clamp(box_.SelLength.Get(), 0, static_cast<int>(text.size()) - start);
    const int shownStart = widget_->hasSelectedText() ? widget_->selectionStart() : widget_->cursorPosition();
    const int shownLength = static_cast<int>(widget_->selectedText().size());
    // Done after the text and maximum length, since setting either can move the caret or drop the
    // selection.
    if (shownStart != start || shownLength != length) {
      if (length > 0) {
        widget_->setSelection(start, length);
      } else {
        // Setting the caret also removes a selection the control no longer has.
        widget_->setCursorPosition(start);
      }
    }
    pulling_ = false;
  }

 private:
  TextBox& box_;
  ControlWidgetOwner& owner_;
  QLineEdit* widget_;
  bool pulling_ = false;
};

// Needs no pulling flag, because setting the font, caption or tool tip does not emit clicked. The
// control's colours are not carried over.
class CommandButtonWidget final : public ControlWidget {
 public:
  CommandButtonWidget(CommandButton& button, QWidget& parent, ControlWidgetOwner& owner)
      : button_(button), owner_(owner), widget_(new QPushButton(&parent)) {
    QObject::connect(widget_, &QPushButton::clicked, widget_, [this] {
      if (!owner_.Holds(&button_)) return;
      RaiseClick(button_);
      owner_.InputDone();
    });
  }
  ~CommandButtonWidget() override { Dispose(widget_); }

  QWidget& Widget() override { return *widget_; }

  void Pull() override {
    const QFont& font = CachedControlFont(button_.FontName, button_.FontSize, button_.FontBold);
    if (widget_->font() != font) widget_->setFont(font);
    const QString caption = QString::fromStdString(button_.Caption);
    if (widget_->text() != caption) widget_->setText(caption);
    const QString tip = QString::fromStdString(button_.ToolTipText);
    if (widget_->toolTip() != tip) widget_->setToolTip(tip);
    const bool enabled = button_.Reachable();
    if (widget_->isEnabled() != enabled) widget_->setEnabled(enabled);
  }

 private:
  CommandButton& button_;
  ControlWidgetOwner& owner_;
  QPushButton* widget_;
};

// A web panel: blank until its first page, which brings the page view.
class WebPanelWidget final : public ControlWidget {
 public:
  // Takes no owner, since it connects no signals and writes nothing back to the control.
  WebPanelWidget(WebBrowser& browser, QWidget& parent) : browser_(browser), widget_(new QWidget(&parent)) {
    // A plain QWidget fills its background from the palette only when told to, and the white below
    // depends on that.
    widget_->setAutoFillBackground(true);
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget_->setPalette(palette);
  }
  ~WebPanelWidget() override { Dispose(widget_); }

  QWidget& Widget() override { return *widget_; }
  void Pull() override {
    const bool enabled = browser_.Reachable();
    if (widget_->isEnabled() != enabled) widget_->setEnabled(enabled);
    SyncWebPageMenu(*widget_, browser_);
  }

 private:
  WebBrowser& browser_;
  QWidget* widget_;
};

}  // namespace

std::unique_ptr<ControlWidget> MakeControlWidget(Control& control, QWidget& parent,
                                                 ControlWidgetOwner& owner) {
  // The casts are unchecked and rely on Kind() matching the control's actual class.
  switch (control.Kind()) {
    case ControlKind::ListBox:
      return std::make_unique<ListBoxWidget>(static_cast<ListBox&>(control), parent, owner);
    case ControlKind::TextBox:
      return std::make_unique<TextBoxWidget>(static_cast<TextBox&>(control), parent, owner);
    case ControlKind::CommandButton:
      return std::make_unique<CommandButtonWidget>(static_cast<CommandButton&>(control), parent, owner);
    case ControlKind::WebBrowser:
      return std::make_unique<WebPanelWidget>(static_cast<WebBrowser&>(control), parent);
    default:
      return nullptr;
  }
}

}  // namespace kelmar
