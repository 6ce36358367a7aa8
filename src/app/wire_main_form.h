#pragma once
// Connects the table window's events to the procedures that handle them.

namespace kelmar {

class Client;
class MainForm;

void WireMainForm(Client& client, MainForm& form);

}  // namespace kelmar
