#pragma once
// The table window's load (the whole start-up), resize and unload.
namespace kelmar {

class Client;
class MainForm;

// The start-up in its fixed order. A failure restores the lobby window and
// ends the process; so does a second copy, after its message box. No
// launch line at all ends it after a message box and leaves the lobby alone.
void MainForm_Load(Client& client);
// Minimized: the speech bubbles go. Restored: the lobby is minimized and
// auto-play begun by hiding the table ends.
void MainForm_Resize(Client& client);
// Ends the process.
void MainForm_Unload(Client& client);

// Starts the connection the launch line asks for: directly, with the pump
// and the connect task on, or through the SOCKS5 proxy; any other proxy
// type starts none.
void ConnectToGameServer(Client& client, MainForm& form);

// The exit status of every start-up that ends before the client runs: a
// failure, a second copy or a missing launch line. One line on standard
// error says which.
inline constexpr int kStartupFailedStatus = 1;

inline constexpr const char* kWarningTitle = "警告";
inline constexpr const char* kNoLaunchLineText = "本游戏需从游戏大厅中启动！";
inline constexpr const char* kAlreadyRunningText = "Vostrel已经运行！";

}  // namespace kelmar
