// The forms as real windows: input through Qt's event path reaches the
// forms' events, and the windows follow the forms' fields.
#include "host/qt_forms_host.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QPaintEvent>
#include <QRegion>
#include <QToolTip>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/qt_event_loop.h"
#include "picture_helpers.h"
#include "platform/forms/forms.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"
#include "view/setup_form.h"
#include "wait_until.h"

namespace kelmar {
namespace {

using Events = std::vector<std::string>;

// Gives texts such as "Down 1 0 5,7": button, shift state, then the position cut to whole numbers.
std::string Mouse(const char* what, int button, int shift, double x, double y) {
  return std::string(what) + " " + std::to_string(button) + " " + std::to_string(shift) + " " +
         std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y));
}

// Makes the control write its events to the list under the given name. The handlers keep a
// reference to the list, which must live as long as they can be called. Key handlers get the code
// by reference and could change it; these leave it alone.
void Record(Control& control, const std::string& name, Events& events) {
  control.Click = [&events, name] { events.push_back(name + " Click"); };
  control.DblClick = [&events, name] { events.push_back(name + " DblClick"); };
  control.MouseDown = [&events, name](int b, int s, double x, double y) {
    events.push_back(name + " " + Mouse("Down", b, s, x, y));
  };
  control.MouseUp = [&events, name](int b, int s, double x, double y) {
    events.push_back(name + " " + Mouse("Up", b, s, x, y));
  };
  control.KeyDown = [&events, name](int& code, int shift) {
    events.push_back(name + " KeyDown " + std::to_string(code) + " " + std::to_string(shift));
  };
  control.KeyPress = [&events, name](int& ascii) {
    events.push_back(name + " KeyPress " + std::to_string(ascii));
  };
}

// A table form: in twips at (100, 50) pixels on the screen, 400 x 300; the
// table box measures in pixels from (20, 10).
struct TableForm : Form {
  // The order of the members matters: the table is made in the form and the other controls in the
  // table, so the table must exist before them.
  PictureBox table{*this};
  Image card{table};
  Label seat{table};
  TextBox chat{table};
  ListBox log{table};
  Events events;

  TableForm() {
    Caption = "Table";
    // The form and the table box are placed in twips, hence the factor on each of these values.
    Left = 100 * kTwipsPerPixel;
    Top = 50 * kTwipsPerPixel;
    Width = 400 * kTwipsPerPixel;
    Height = 300 * kTwipsPerPixel;
    // Sets the unit for what is inside the table, so the controls below are placed in plain
    // pixels. The table's own place is still in the form's twips.
    table.ScaleMode = kScalePixels;
    table.BorderStyle = 0;
    table.Left = 20 * kTwipsPerPixel;
    table.Top = 10 * kTwipsPerPixel;
    table.Width = 360 * kTwipsPerPixel;
    table.Height = 280 * kTwipsPerPixel;
    // No size is set for the card; it takes the picture's 40 x 60. In the window it covers 40 x 60
    // pixels from (70, 50), which the positions in the tests rely on.
    card.Picture = SolidPicture(40, 60, 0xFFFF0000);
    card.Left = 50;
    card.Top = 40;
    card.MousePointer = kPointerCustom;
    card.ToolTipText = "红桃";
    seat.BackStyle = kBackTransparent;
    seat.Left = 150;
    seat.Top = 40;
    seat.Width = 60;
    seat.Height = 20;
    chat.Left = 10;
    chat.Top = 200;
    chat.Width = 200;
    chat.Height = 20;
    log.Left = 220;
    log.Top = 150;
    log.Width = 120;
    log.Height = 100;
    Record(table, "table", events);
    Record(card, "card", events);
    Record(seat, "seat", events);
    Record(chat, "chat", events);
    chat.Change = [this] { events.push_back("chat Change " + chat.Text); };
    // The form sees keys meant for its controls only while KeyPreview is on, so tests that leave
    // it off get no "form" key entries.
    KeyDown = [this](int& code, int shift) {
      events.push_back("form KeyDown " + std::to_string(code) + " " + std::to_string(shift));
    };
    KeyPress = [this](int& ascii) { events.push_back("form KeyPress " + std::to_string(ascii)); };
    Click = [this] { events.push_back("form Click"); };
    Resize = [this] { events.push_back("form Resize " + std::to_string(WindowState)); };
  }
};

class QtFormsHostTest : public ::testing::Test {
 protected:
  // Sync makes the window at once. Without it the tests would first have to run the loop until it
  // is idle.
  TableForm& ShowTable() {
    TableForm& form = forms_.Get<TableForm>();
    form.Show();
    host_.Sync();
    return form;
  }
  QWidget& Window(const Form& form) {
    QWidget* window = host_.WindowOf(form);
    EXPECT_NE(window, nullptr);
    return *window;
  }
  // On the screen, with the widgets made after its first paint painted too.
  QWidget& Painted(const TableForm& form) {
    QWidget& window = Window(form);
    EXPECT_TRUE(WaitUntil(loop_, [&] {
      return window.windowHandle()->isExposed() && !window.findChildren<QLineEdit*>().isEmpty();
    }));
    loop_.DoEvents();
    return window;
  }
  // Through the window's QWindow, as the window system's input arrives, so
  // that Qt picks the widget under the pointer.
  void SendMouse(const Form& form, QEvent::Type type, QPoint at, Qt::MouseButton button,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget& window = Window(form);
    // Qt's set of held buttons includes the one just pressed but no longer the one just released.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(at), QPointF(window.mapToGlobal(at)), button, held, modifiers);
    // Events 10 ms apart, as a quick hand gives them.
    clock_ += 10;
    event.setTimestamp(clock_);
    QCoreApplication::sendEvent(window.windowHandle(), &event);
  }
  // A click well apart from any other, never half of a double click.
  void Click(const Form& form, QPoint at, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Five seconds is well beyond a double click interval. The first click of a test has its press
    // at 5010 and its release at 5020.
    clock_ += 5000;
    SendMouse(form, QEvent::MouseButtonPress, at, button, modifiers);
    SendMouse(form, QEvent::MouseButtonRelease, at, button, modifiers);
  }
  // sendEvent delivers before it returns, so the recorded events can be checked straight after
  // this call. The key goes to the given object, wherever the focus is.
  static void SendKey(QObject& target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                      const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(&target, &release);
  }

  // The time stamp of the last mouse event in milliseconds. It only grows, and all mouse events of
  // a test share it, so the gap between two of them is known exactly.
  quint64 clock_ = 0;
  QtEventLoop loop_;
  QtFormsHost host_;
  // Declared last and so destroyed first: the forms go while the loop and the host they were given
  // still exist.
  Forms forms_{loop_, &host_};
};

TEST_F(QtFormsHostTest, ShownFormIsAFramelessWindowAtItsTwipsPlace) {
  TableForm& form = ShowTable();
  QWidget& window = Window(form);
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(window.geometry(), QRect(100, 50, 400, 300));
  EXPECT_EQ(window.windowTitle(), QString("Table"));

  // Half a pixel too much: the window has to land on the whole pixel 210.
  form.Left = 210.5 * kTwipsPerPixel;
  form.Alpha = 200;
  form.TopMost = true;
  host_.Sync();
  EXPECT_EQ(window.geometry(), QRect(210, 50, 400, 300));
  // 200 of 255 is about 0.784. The tolerance is wider than one step of 1/255, about 0.004, in case
  // the opacity is stored in such steps.
  EXPECT_NEAR(window.windowOpacity(), 200 / 255.0, 0.01);
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // Qt hides a window when its flags are changed, so the host has to show it again after setting
  // the stay-on-top flag.
  EXPECT_TRUE(window.isVisible());

  form.Hide();
  // Hide takes effect at once; no Sync stands between the call and the check.
  EXPECT_FALSE(window.isVisible());
}

TEST_F(QtFormsHostTest, FramedFormKeepsItsSizeAndItsButtonRaisesClick) {
  int clicks = 0;
  // The function passed to Get connects the button before the form is shown.
  Form1& form = forms_.Get<Form1>([&clicks](Form1& f) { f.cmdReg.Click = [&clicks] { ++clicks; }; });
  form.Show();
  host_.Sync();
  QWidget& window = Window(form);
  EXPECT_FALSE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(window.size(), QSize(302, 83));
  // Equal limits are what keeps the user from resizing a window that has a frame.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_EQ(window.windowTitle(), QString("Register"));
  auto* button = qobject_cast<QPushButton*>(host_.WidgetOf(form.cmdReg));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QString("导入注册表"));
  EXPECT_EQ(button->geometry(), QRect(72, 48, 153, 25));
  button->click();
  EXPECT_EQ(clicks, 1);
  form.cmdReg.Enabled = false;
  host_.Sync();
  EXPECT_FALSE(button->isEnabled());
}

TEST_F(QtFormsHostTest, ClickOnAnImageRaisesItsEventsInTheTablesPixels) {
  TableForm& form = ShowTable();
  // The card lies at (20 + 50, 10 + 40) in the window.
  Click(form, QPoint(70 + 5, 50 + 7), Qt::LeftButton, Qt::ShiftModifier);
  // The position is the card's own, 5,7, with the offsets of table and card taken off. The second
  // number is the shift state, where Shift counts 1.
  EXPECT_EQ(form.events, (Events{"card Down 1 1 5,7", "card Up 1 1 5,7", "card Click"}));
}

TEST_F(QtFormsHostTest, RightButtonRaisesMouseDownAndUpButNoClick) {
  TableForm& form = ShowTable();
  // The right button counts 2, and Ctrl as 2 with Alt as 4 gives the shift state 6.
  Click(form, QPoint(71, 51), Qt::RightButton, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(form.events, (Events{"card Down 2 6 1,1", "card Up 2 6 1,1"}));
}

TEST_F(QtFormsHostTest, PressesOnLabelsBoxesAndTheFormGoToTheTopmostThere) {
  TableForm& form = ShowTable();
  // A transparent label takes the click as a classic label does.
  Click(form, QPoint(20 + 160, 10 + 45));
  // The table box in its own pixels, the form's own surface in twips.
  Click(form, QPoint(20 + 300, 10 + 20));
  // The table starts at (20, 10), so this point lies on the bare form. Only the form's Click is
  // recorded here, so its entry has no Down and Up.
  Click(form, QPoint(5, 5));
  // The label starts at (170, 50) in the window, so the click at (180, 55) is 10,5 in it; the one
  // at (320, 30) is 300,20 in the table.
  EXPECT_EQ(form.events,
            (Events{"seat Down 1 0 10,5", "seat Up 1 0 10,5", "seat Click", "table Down 1 0 300,20",
                    "table Up 1 0 300,20", "table Click", "form Click"}));
}

TEST_F(QtFormsHostTest, HiddenOrDisabledImageLetsTheClickThroughToTheBoxBelow) {
  TableForm& form = ShowTable();
  form.card.Enabled = false;
  Click(form, QPoint(75, 55));
  form.card.Enabled = true;
  form.card.Visible = false;
  Click(form, QPoint(75, 55));
  // The table sees the point in its own pixels: 75 - 20 = 55 and 55 - 10 = 45. A disabled and a
  // hidden image are passed over in the same way.
  EXPECT_EQ(form.events, (Events{"table Down 1 0 55,45", "table Up 1 0 55,45", "table Click",
                                 "table Down 1 0 55,45", "table Up 1 0 55,45", "table Click"}));
}

TEST_F(QtFormsHostTest, ReleaseOutsideThePressedControlGoesToItWithoutClick) {
  TableForm& form = ShowTable();
  SendMouse(form, QEvent::MouseButtonPress, QPoint(75, 55), Qt::LeftButton);
  SendMouse(form, QEvent::MouseButtonRelease, QPoint(20 + 160, 10 + 45), Qt::LeftButton);
  // The release goes to the card although the pointer is over the label, and it is measured from
  // the card: 180 - 70 = 110, outside its width of 40. Since it is outside, there is no Click.
  EXPECT_EQ(form.events, (Events{"card Down 1 0 5,5", "card Up 1 0 110,5"}));
}

TEST_F(QtFormsHostTest, DoubleClickRaisesDblClickInPlaceOfTheSecondMouseDown) {
  TableForm& form = ShowTable();
  const QPoint at(75, 55);
  // Qt's order: the second press, then the double click, then the release.
  SendMouse(form, QEvent::MouseButtonPress, at, Qt::LeftButton);
  SendMouse(form, QEvent::MouseButtonRelease, at, Qt::LeftButton);
  SendMouse(form, QEvent::MouseButtonPress, at + QPoint(1, 0), Qt::LeftButton);
  SendMouse(form, QEvent::MouseButtonDblClick, at + QPoint(1, 0), Qt::LeftButton);
  SendMouse(form, QEvent::MouseButtonRelease, at + QPoint(1, 0), Qt::LeftButton);
  // The second press adds no Down of its own, and the release after a double click gives Up but no
  // second Click.
  EXPECT_EQ(form.events, (Events{"card Down 1 0 5,5", "card Up 1 0 5,5", "card Click", "card DblClick",
                                 "card Up 1 0 6,5"}));
}

TEST_F(QtFormsHostTest, QuickSecondClickOnAnotherControlIsAClickOfItsOwn) {
  TableForm& form = ShowTable();
  SendMouse(form, QEvent::MouseButtonPress, QPoint(75, 55), Qt::LeftButton);
  SendMouse(form, QEvent::MouseButtonRelease, QPoint(75, 55), Qt::LeftButton);
  SendMouse(form, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
  SendMouse(form, QEvent::MouseButtonDblClick, QPoint(5, 5), Qt::LeftButton);
  SendMouse(form, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton);
  // Qt reports a double click by time alone here, but the first press hit the card. The form
  // therefore gets one ordinary Click and the card no DblClick.
  EXPECT_EQ(form.events, (Events{"card Down 1 0 5,5", "card Up 1 0 5,5", "card Click", "form Click"}));
}

TEST_F(QtFormsHostTest, CustomPointerWithoutIconShowsTheHand) {
  TableForm& form = ShowTable();
  SendMouse(form, QEvent::MouseMove, QPoint(75, 55), Qt::NoButton);
  // The card asks for a custom pointer and has no icon set, so the hand stands in. Over the bare
  // form the arrow must come back.
  EXPECT_EQ(Window(form).cursor().shape(), Qt::PointingHandCursor);
  SendMouse(form, QEvent::MouseMove, QPoint(5, 5), Qt::NoButton);
  EXPECT_EQ(Window(form).cursor().shape(), Qt::ArrowCursor);
}

TEST_F(QtFormsHostTest, ToolTipIsTheTextOfTheControlUnderThePointer) {
  TableForm& form = ShowTable();
  QWidget& window = Window(form);
  QHelpEvent over(QEvent::ToolTip, QPoint(75, 55), window.mapToGlobal(QPoint(75, 55)));
  QCoreApplication::sendEvent(&window, &over);
  EXPECT_EQ(QToolTip::text(), QString::fromUtf8("红桃"));
  // Set without a Sync afterwards: the tip is looked up when Qt asks for it.
  form.seat.ToolTipText = "座位";
  QHelpEvent label(QEvent::ToolTip, QPoint(20 + 160, 10 + 45), window.mapToGlobal(QPoint(20 + 160, 10 + 45)));
  QCoreApplication::sendEvent(&window, &label);
  EXPECT_EQ(QToolTip::text(), QString::fromUtf8("座位"));
  // Where nothing has a tip, the event is left to Qt, which shows none.
  QHelpEvent away(QEvent::ToolTip, QPoint(5, 5), window.mapToGlobal(QPoint(5, 5)));
  QCoreApplication::sendEvent(&window, &away);
  EXPECT_FALSE(away.isAccepted());
}

TEST_F(QtFormsHostTest, KeysReachTheFocusedControlThroughTheFormsPreview) {
  TableForm& form = ShowTable();
  ASSERT_TRUE(form.table.SetFocus());
  // KeyDown carries a key code and KeyPress a character, so Alt+C gives 67, the capital letter's
  // code, and then 99 for the typed "c". Keys without text, such as F1, give no KeyPress. With the
  // preview on, the form gets each event just before the control does.
  const struct {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    const char* Text;
    bool Preview;
    Events Expected;
  } cases[] = {
      {Qt::Key_Escape, Qt::NoModifier, "\x1b", false, {"table KeyDown 27 0", "table KeyPress 27"}},
      {Qt::Key_F1, Qt::NoModifier, "", true, {"form KeyDown 112 0", "table KeyDown 112 0"}},
      {Qt::Key_F6, Qt::NoModifier, "", true, {"form KeyDown 117 0", "table KeyDown 117 0"}},
      // Qt counts the Alt key itself in the modifiers of its press.
      {Qt::Key_Alt, Qt::NoModifier, "", false, {"table KeyDown 18 4"}},
      {Qt::Key_C,
       Qt::AltModifier,
       "c",
       true,
       {"form KeyDown 67 4", "table KeyDown 67 4", "form KeyPress 99", "table KeyPress 99"}},
  };
  for (const auto& c : cases) {
    form.events.clear();
    form.KeyPreview = c.Preview;
    // Sent to the window itself, so the host has to find the focused control.
    SendKey(Window(form), c.Key, c.Modifiers, QString::fromLatin1(c.Text));
    EXPECT_EQ(form.events, c.Expected) << c.Key;
  }
}

TEST_F(QtFormsHostTest, PreviewThatSwallowsTheKeyKeepsItFromTheControl) {
  TableForm& form = ShowTable();
  ASSERT_TRUE(form.table.SetFocus());
  form.KeyPreview = true;
  form.KeyDown = [&form](int& code, int) {
    form.events.push_back("form KeyDown " + std::to_string(code));
    // The code is passed by reference, and 0 means the key has been used up: the table gets no
    // event for it.
    code = 0;
  };
  SendKey(Window(form), Qt::Key_F2);
  EXPECT_EQ(form.events, (Events{"form KeyDown 113"}));
}

TEST_F(QtFormsHostTest, TypingInATextBoxUpdatesItsTextAndRaisesChange) {
  TableForm& form = ShowTable();
  auto* edit = qobject_cast<QLineEdit*>(host_.WidgetOf(form.chat));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->geometry(), QRect(20 + 10, 10 + 200, 200, 20));
  ASSERT_TRUE(form.chat.SetFocus());
  form.events.clear();
  SendKey(*edit, Qt::Key_A, Qt::NoModifier, "a");
  SendKey(*edit, Qt::Key_B, Qt::NoModifier, "b");
  EXPECT_EQ(form.chat.Text, "ab");
  EXPECT_EQ(form.chat.SelStart, 2);
  // The order for each letter is KeyDown, KeyPress, Change. Change comes last and already sees the
  // new text, "a" and then "ab".
  EXPECT_EQ(form.events, (Events{"chat KeyDown 65 0", "chat KeyPress 97", "chat Change a",
                                 "chat KeyDown 66 0", "chat KeyPress 98", "chat Change ab"}));
}

TEST_F(QtFormsHostTest, KeyPressHandlerDecidesWhatTheTextBoxTypes) {
  TableForm& form = ShowTable();
  auto* edit = qobject_cast<QLineEdit*>(host_.WidgetOf(form.chat));
  ASSERT_NE(edit, nullptr);
  ASSERT_TRUE(form.chat.SetFocus());
  // KeyPress runs before the character goes in, and what it leaves in ascii is what gets typed: 0
  // drops the "x", and "a" goes in as "A".
  form.chat.KeyPress = [](int& ascii) {
    if (ascii == 'x') ascii = 0;
    if (ascii == 'a') ascii = 'A';
  };
  SendKey(*edit, Qt::Key_X, Qt::NoModifier, "x");
  SendKey(*edit, Qt::Key_A, Qt::NoModifier, "a");
  EXPECT_EQ(form.chat.Text, "A");
}

TEST_F(QtFormsHostTest, TextAndCaretSetByTheProgramReachTheWidget) {
  TableForm& form = ShowTable();
  auto* edit = qobject_cast<QLineEdit*>(host_.WidgetOf(form.chat));
  ASSERT_NE(edit, nullptr);
  form.chat.Text = "你对小明说 ：";
  // Counts characters and not bytes. In UTF-8 these three characters take nine bytes, yet the
  // widget's caret must stand at 3.
  form.chat.SelStart = 3;
  form.chat.MaxLength = 40;
  host_.Sync();
  EXPECT_EQ(edit->text(), QString::fromUtf8("你对小明说 ："));
  EXPECT_EQ(edit->cursorPosition(), 3);
  EXPECT_EQ(edit->maxLength(), 40);
}

TEST_F(QtFormsHostTest, ListBoxShowsItsLinesAndTheUsersChoiceComesBack) {
  TableForm& form = ShowTable();
  form.log.AddItem("第一行");
  form.log.AddItem("second");
  host_.Sync();
  auto* list = qobject_cast<QListWidget*>(host_.WidgetOf(form.log));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), QString::fromUtf8("第一行"));
  // The handler reads ListIndex, so the host must write the index before it raises Click; the
  // other order would record the old one.
  form.log.Click = [&form] { form.events.push_back("log Click " + std::to_string(form.log.ListIndex)); };
  list->setCurrentRow(1);
  EXPECT_EQ(form.log.ListIndex, 1);
  EXPECT_EQ(form.events.back(), "log Click 1");
  form.log.RemoveItem(0);
  host_.Sync();
  EXPECT_EQ(list->count(), 1);
  EXPECT_EQ(list->currentRow(), 0);
}

// The window's first paint draws the list and text boxes as their widgets
// look, and the widgets are made right after it: nothing on the screen
// changes when they come.
TEST_F(QtFormsHostTest, TheFirstPaintDrawsTheBoxesAsTheWidgetsMadeRightAfterItDo) {
  // Not ShowTable(), because the boxes need their contents before the window is first shown.
  TableForm& form = forms_.Get<TableForm>();
  form.log.AddItem("正在连接服务器...");
  form.log.AddItem("second line");
  form.chat.Text = "你好 hello";
  form.Show();
  host_.Sync();
  QWidget& window = Window(form);
  // Before the first paint there are no widgets, so the picture taken next can come only from the
  // window's own drawing.
  EXPECT_TRUE(window.findChildren<QLineEdit*>().isEmpty());
  EXPECT_TRUE(window.findChildren<QListWidget*>().isEmpty());
  const QImage first = window.grab().toImage();

  ASSERT_TRUE(WaitUntil(loop_, [&] {
    return window.findChildren<QLineEdit*>().size() == 1 && window.findChildren<QListWidget*>().size() == 1;
  }));
  // The caret is the focus's, which a paint before the widgets cannot show.
  window.findChild<QLineEdit*>()->clearFocus();
  loop_.DoEvents();
  // Compared pixel by pixel, so a difference in font, frame or margin between the two drawings
  // makes the test fail.
  EXPECT_EQ(window.grab().toImage(), first);
}

// The window is active before or after its widgets come: either way the
// first of them that takes the focus has it, as activation gives it.
TEST_F(QtFormsHostTest, TheWidgetsMadeAfterTheFirstPaintGetTheFocusAsActivationGivesIt) {
  TableForm& form = ShowTable();
  QWidget& window = Painted(form);
  ASSERT_TRUE(WaitUntil(loop_, [&] { return window.isActiveWindow(); }));
  loop_.DoEvents();
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  // Both boxes can take the focus; the text box was made before the list in the form and so comes
  // first.
  EXPECT_EQ(focused, host_.WidgetOf(form.chat));
}

// Before the first paint, a box that is asked for or given the focus gets
// its widget at once.
TEST_F(QtFormsHostTest, ABoxNeededBeforeTheFirstPaintGetsItsWidgetAtOnce) {
  TableForm& form = ShowTable();
  ASSERT_TRUE(form.chat.SetFocus());
  auto edits = Window(form).findChildren<QLineEdit*>();
  ASSERT_EQ(edits.size(), 1);
  // The window's own focus widget is asked, which is set even while the window is not the active
  // one.
  EXPECT_EQ(Window(form).focusWidget(), edits.front());
  // Asking for a box's widget is enough to have it made, without giving it the focus.
  EXPECT_NE(host_.WidgetOf(form.log), nullptr);
}

TEST_F(QtFormsHostTest, HidingTheContainerHidesTheWidgetsInIt) {
  TableForm& form = ShowTable();
  QWidget* edit = host_.WidgetOf(form.chat);
  ASSERT_NE(edit, nullptr);
  EXPECT_FALSE(edit->isHidden());
  form.table.Visible = false;
  host_.Sync();
  // The table box has no part in Qt's own hiding here: isHidden is true only for a widget hidden
  // itself, so the host has to pass the container's state on.
  EXPECT_TRUE(edit->isHidden());
}

TEST_F(QtFormsHostTest, MinimizingTheWindowWritesTheFormsStateAndRaisesResize) {
  TableForm& form = ShowTable();
  QWidget& window = Window(form);
  // First the direction from the window to the form, as when the user minimizes it. The state is
  // written before Resize is raised, since the handler records the new value.
  window.setWindowState(Qt::WindowMinimized);
  EXPECT_EQ(form.WindowState, kWindowMinimized);
  window.setWindowState(Qt::WindowNoState);
  EXPECT_EQ(form.WindowState, kWindowNormal);
  EXPECT_EQ(form.events, (Events{"form Resize 1", "form Resize 0"}));

  form.events.clear();
  // Now from the form to the window, at once and without a Sync. Resize must come once: the
  // window's own report of the change must not raise it again.
  form.WindowState = kWindowMinimized;
  EXPECT_TRUE(window.isMinimized());
  EXPECT_EQ(form.events, (Events{"form Resize 1"}));
}

// Collects the regions the window is asked to paint.
struct PaintRecorder : QObject {
  // One change may be painted in several events, so their regions are joined until a test clears
  // them.
  QRegion Painted;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) Painted += static_cast<QPaintEvent*>(event)->region();
    // False lets the event go on to the window, which still paints itself.
    return false;
  }
};

TEST_F(QtFormsHostTest, ChangesShowOnceTheLoopIsIdleAndOnlyTheChangedPartIsPainted) {
  TableForm& form = ShowTable();
  QWidget& window = Painted(form);
  PaintRecorder recorder;
  window.installEventFilter(&recorder);

  // No Sync follows: the change has to reach the screen through the loop alone.
  form.seat.Caption = "不出";
  ASSERT_TRUE(WaitUntil(loop_, [&] { return !recorder.Painted.isEmpty(); }));
  loop_.DoEvents();
  EXPECT_EQ(recorder.Painted, QRegion(20 + 150, 10 + 40, 60, 20));

  auto* edit = qobject_cast<QLineEdit*>(host_.WidgetOf(form.chat));
  form.chat.Text = "你好";
  ASSERT_TRUE(WaitUntil(loop_, [&] { return edit->text() == QString::fromUtf8("你好"); }));
}

// Each sync looks only at what changed since the last one: the old and new
// place of a changed control are painted, a box takes what is inside it
// along, and a write of the values held paints nothing.
TEST_F(QtFormsHostTest, ASyncPaintsOnlyWhatChangedSinceTheLastAndNothingAfterNoChange) {
  TableForm& form = ShowTable();
  QWidget& window = Painted(form);
  PaintRecorder recorder;
  window.installEventFilter(&recorder);
  struct Case {
    const char* what;
    std::function<void()> change;
    QRegion painted;
  };
  // Each case starts from where the one before left the form. With Top at 16 the card moves from
  // 50 to 26 in the window, so its old and new places are both painted; lowering it again paints
  // the same two. Moving the box paints the union of its two places, everything inside included.
  const Case cases[] = {
      {"nothing", [] {}, QRegion()},
      {"the values held",
       [&] {
         form.card.Left = 50;
         form.seat.Caption = "";
         form.table.Visible = true;
       },
       QRegion()},
      {"a raised card", [&] { form.card.Top = 16; }, QRegion(70, 50, 40, 60) + QRegion(70, 26, 40, 60)},
      {"the card lowered", [&] { form.card.Top = 40; }, QRegion(70, 50, 40, 60) + QRegion(70, 26, 40, 60)},
      {"the card hidden", [&] { form.card.Visible = false; }, QRegion(70, 50, 40, 60)},
      {"the card shown", [&] { form.card.Visible = true; }, QRegion(70, 50, 40, 60)},
      {"the box moved", [&] { form.table.Left = 30 * kTwipsPerPixel; },
       QRegion(20, 10, 360, 280) + QRegion(30, 10, 360, 280)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Forgets what earlier cases painted, so only this change counts.
    recorder.Painted = QRegion();
    c.change();
    host_.Sync();
    // Where nothing should be painted there is nothing to wait for. The rounds of DoEvents below
    // then give a stray paint its chance to show.
    if (!c.painted.isEmpty()) {
      ASSERT_TRUE(WaitUntil(loop_, [&] { return !recorder.Painted.isEmpty(); }));
    }
    for (int k = 0; k < 3; ++k) loop_.DoEvents();
    // The real widgets paint themselves, some over what lies beneath.
    const QRegion widgets =
        QRegion(host_.WidgetOf(form.chat)->geometry()) + QRegion(host_.WidgetOf(form.log)->geometry());
    // The widgets' places are taken out of both sides, because what is painted there does not
    // depend on the host alone.
    EXPECT_EQ(recorder.Painted - widgets, c.painted - widgets);
  }
  // The widgets in the box went with it.
  EXPECT_EQ(host_.WidgetOf(form.chat)->geometry(), QRect(30 + 10, 10 + 200, 200, 20));
}

TEST_F(QtFormsHostTest, AnAutoSizedLabelFollowsItsCaption) {
  TableForm& form = ShowTable();
  form.seat.AutoSize = true;
  form.seat.Caption = "不出";
  host_.Sync();
  const double shortWidth = form.seat.Width;
  form.seat.Caption = "不出不出不出";
  host_.Sync();
  EXPECT_GT(form.seat.Width, shortWidth);
  form.seat.Caption = "不出";
  host_.Sync();
  // The width must shrink again with the shorter caption and not just grow.
  EXPECT_EQ(form.seat.Width, shortWidth);
  // The size the sync wrote is found in step by the next one, which leaves
  // nothing behind.
  host_.Sync();
  // If writing the measured size left a change behind, every sync would cause another and the form
  // would never come to rest.
  EXPECT_FALSE(form.HasChanges());
}

TEST_F(QtFormsHostTest, WindowRegionBecomesTheWindowsMask) {
  TableForm& form = ShowTable();
  auto region = std::make_shared<WindowRegion>();
  region->AddRect(0, 0, 100, 10);
  // AddRect takes the left, top, right and bottom edges, while QRegion takes width and height:
  // (10, 5) to (30, 50) is 20 wide and 45 high.
  region->AddRect(10, 5, 30, 50);  // overlapping the first
  form.Region = region;
  host_.Sync();
  EXPECT_EQ(Window(form).mask(), QRegion(0, 0, 100, 10) + QRegion(10, 5, 20, 45));
  form.Region = nullptr;
  host_.Sync();
  // In Qt an empty mask means the window has none, so it has its full shape again.
  EXPECT_TRUE(Window(form).mask().isEmpty());
}

TEST_F(QtFormsHostTest, FormUnloadedInItsOwnClickLeavesNoWindow) {
  TableForm& form = ShowTable();
  // The form is destroyed inside its own handler, while the host is still handling the release, so
  // the host must not touch the form after raising Click.
  form.card.Click = [this] { forms_.Unload<TableForm>(); };
  Click(form, QPoint(75, 55));
  EXPECT_EQ(host_.WindowOf(form), nullptr);
  // Runs whatever was left for the loop, now that the form is gone.
  loop_.DoEvents();
}

}  // namespace
}  // namespace kelmar
