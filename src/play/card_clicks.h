#pragma once
// The mouse on the own hand and on the table: a left click raises or lowers
// a hand card, a right click plays the raised cards on the own turn.
namespace kelmar {

class Client;

void cardImage0_MouseDown(Client& client, int index, int button, int shift, double x, double y);
void Pic1_MouseDown(Client& client, int button, int shift, double x, double y);
void Pic2_MouseDown(Client& client, int button, int shift, double x, double y);

}  // namespace kelmar
