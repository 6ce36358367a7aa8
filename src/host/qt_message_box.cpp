#include "host/qt_message_box.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "host/font_configuration.h"

namespace kelmar {

int QtMessageBox::Show(const std::string& text, const std::string& title, int /*flags*/) {
  // A message box of the classic kind: the text as it is, never read as
  // markup nor made a link, and a plain OK button. Qt's own standard button
  // would fetch an icon from the icon theme first, which costs a message
  // box shown at start-up milliseconds before the first window appears.
  WaitForFontConfiguration();
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString(), QMessageBox::NoButton);
  box.setTextFormat(Qt::PlainText);
  box.setTextInteractionFlags(Qt::NoTextInteraction);
  box.setText(QString::fromStdString(text));
  box.addButton(QCoreApplication::translate("QPlatformTheme", "OK"), QMessageBox::AcceptRole);
  box.exec();
  return kIdOk;
}

}  // namespace kelmar
