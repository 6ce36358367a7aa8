#pragma once
// What the chat box, the chat log and the chat display share inside the
// social side.
#include <string>
#include <string_view>

namespace kelmar {

class Client;
class MainForm;
class Talk;
class huifu;
namespace msg {
struct Chat;
}

// The chat log's window: created hidden on first use, its events wired.
Talk& TalkForm(Client& client);
// The phrase window: created hidden on first use, its lists filled and its
// events wired.
huifu& PhraseForm(Client& client);
void HidePhraseWindow(Client& client);
// A received phrase: its voice on the sender's channel, and its text, empty
// when the phrase is the server's or its id names no phrase of the lists.
std::string ReceivePhrase(Client& client, const msg::Chat& chat, int senderSeat);

// Adds the text to the chat log wrapped at 44 columns, control characters
// as blanks, and scrolls so that its last line shows. The log keeps a
// bounded number of lines, the oldest going first, and a text longer than
// all of them is cut.
void AddToChatLog(Client& client, std::string_view text);
// The ticker under the table: line 0 the older, line 1 the newer. The text
// goes in as it is given, control characters as blanks.
void AddTickerLine(MainForm& form, const std::string& text);

// The text without the words the table does not show.
std::string FilterChat(std::string text);

// The prefix an avatar click writes into the chat box for a private line.
std::string PrivateLinePrefix(std::string_view nickname);

}  // namespace kelmar
