// The message box: its text as given and one OK button, which ends it.
#include "host/qt_message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace kelmar {
namespace {

struct Seen {
  QString Title;
  QStringList Labels;
  QStringList Buttons;
  int Icons = 0;
  bool Plain = true;  // every text label reads its text as plain text
};

TEST(QtMessageBoxTest, ShowsTheTextAsItIsWithOnePlainOkButtonThatEndsIt) {
  Seen seen;
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen.Title = box->windowTitle();
    for (QLabel* label : box->findChildren<QLabel*>()) {
      if (label->text().isEmpty()) continue;
      seen.Labels << label->text();
      seen.Plain = seen.Plain && label->textFormat() == Qt::PlainText;
    }
    for (QPushButton* button : box->findChildren<QPushButton*>()) {
      seen.Buttons << button->text();
      if (!button->icon().isNull()) ++seen.Icons;
    }
    box->findChild<QPushButton*>()->click();
  });
  QtMessageBox msgBox;
  // Text that looks like markup is shown as it is.
  const int answer = msgBox.Show("<b>连接</b> 已断开 <a href=\"x\">x</a>", "提示", kMbOkOnly);

  EXPECT_EQ(answer, kIdOk);
  EXPECT_EQ(seen.Title, QString::fromUtf8("提示"));
  EXPECT_EQ(seen.Labels, QStringList{QString::fromUtf8("<b>连接</b> 已断开 <a href=\"x\">x</a>")});
  EXPECT_EQ(seen.Buttons, QStringList{"OK"});
  EXPECT_EQ(seen.Icons, 0);
  EXPECT_TRUE(seen.Plain);
}

}  // namespace
}  // namespace kelmar
