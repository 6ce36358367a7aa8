#pragma once
// The props side that the connection and the pump call: stopping the
// plug-in, its timed notices, and the treasure-chest round.
#include <cstdint>
#include <string>
#include <vector>

namespace kelmar {

class Client;

// --- Stand-in for the seating (added with it) ---------------------------------
// Starts the props plug-in for a seated player; false while it does not run.
bool InitProps(Client& client);
// --- end of the stand-in -------------------------------------------------------

// Stops a running plug-in (code 1 from the table window's unload, 0 from
// everyone else); the plug-in object is kept.
void ExitProps(Client& client, std::int16_t code);
// Shows text in the props notice label; geometry is width, height, left,
// top, style interval, ticks, font size, colour, alignment.
void ShowPropNotice(Client& client, std::string& text, std::vector<std::int32_t>& geometry,
                    std::vector<std::int32_t>& style);
void StartChestPick(Client& client);
// 0..4 the own chest, -1 the other seats' picks.
void OpenChests(Client& client, std::int16_t chest);
// Starts a private chat with relative seat 1..5.
void Tou_Click(Client& client, int index);

}  // namespace kelmar
