#pragma once
// What the social side offers the rest of the client: the chat lines and the
// ticker, the speech bubbles, and the props plug-in with its notices and
// treasure chests.
#include <cstdint>
#include <string>
#include <vector>

#include "shared/net_message.h"

namespace kelmar {

class Client;

// The props side that the connection and the pump call: stopping the
// plug-in, its timed notices, and the treasure-chest round.
// Starts the props plug-in for a seated player; false while it does not run.
bool InitProps(Client& client);

// Stops a running plug-in (code 1 from the table window's unload, 0 from
// everyone else); the plug-in object is kept.
void ExitProps(Client& client, std::int16_t code);
// Shows text in the props notice label; geometry is width, height, left,
// top, style interval, ticks, font size, colour, alignment.
void ShowPropNotice(Client& client, std::string& text, std::vector<std::int32_t>& geometry,
                    std::vector<std::int32_t>& style);
// Stops a running plug-in and keeps the props off for the rest of the run
// (the table switched them off, or the plug-in gave an answer that cannot be
// used); a result row held for the props show goes to the board.
void SwitchPropsOff(Client& client);
// The props notice's timeout and the chests' gold counting up.
void TimerProp_Timer(Client& client);
// The prop warehouse button.
void Bank_Click(Client& client);

// The treasure-chest round, once the plug-in's score data for the hand is
// in: chests on the table for every seat that won something, the own pick
// or the others' picks, the gold counted up, then the held result board.
void StartChestPick(Client& client);
// A click on a chest.
void ImgProp_Click(Client& client, int index);
// One step of the chest that moves.
void TimerSlide_Timer(Client& client);
// Stops the chests' moves without finishing them.
void StopChestSlides(Client& client);
// -1 starts the chest result in the notice, 1 .. frames - 1 shows a frame of
// the gold counting up, frames or more shows the end and writes it to the
// chat log and the ticker.
void ShowChestResult(Client& client, std::int16_t mode);
// The count is over: the end shown, the opened chests moved to their seats,
// then the held board.
void FinishChestCount(Client& client);
// The pump's poll: every item the plug-in has for this tick, fetched and
// carried out. False when the plug-in stopped meanwhile and the tick is to
// end.
bool PollPropPlugin(Client& client);
// One of a seat's five chests (0..4), as the random generator picks it.
std::int16_t RandomChest(Client& client);
// 0..4 the own chest, -1 the other seats' picks.
void OpenChests(Client& client, std::int16_t chest);
// A click on the avatar of relative seat 0..5 (the plug-in's private-chat
// request gives 1..5): notes the seat, and for another seated player
// starts a private line to that player in the chat box, or readdresses the
// one under way.
void Tou_Click(Client& client, int index);

// A chat line from the server, with the sender's and the target's names in
// front, filtered, into the chat log and the ticker; a line from another
// player makes the chat button blink.
void ShowChatMessage(Client& client, NetMessage& msg);
// A system line: whole into the chat log, cut to 45 characters into the
// two-line ticker (line 0 the older, line 1 the newer).
void AddSystemMessage(Client& client, const std::string& text);

// The toolbar's send button: the typed line goes out as Enter sends it, but
// without the rate limit, the spectator test or the hidden command.
void SendChatButton_Click(Client& client);
// The chat log shown over the table, or hidden when it shows.
void ToggleChatLog(Client& client);
// The chat log shown over the table, on top, whether it showed or not.
void ShowChatLog(Client& client);

// The speech-bubble windows (caption "speakbox") as the table window's
// minimizing and restoring treat them.
inline constexpr const char* kSpeakBoxCaption = "speakbox";

void HideSpeakBoxes(Client& client);
// Each bubble back in view: transparent, shown, on top.
void ShowSpeakBoxes(Client& client);

// Clearing the props' pictures and notice from the table for a new hand.
// Hides and disables every prop picture, empties the notice, tells the
// plug-in a new hand is shown and forgets the last hand's props results.
void HidePropIcons(Client& client);

}  // namespace kelmar
