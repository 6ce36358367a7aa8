#pragma once
// The chat's events on the table window, as the client wires them: the chat
// box, its rate-limit timer, the avatars and the click area over the
// ticker's arrows.
namespace kelmar {

class Client;

// Every character typed in the chat box, Enter (13) included.
void Chat_KeyPress(Client& client, int& keyAscii);
void Chat_GotFocus(Client& client);
void Chat_LostFocus(Client& client);
// The rate limit's one tick: the next Enter may send again.
void TimerChat_Timer(Client& client);
// Writes the private line's prefix like a click, without hiding the
// invalid-play notice, focusing the box or moving the caret.
void Tou_DblClick(Client& client, int index);
// The phrase buttons: the phrase window with list 1 or list 2, or hidden
// when it shows.
void word1_Click(Client& client);
void word2_Click(Client& client);
// Shows or hides the chat log.
void Lbchat_Click(Client& client);

}  // namespace kelmar
