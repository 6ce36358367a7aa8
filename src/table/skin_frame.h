#pragma once
// The painted window frame of screens larger than the table.
namespace kelmar {

class Client;

void PaintSkinFrame(Client& client);

}  // namespace kelmar
