#include "host/qt_message_box.h"

#include <QMessageBox>

namespace kelmar {

int QtMessageBox::Show(const std::string& text, const std::string& title, int /*flags*/) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text),
                  QMessageBox::Ok);
  box.exec();
  return kIdOk;
}

}  // namespace kelmar
