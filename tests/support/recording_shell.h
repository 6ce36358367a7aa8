#pragma once
// Records the web addresses the client asks the desktop to open.
#include <string>
#include <vector>

#include "platform/shell.h"

namespace kelmar {

class RecordingShell : public Shell {
 public:
  bool OpenUrl(const std::string& url) override {
    if (!IsWebAddress(url)) return false;
    Opened.push_back(url);
    return true;
  }
  std::vector<std::string> Opened;
};

}  // namespace kelmar
