#pragma once
// The invalid-play notice `ChuPai`: a small topmost window over the table
// that says a selection was refused. Its first showing centres it over the
// table window; later ones leave it where it is. The corner label closes it.
#include "platform/forms/form.h"
#include "platform/forms/label.h"

namespace kelmar {

class Client;
class MainForm;

class ChuPai : public Form {
 public:
  explicit ChuPai(MainForm& table);

  Label Label2{*this};  // the text
  Label Label1{*this};  // the close area in the top right corner

 private:
  MainForm& table_;
};

void ShowInvalidPlayNotice(Client& client);
// Hides the notice when it is shown; never loads it.
void HideInvalidPlayNotice(Client& client);

}  // namespace kelmar
