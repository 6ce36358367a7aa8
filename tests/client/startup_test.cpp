/*
 * Launch lines made of fields ended by '$' are given to Start, and the tests check what the new
 * client keeps from them and what it does to its surroundings. Start returns true with a client
 * that is connecting, shaking hands with a proxy or idle, or false with endCode and one line in
 * environment.FailureLines. The effects are read from fakes for the windows, message box, socket,
 * program lock and sound. What these fakes record outlives a client, so tests that start several
 * clients clear the records or compare counts, and call client.reset() between runs.
 */
#include "connection/startup.h"

#include <gtest/gtest.h>

#include <string>

#include "client_fixture.h"
#include "shared/soft_timer.h"

namespace kelmar {
namespace {

using StartupTest = ClientFixture;

// The count is of pieces, not bytes: a piece of several bytes, such as a Chinese character, makes
// the result longer than times.
std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// One launch line and the state expected after a start that succeeds.
struct ReadCase {
  const char* what;
  // Each field is closed by '$', and what follows the last '$' is a tail, not a field. Thus
  // "...$loc$x$" has x as its sixth field, the proxy type, while "...$loc$x" has x as the
  // spectator's number.
  std::string line;
  std::string host;
  // The port after reading as a number, with any fraction dropped: "8000.5" gives 8000.
  int port;
  std::int16_t proxyType;
  bool altLobby;
  std::string lobbyCaption;
  std::string windowCaption;
  std::int16_t turnSeconds;
  bool spectator;
  // Stays 0 when nothing follows the last '$'; a number there also turns on spectator mode.
  double tailNumber;
};

TEST_F(StartupTest, ReadsTheLaunchLineFields) {
  // Start fails when the lobby window it looks for does not exist, so the lobby named by the
  // alternative lines has to be there first.
  windows.AddWindow("MyLobby", kLobbyPid);
  // Field 11 chooses the lobby. It is compared as a number, so "01" counts as 1 and the captions
  // come from fields 12 and 13; with "2" both captions keep their defaults even though the fields
  // are filled. The last row sits on the limits of 256 characters for the name and 240 for the
  // ticket; one more of either fails in the failure test below.
  const ReadCase cases[] = {
      {"five fields connect directly", kDirectLine, "127.0.0.1", 8000, 0, false, "Wendrowe", "Vostrel", 10,
       false, 0},
      {"a spectator's number follows the fifth field", "player$secret$127.0.0.1$8000$北京$2", "127.0.0.1",
       8000, 0, false, "Wendrowe", "Vostrel", 10, true, 2},
      {"the alternative lobby names both windows", "n$t$10.0.0.1$9000$loc$0$ph$1080$pu$pp$1$MyLobby$MyTable$",
       "10.0.0.1", 9000, 0, true, "MyLobby", "MyTable", 1, false, 0},
      {"01 is the alternative lobby too", "n$t$10.0.0.1$9000$loc$0$ph$1080$pu$pp$01$MyLobby$MyTable$",
       "10.0.0.1", 9000, 0, true, "MyLobby", "MyTable", 1, false, 0},
      {"2 is not, and field 12 is then ignored", "n$t$10.0.0.1$9000$loc$0$ph$1080$pu$pp$2$MyLobby$MyTable$",
       "10.0.0.1", 9000, 0, false, "Wendrowe", "Vostrel", 10, false, 0},
      {"blanks around the line and a port with a fraction", "   n$t$h$8000.5$loc$   ", "h", 8000, 0, false,
       "Wendrowe", "Vostrel", 10, false, 0},
      {"the longest name and ticket", Repeat("a", 256) + "$" + Repeat("b", 240) + "$h$1$loc$", "h", 1, 0,
       false, "Wendrowe", "Vostrel", 10, false, 0},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.what);
    socket.ClearSent();
    // Without this, a restore message from the run before could satisfy the checks at the end of
    // the loop.
    windows.Delivered.clear();
    ASSERT_TRUE(Start(c.line));
    const ConnectionState& s = client->Connection;
    ASSERT_FALSE(socket.ConnectAttempts().empty());
    EXPECT_EQ(socket.ConnectAttempts().back().Host, c.host);
    EXPECT_EQ(socket.ConnectAttempts().back().Port, c.port);
    EXPECT_EQ(s.ProxyType, c.proxyType);
    EXPECT_EQ(s.AltLobbyMode, c.altLobby);
    EXPECT_EQ(client->Transport.LobbyCaption, c.lobbyCaption);
    EXPECT_EQ(Form().Caption, c.windowCaption);
    // The client listens under the caption it shows, so a caption from field 13 also changes the
    // name under which other windows find it.
    EXPECT_TRUE(windows.IsListening(c.windowCaption));
    EXPECT_EQ(s.TurnSeconds, c.turnSeconds);
    EXPECT_EQ(s.SpectatorMode, c.spectator);
    EXPECT_EQ(s.Players[0].TailNumber, c.tailNumber);
    // A direct line makes its first connection attempt inside Start and also leaves the connect
    // task and its timer running; a proxy line leaves both off.
    EXPECT_TRUE(Form().TimerBong.Enabled);
    EXPECT_TRUE(s.Timers[kConnectTask].On);
    EXPECT_TRUE(Form().Visible);
    // The lobby that the line names is restored.
    ASSERT_FALSE(windows.Delivered.empty());
    EXPECT_EQ(windows.Delivered.back().Caption, c.lobbyCaption);
    EXPECT_EQ(windows.Delivered.back().Message.WParam, SC_RESTORE);
    client.reset();
  }
}

TEST_F(StartupTest, FifteenFieldsFillEveryValueAndASixteenthIsIgnored) {
  windows.AddWindow("L", kLobbyPid);
  // Proxy type 0 makes this a direct line, yet the proxy fields are still stored. The sixteenth
  // field is closed by '$', so it is not a tail either and cannot be taken for a spectator's
  // number.
  ASSERT_TRUE(Start("name$ticket$1.2.3.4$8000$loc$0$proxy$1080$user$password$1$L$W$1$7$sixteen$"));
  const ConnectionState& s = client->Connection;
  EXPECT_EQ(s.LoginName, "name");
  EXPECT_EQ(client->Play.custom[0].name, "name");
  EXPECT_EQ(s.LoginTicket, "ticket");
  EXPECT_EQ(s.ServerHost, "1.2.3.4");
  EXPECT_EQ(s.ServerPort, 8000);
  EXPECT_EQ(s.LocationText, "loc");
  EXPECT_EQ(Form().Location.Caption, "loc");
  EXPECT_EQ(s.ProxyHost, "proxy");
  EXPECT_EQ(s.ProxyPort, 1080);
  EXPECT_EQ(s.ProxyUser, "user");
  // The lengths are kept beside the texts and have to agree with them: "user" gives 4 and
  // "password" 8.
  EXPECT_EQ(s.ProxyUserLength, 4);
  EXPECT_EQ(s.ProxyPassword, "password");
  EXPECT_EQ(s.ProxyPasswordLength, 8);
  EXPECT_EQ(s.WindowCaption, "W");
  EXPECT_EQ(s.PropsAllowed, 1);
  EXPECT_EQ(s.PluginInitCode, 7);
  EXPECT_FALSE(s.SpectatorMode);
}

// Type 5 connects to the proxy's host and port instead of the server's, and the connect task
// waits. Type 3 is no known proxy type: Start still succeeds, but nothing is connected and no
// timer runs.
TEST_F(StartupTest, AProxyLineStartsTheHandshakeAndAnUnknownOneStaysIdle) {
  ASSERT_TRUE(Start("n$t$1.2.3.4$8000$loc$5$9.9.9.9$1080$u$p$"));
  EXPECT_FALSE(client->Connection.Timers[kConnectTask].On);
  EXPECT_FALSE(Form().TimerBong.Enabled);
  EXPECT_FALSE(client->Transport.ProxyDone);
  ASSERT_EQ(socket.ConnectAttempts().size(), 1u);
  EXPECT_EQ(socket.ConnectAttempts()[0].Host, "9.9.9.9");
  EXPECT_EQ(socket.ConnectAttempts()[0].Port, 1080);
  client.reset();

  ASSERT_TRUE(Start("n$t$1.2.3.4$8000$loc$3$"));
  // Still 1, because the socket keeps the attempt of the first client after that client is gone;
  // the second added none.
  EXPECT_EQ(socket.ConnectAttempts().size(), 1u);
  EXPECT_FALSE(Form().TimerBong.Enabled);
  EXPECT_FALSE(client->Connection.Timers[kConnectTask].On);
}

// The sizes fill the buffer exactly, exceed it by one byte, and exceed it several times over.
TEST_F(StartupTest, AProxyThatSendsMoreThanItsBufferHoldsIsJudgedAndEndsNothing) {
  // The handshake buffer takes 1023 bytes; the rest stays in the socket.
  // This proxy's reply is a refusal, so the handshake fails as for any
  // refusal and the socket is closed with the rest.
  for (std::size_t size : {1023u, 1024u, 5000u}) {
    SCOPED_TRACE(size);
    client.reset();
    box.Boxes.clear();
    socket.SetConnectMode(FakeSocket::ConnectMode::kAccept);
    ASSERT_TRUE(Start("n$t$1.2.3.4$8000$loc$5$9.9.9.9$1080$u$p$"));
    // Lets the accepted connection reach the client before the proxy answers.
    loop.Advance(0);
    // Start has already restored the lobby once. Clearing that here lets the last check show that
    // the failed handshake sends the lobby no further command.
    windows.Delivered.clear();
    socket.ServerSends(std::vector<std::uint8_t>(size, 5));
    ASSERT_NO_THROW(loop.Advance(0));
    EXPECT_EQ(client->Transport.ProxyBuffer.Waiting(), 1023u);
    // Bytes from the proxy must not reach the ring for the server's messages, even when the
    // handshake buffer is full.
    EXPECT_EQ(client->Transport.RecvRing.Waiting(), 0u);
    EXPECT_EQ(box.Boxes.size(), 1u);
    EXPECT_EQ(socket.State(), kSockClosed);
    EXPECT_TRUE(SysCommandsToLobby().empty());
  }
}

// Both ports take the whole range a TCP port has; the start-up fails for
// anything else, with the field named.
TEST_F(StartupTest, PortsFrom1To65535AreTakenAndAnyOtherValueFailsTheStartUp) {
  struct PortCase {
    const char* text;
    int port;  // 0: the start-up fails
  };
  // The values beside the limits catch a port squeezed into 16 bits. As a signed number 40000
  // would turn negative, and a value that wrapped would look valid: 70000 would become 4464 and
  // -40000 would become 25536. Blanks around the number and a fraction are accepted.
  const PortCase cases[] = {
      {"1", 1},         {"8000", 8000},     {"32767", 32767}, {"32768", 32768}, {"40000", 40000},
      {"65535", 65535}, {"40000.5", 40000}, {" 443 ", 443},   {"0", 0},         {"-1", 0},
      {"-40000", 0},    {"-32769", 0},      {"65536", 0},     {"70000", 0},     {"1e9", 0},
      {"", 0},          {"x", 0},
  };
  // The same texts go through both port fields. The proxy line keeps a good server port, so a
  // failure there can only come from ProxyPort.
  for (const bool proxy : {false, true}) {
    for (const PortCase& c : cases) {
      SCOPED_TRACE(std::string(proxy ? "ProxyPort " : "ServerPort ") + "\"" + c.text + "\"");
      environment.FailureLines.clear();
      // Attempts add up over all the runs, so each run is judged by how many it adds.
      const std::size_t attemptsBefore = socket.ConnectAttempts().size();
      const std::string line = proxy ? std::string("n$t$1.2.3.4$8000$loc$5$9.9.9.9$") + c.text + "$u$p$"
                                     : std::string("n$t$1.2.3.4$") + c.text + "$loc$";
      const bool started = Start(line);
      EXPECT_EQ(started, c.port != 0);
      if (c.port == 0) {
        EXPECT_EQ(endCode, kStartupFailedStatus);
        EXPECT_EQ(environment.FailureLines,
                  std::vector<std::string>{std::string("start-up failed: the launch line's ") +
                                           (proxy ? "ProxyPort" : "ServerPort") + " cannot be taken"});
        EXPECT_EQ(socket.ConnectAttempts().size(), attemptsBefore) << "nothing was connected";
      } else {
        ASSERT_EQ(socket.ConnectAttempts().size(), attemptsBefore + 1);
        EXPECT_EQ(socket.ConnectAttempts().back().Host, proxy ? "9.9.9.9" : "1.2.3.4");
        EXPECT_EQ(socket.ConnectAttempts().back().Port, c.port);
        EXPECT_EQ(proxy ? client->Connection.ProxyPort : client->Connection.ServerPort, c.port);
      }
      client.reset();
    }
  }
}

// A port field the line's connection never reads keeps any 16-bit number
// the lobby writes there, as the start-up always took it.
TEST_F(StartupTest, APortTheConnectionDoesNotUseMayBeAnyNumber) {
  struct UnusedCase {
    const char* what;
    std::string line;
    // How many attempts this line adds, not the total.
    std::size_t connects;
  };
  // Which port is checked for range depends on the proxy type: 0 uses only the server port, 5
  // connects to the proxy port, and 3 connects to nothing. So -1 passes here as a proxy port,
  // though the same text fails on a type 5 line.
  const UnusedCase cases[] = {
      {"a proxy port of 0 on a direct line", "n$t$1.2.3.4$8000$loc$0$$0$$$0$$$1$0$", 1},
      {"a negative proxy port on a direct line", "n$t$1.2.3.4$8000$loc$0$ph$-1$", 1},
      {"a server port of 0 with no connection", "n$t$1.2.3.4$0$loc$3$", 0},
  };
  for (const UnusedCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t attemptsBefore = socket.ConnectAttempts().size();
    EXPECT_TRUE(Start(c.line));
    EXPECT_EQ(socket.ConnectAttempts().size(), attemptsBefore + c.connects);
    client.reset();
  }
}

struct FailCase {
  const char* what;
  std::string line;
  // What the one line on standard error names.
  std::string reason;
  // The lobby that gets the restore message. It differs from the default only when field 11 chose
  // the alternative lobby and its caption was read before the bad field.
  std::string restoredLobby = "Wendrowe";
};

// The lobby sees no message box; the launcher gets a failed status and one
// line that names the failure.
TEST_F(StartupTest, AFailedStartRestoresTheLobbyAndEndsWithoutAMessage) {
  windows.AddWindow("MyLobby", kLobbyPid);
  // The proxy user and password are limited to 255 bytes, counted two to a Chinese character: 128
  // of them make 256 and fail, although they take 384 bytes in the UTF-8 line. The login name and
  // ticket must have one byte for each character, so double-byte text fails there at any length.
  // In "$loc$6$2" the tail is "6$2", which is no number.
  const FailCase cases[] = {
      {"only field ends: the port is empty", "$$$$$$$$", "the launch line's ServerPort cannot be taken"},
      {"a port that is no number", "n$t$h$abc$loc$", "the launch line's ServerPort cannot be taken"},
      {"a port above 65535", "n$t$h$65536$loc$", "the launch line's ServerPort cannot be taken"},
      {"an empty numeric field", "n$t$h$8000$loc$$", "the launch line's ProxyType cannot be taken"},
      {"a proxy type that is no number", "n$t$h$8000$loc$x$", "the launch line's ProxyType cannot be taken"},
      {"a proxy port that is no number", "n$t$h$8000$loc$5$ph$p$",
       "the launch line's ProxyPort cannot be taken"},
      {"a proxy user of 256 bytes", "n$t$h$8000$loc$5$ph$1080$" + Repeat("u", 256) + "$",
       "the launch line's ProxyUser cannot be taken"},
      {"a proxy password of 256 bytes in 128 characters",
       "n$t$h$8000$loc$5$ph$1080$u$" + Repeat("密", 128) + "$",
       "the launch line's ProxyPassword cannot be taken"},
      {"a double-byte login name", "玩家$t$h$8000$loc$", "the login name does not fit the login message"},
      {"a double-byte ticket", "n$票$h$8000$loc$", "the login ticket does not fit the login message"},
      {"a login name of 257 characters", Repeat("a", 257) + "$t$h$8000$loc$",
       "the login name does not fit the login message"},
      {"a ticket of 241 characters", "n$" + Repeat("b", 241) + "$h$8000$loc$",
       "the login ticket does not fit the login message"},
      {"a spectator tail that is no number", "n$t$h$8000$loc$x",
       "the launch line's the spectator number cannot be taken"},
      {"a sixth field before the spectator's number", "n$t$h$8000$loc$6$2",
       "the launch line's the spectator number cannot be taken"},
      {"a bad field after the alternative lobby's caption", "n$t$h$8000$loc$0$ph$1$u$p$1$MyLobby$W$x$",
       "the launch line's PropsAllowed cannot be taken", "MyLobby"},
      // Text in the old code page would log in as "????".
      {"a name in the old code page", "\xd5\xc5\xc8\xfd$t$h$8000$loc$", "the launch line is not UTF-8 text"},
      {"a broken character in the location", "n$t$h$8000$lo\xe5\x8c$", "the launch line is not UTF-8 text"},
      {"an overlong slash", "n$t$h$8000$\xc0\xaf$", "the launch line is not UTF-8 text"},
  };
  for (const FailCase& c : cases) {
    SCOPED_TRACE(c.what);
    windows.Delivered.clear();
    environment.FailureLines.clear();
    EXPECT_FALSE(Start(c.line));
    EXPECT_EQ(endCode, kStartupFailedStatus);
    EXPECT_EQ(environment.FailureLines, std::vector<std::string>{"start-up failed: " + c.reason});
    EXPECT_TRUE(box.Boxes.empty());
    // Exactly one message: when the alternative lobby is restored, the default lobby, whose window
    // also exists, must get nothing.
    ASSERT_EQ(windows.Delivered.size(), 1u);
    EXPECT_EQ(windows.Delivered[0].Caption, c.restoredLobby);
    EXPECT_EQ(windows.Delivered[0].Message.Msg, WM_SYSCOMMAND);
    EXPECT_EQ(windows.Delivered[0].Message.WParam, SC_RESTORE);
    EXPECT_FALSE(windows.IsListening("Vostrel"));
    client.reset();
  }
}

// A line of blanks counts as no line. This failure shows a box but restores no lobby, since no
// lobby launched the program.
TEST_F(StartupTest, WithoutALaunchLineItAsksForTheLobbyAndEndsLeavingTheLobbyAlone) {
  for (const char* line : {"", "   "}) {
    SCOPED_TRACE(line);
    box.Boxes.clear();
    EXPECT_FALSE(Start(line));
    ASSERT_EQ(box.Boxes.size(), 1u);
    EXPECT_EQ(box.Boxes[0].Text, "本游戏需从游戏大厅中启动！");
    EXPECT_EQ(box.Boxes[0].Title, "警告");
    EXPECT_EQ(box.Boxes[0].Flags, kMbOkOnly);
    EXPECT_TRUE(windows.Delivered.empty());
    EXPECT_TRUE(socket.ConnectAttempts().empty());
    EXPECT_EQ(endCode, kStartupFailedStatus);
    EXPECT_EQ(environment.FailureLines.size(), 1u);
    environment.FailureLines.clear();
    client.reset();
  }
}

// Unlike a bad launch line, this failure both shows a box and restores the lobby.
TEST_F(StartupTest, ASecondCopyShowsItsMessageRestoresTheLobbyAndEnds) {
  lock.AnotherCopyRunning = true;
  EXPECT_FALSE(Start());
  ASSERT_EQ(box.Boxes.size(), 1u);
  EXPECT_EQ(box.Boxes[0].Text, "Vostrel已经运行！");
  EXPECT_EQ(box.Boxes[0].Title, "警告");
  EXPECT_EQ(SysCommandsToLobby(), std::vector<std::uint32_t>{SC_RESTORE});
  EXPECT_TRUE(socket.ConnectAttempts().empty());
  EXPECT_EQ(endCode, kStartupFailedStatus);
  EXPECT_EQ(environment.FailureLines,
            std::vector<std::string>{"start-up failed: another copy is already running"});
}

// With no lobby window there is nothing to restore, so the failure line and the exit status are
// the only signs of what happened.
TEST_F(StartupTest, ALobbyThatIsGoneEndsTheStartWithoutAMessage) {
  windows.RemoveWindow("Wendrowe");
  EXPECT_FALSE(Start());
  EXPECT_TRUE(box.Boxes.empty());
  EXPECT_FALSE(windows.IsListening("Vostrel"));
  EXPECT_EQ(endCode, kStartupFailedStatus);
  EXPECT_EQ(environment.FailureLines,
            std::vector<std::string>{"start-up failed: the lobby window was not found"});
}

TEST_F(StartupTest, AProgramFolderThatCannotBeFoundFailsTheStart) {
  environment.Folder.clear();
  EXPECT_FALSE(Start());
  EXPECT_EQ(endCode, kStartupFailedStatus);
  EXPECT_EQ(environment.FailureLines,
            std::vector<std::string>{"start-up failed: the program's folder could not be found"});
  EXPECT_EQ(SysCommandsToLobby(), std::vector<std::uint32_t>{SC_RESTORE});
}

// The failure line is for a launcher's log: whatever fails, it never
// carries the ticket or the proxy password.
TEST_F(StartupTest, TheFailureLineNeverCarriesTheTicketOrThePassword) {
  // Each line fails at a different point: on the ticket itself, on a password of 308 bytes, and on
  // PropsAllowed after both secrets were read. A reason that quoted the value of the bad field
  // would show up in the first two.
  const std::string lines[] = {
      "n$TICKET票$h$8000$loc$",
      "n$TICKET$h$8000$loc$5$ph$1080$u$PASSWORD" + Repeat("p", 300) + "$",
      "n$TICKET$h$8000$loc$5$ph$1080$u$PASSWORD$0$L$W$x$",
  };
  for (const std::string& line : lines) {
    environment.FailureLines.clear();
    EXPECT_FALSE(Start(line));
    ASSERT_EQ(environment.FailureLines.size(), 1u);
    EXPECT_EQ(environment.FailureLines[0].find("TICKET"), std::string::npos) << environment.FailureLines[0];
    EXPECT_EQ(environment.FailureLines[0].find("PASSWORD"), std::string::npos) << environment.FailureLines[0];
    client.reset();
  }
}

TEST_F(StartupTest, TheLoginMessageCarriesNameAndTicketOneByteACharacter) {
  socket.SetConnectMode(FakeSocket::ConnectMode::kAccept);
  ASSERT_TRUE(Start("ABCDEFGHIJKLMNOPQRST$xy$127.0.0.1$8000$loc$"));
  // The login is written only after the connection is up and the loop has run, not inside Start.
  loop.Advance(4 * kTickMs);
  ASSERT_EQ(socket.Writes().size(), 1u);
  const std::vector<std::uint8_t>& login = socket.Writes()[0];
  ASSERT_EQ(login.size(), kNetMessageSize);
  std::vector<std::uint8_t> expected(kNetMessageSize, 0);
  expected[3] = 18;
  expected[14] = 1;
  // The name goes in first, from byte 16, and the ticket is then written over it from byte 32. The
  // 20 letters reach byte 35, so "xy" replaces Q and R at 32 and 33, while S and T remain at 34
  // and 35. Writing the two in the other order would destroy the ticket.
  const std::string name = "ABCDEFGHIJKLMNOP";  // the first 16 before the ticket
  std::copy(name.begin(), name.end(), expected.begin() + 16);
  expected[32] = 'x';
  expected[33] = 'y';
  // The name's characters beyond the ticket stay.
  expected[34] = 'S';
  expected[35] = 'T';
  EXPECT_EQ(login, expected);
  // The client keeps its own copy of the message, which has to match the bytes that were sent.
  const auto& kept = client->Connection.LoginMessage.Bytes();
  EXPECT_TRUE(std::equal(kept.begin(), kept.end(), expected.begin()));
}

TEST_F(StartupTest, StartUpLeavesTheTableInItsFirstState) {
  ASSERT_TRUE(Start());
  const ConnectionState& c = client->Connection;
  EXPECT_FALSE(c.AutoPlay);
  EXPECT_EQ(c.TurnSeconds, 10);
  EXPECT_FALSE(c.HandOver);
  // True at once, because there is no handshake to wait for; after a proxy line it is false until
  // the handshake is over.
  EXPECT_TRUE(client->Transport.ProxyDone);
  EXPECT_EQ(Form().Sysmsg[0].Items(), std::vector<std::string>{"正在连接服务器..."});
  EXPECT_EQ(client->Table.ShuffleCaptions[3], "正在随机换座中.....");
  EXPECT_TRUE(client->Table.ChromeHover);
  EXPECT_TRUE(client->Table.StartPending);
  EXPECT_EQ(client->Play.custom[0].seat, 0);
  // The background sound loops at full volume.
  const RecordingSoundDevice::Buffer& background = sound.Latest(kSoundFileChannel);
  EXPECT_EQ(background.Path, client->Table.SoundFiles[1]);
  EXPECT_TRUE(background.Playing);
  EXPECT_TRUE(background.Looped);
  // Zero is the full level here, not silence.
  EXPECT_EQ(background.Volume, 0);
  // Slots 2 and 4 are not checked, so this says nothing about them.
  for (int slot : {0, 1, 3, 5, 6, 7}) EXPECT_FALSE(c.Timers[slot].On) << slot;
}

}  // namespace
}  // namespace kelmar
