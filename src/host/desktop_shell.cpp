/*
 * Opens a web address in the desktop's browser, but only if it passes IsWebAddress, parses
 * strictly and has the scheme http or https; otherwise it returns false.
 */
#include "host/desktop_shell.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace kelmar {

bool DesktopShell::OpenUrl(const std::string& url) {
  if (!IsWebAddress(url)) return false;
  const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
  if (!address.isValid()) return false;
  const QString scheme = address.scheme().toLower();
  if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return false;
  return QDesktopServices::openUrl(address);
}

}  // namespace kelmar
