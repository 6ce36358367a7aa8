#pragma once
// The table's key handler and the avatars' hover, as other code calls them.
namespace kelmar {

class Client;

void Pic1_KeyDown(Client& client, int& keyCode, int shift);
void Tou_MouseMove(Client& client, int index, int button, int shift, double x, double y);

}  // namespace kelmar
