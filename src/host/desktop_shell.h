#pragma once
// Web addresses opened in the desktop's browser.
#include "platform/shell.h"

namespace kelmar {

class DesktopShell : public Shell {
 public:
  bool OpenUrl(const std::string& url) override;
};

}  // namespace kelmar
