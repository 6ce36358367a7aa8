// The login reply and the table's start information.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "connection/login_reply.h"
#include "connection/settings.h"
#include "dispatch_fixture.h"

namespace kelmar {
namespace {

// The limit is passed one higher than the value it sets, so the default 4 sends a TimeoutLimit of
// 3. The address is cut at 100 characters; one of exactly 100 goes out whole, which the longest
// advert case below needs.
NetMessage LoginReplyMsg(std::uint8_t result, std::string_view address = "", std::uint8_t limitPlusOne = 4,
                         std::uint8_t seconds = 15) {
  msg::LoginReply reply;
  reply.Result = result;
  reply.TimeoutLimit = static_cast<std::int16_t>(limitPlusOne - 1);
  reply.TurnSeconds = seconds;
  reply.AdPageUrl = std::string(address.substr(0, 100));
  return FromServer(reply, 0x1818);
}

using LoginReplyTest = DispatchFixture;

// One accepted reply is checked for what it takes from the server, what it clears and what it
// reports to the lobby. A second reply then shows which effects repeat.
TEST_F(LoginReplyTest, AnAcceptedLoginWritesTheWelcomeAndTakesTheTimesFromTheServer) {
  // These four members get values the reply has to clear. Left at their defaults, they could pass
  // the checks below without the handler having touched them.
  client->Connection.HandOver = true;
  client->Connection.HeldPropArmed1 = true;
  client->Connection.HeldPropCommand[1].SetCode(kPropCommand);
  client->Connection.InGame = 1;
  Dispatch(LoginReplyMsg(1, "", 4, 20));
  const ConnectionState& c = client->Connection;
  EXPECT_TRUE(c.LoggedIn);
  EXPECT_TRUE(c.LoginAccepted);
  EXPECT_EQ(c.TimeoutLimit, 3);
  EXPECT_EQ(c.TurnSeconds, 20);
  EXPECT_FALSE(c.HandOver);
  EXPECT_FALSE(c.HeldPropArmed1);
  EXPECT_EQ(c.HeldPropCommand[1], NetMessage{});
  EXPECT_EQ(c.InGame, 0);
  EXPECT_TRUE(c.StatusIntroPending);
  EXPECT_TRUE(Form().TimerKeepAlive.Enabled);
  EXPECT_EQ(Form().TimerKeepAlive.Interval, 5000);
  // The whole list is compared, so an extra line fails as well as a wrong one.
  EXPECT_EQ(Form().Sysmsg[0].Items(), std::vector<std::string>{"欢迎进入www.oberquill.example"});
  EXPECT_EQ(Form().Sysmsg[1].Items(), std::vector<std::string>{kRoundRuleLine});
  EXPECT_EQ(ToLobby(), std::vector<std::uint32_t>{LobbyMsgConnected});
  // No address: no advert, no shuffle page.
  EXPECT_FALSE(Form().WebBrowser1.Visible);
  EXPECT_TRUE(Form().WebBrowser1.LocationURL.empty());
  EXPECT_TRUE(client->Table.ShufflePageUrl.empty());

  // Every accepted reply says so again; with auto-play the turn is 1 s.
  client->Connection.AutoPlay = true;
  Dispatch(LoginReplyMsg(1, "", 4, 20));
  // The second reply carries 20 seconds again, but AutoPlay was set before it was handled, so 1 is
  // kept instead.
  EXPECT_EQ(client->Connection.TurnSeconds, 1);
  // ToLobby gathers messages over the whole test, so the second reply appears as a second entry.
  // Welcome lines do not pile up: Sysmsg[0] still has one.
  EXPECT_EQ(ToLobby(), (std::vector<std::uint32_t>{LobbyMsgConnected, LobbyMsgConnected}));
  EXPECT_EQ(Form().Sysmsg[0].ListCount(), 1);
}

TEST_F(LoginReplyTest, TheOperatorsHostIsASetting) {
  // Set before the dispatch, because the welcome line is written while the reply is handled.
  environment.Variables[kOperatorWebHostVariable] = "games.example.org";
  Dispatch(LoginReplyMsg(1));
  EXPECT_EQ(Form().Sysmsg[0].List(0), "欢迎进入games.example.org");
  environment.Variables[kOperatorWebHostVariable] = "";
  EXPECT_EQ(OperatorWebHost(environment), kDefaultOperatorWebHost);
}

struct AdvertCase {
  const char* Address;
  const char* Loaded;  // the address the panel loads; nullptr: no advert
};

TEST_F(LoginReplyTest, OnlyAWebPageFromTheServerIsLoadedAsTheAdvert) {
  // The prefix has 23 characters, so 77 times 'a' brings the address to exactly 100.
  const std::string longAddress = "http://ads.example.com/" + std::string(100 - 23, 'a');
  // The table holds pointers into longAddress, which therefore has to outlive it and stay
  // unchanged.
  const AdvertCase cases[] = {
      {"http://ads.example.com/a", "http://ads.example.com/a"},
      {"HTTPS://ads.example.com/b?c=1", "HTTPS://ads.example.com/b?c=1"},
      {longAddress.c_str(), longAddress.c_str()},  // 100 characters, no zero byte: taken whole
      // Without a scheme, as a browser's address line takes it.
      {"ad.example.com/x.htm", "http://ad.example.com/x.htm"},
      {"ad.example.com", "http://ad.example.com"},
      {"ads.example.com:8080/a", "http://ads.example.com:8080/a"},
      {"localhost:8080", "http://localhost:8080"},
      {"javascript:alert(1)", nullptr},
      {"JavaScript:alert(1)", nullptr},
      {"file:///etc/passwd", nullptr},
      {"data:text/html,<b>x</b>", nullptr},
      {"ftp://ads.example.com/", nullptr},
      {"ad.example.com:x/y", nullptr},  // a scheme of its own
      {"http://", nullptr},
      {"http:///etc/passwd", nullptr},
      {"http://ads.example.com/a b", nullptr},
      {"ad.example.com/a b", nullptr},
      {"http://ads.example.com/\x01", nullptr},
      {"ad.example.com\\x", nullptr},
      {"about:blank", nullptr},
      {"/local/page.html", nullptr},
      {"//ads.example.com/a", nullptr},
  };
  for (const AdvertCase& c : cases) {
    SCOPED_TRACE(c.Address);
    // All cases share one client, so the traces of the case before are wiped first. The marker
    // "before" lets the checks tell a shuffle page left alone from one that was emptied.
    Form().WebBrowser1.Visible = false;
    Form().WebBrowser1.LocationURL.clear();
    client->Table.ShufflePageUrl = "before";
    Dispatch(LoginReplyMsg(1, c.Address));
    EXPECT_EQ(Form().WebBrowser1.Visible, c.Loaded != nullptr);
    if (c.Loaded) {
      EXPECT_EQ(Form().WebBrowser1.LocationURL, c.Loaded);
      EXPECT_EQ(client->Connection.AdPageUrl, c.Loaded);
      EXPECT_EQ(client->Table.ShufflePageUrl, std::string(c.Loaded) + ".gamead");
    } else {
      EXPECT_TRUE(Form().WebBrowser1.LocationURL.empty());
      // A refused address leaves the earlier shuffle page standing but empties AdPageUrl. The loop
      // does not reset AdPageUrl, so the "javascript:" case, coming right after an accepted
      // address, proves that the reply itself empties it.
      EXPECT_EQ(client->Table.ShufflePageUrl, "before");
      EXPECT_TRUE(client->Connection.AdPageUrl.empty());
    }
  }
}

// Result 2 has a text of its own, while 0 and 3 share the "not verified" one. Each refusal ends
// the client, which is what a false return from DispatchSurvives reports.
TEST_F(LoginReplyTest, ARefusedLoginTellsTheLobbyRestoresItAndEnds) {
  struct RefusalCase {
    std::uint8_t Result;
    const char* Text;
  };
  for (const RefusalCase& c : {RefusalCase{2, kGameNotStartedText}, RefusalCase{0, kNotVerifiedText},
                               RefusalCase{3, kNotVerifiedText}}) {
    SCOPED_TRACE(c.Result);
    // Delivered messages add up over the cases, and the lobby checks below compare the complete
    // list.
    windows.Delivered.clear();
    client->Connection.LoggedIn = false;
    EXPECT_FALSE(DispatchSurvives(LoginReplyMsg(c.Result)));
    EXPECT_FALSE(client->Connection.LoggedIn);
    EXPECT_EQ(Form().Sysmsg[0].Items(), std::vector<std::string>{c.Text});
    // The order counts: the lobby first gets its own message, which is LobbyMsgConnect and not the
    // LobbyMsgConnected of an accepted login, and then the command that restores its window.
    EXPECT_EQ(ToLobby(), (std::vector<std::uint32_t>{LobbyMsgConnect, WM_SYSCOMMAND}));
    EXPECT_EQ(SysCommandsToLobby(), std::vector<std::uint32_t>{SC_RESTORE});
    // Both outcomes reset the held prop commands and the keep-alive.
    EXPECT_TRUE(Form().TimerKeepAlive.Enabled);
    EXPECT_TRUE(client->Connection.StatusIntroPending);
  }
}

// --- Table status ---------------------------------------------------------

class TableStatusTest : public DispatchFixture {};

// StatusIntroPending marks the next start information as the first one. That message uses up the
// mark, lays out the shuffle screen and, with ShowShuffle set, shows it at once.
TEST_F(TableStatusTest, TheFirstStartInformationLaysOutTheShuffleScreenAndCanShowIt) {
  // The page is set directly, so this test does not depend on a login reply.
  client->Table.ShufflePageUrl = "http://ads.example.com/x.gamead";
  client->Connection.StatusIntroPending = true;
  msg::TableStatus start;
  start.ShuffleRoom = true;
  start.ShowShuffle = true;
  Dispatch(StatusMsg(start));
  MainForm& form = Form();
  EXPECT_FALSE(client->Connection.StatusIntroPending);
  EXPECT_TRUE(client->Table.SeatShuffleRoom);
  EXPECT_TRUE(client->Table.ShufflePending);
  // The layout is a chain: Time_Img is placed from Imgwealth, ImgShuffle from Time_Img, and the
  // label and the browser panel from ImgShuffle. Moving one control moves all those after it.
  EXPECT_EQ(form.Time_Img.Left, form.Imgwealth.Left + form.Imgwealth.Width - 50);
  EXPECT_EQ(form.Time_Img.Top, form.Imgwealth.Top - 120);
  EXPECT_EQ(form.ImgShuffle.Left, form.Time_Img.Left + form.Time_Img.Width + 6);
  EXPECT_EQ(form.LblShuffle.Top, form.ImgShuffle.Top + 6);
  EXPECT_EQ(form.WebBrowser2.Top, form.ImgShuffle.Top + form.ImgShuffle.Height);
  EXPECT_EQ(form.WebBrowser2.Height, 2 * form.ImgShuffle.Height);
  EXPECT_TRUE(form.ImgShuffle.Visible);
  EXPECT_TRUE(form.LblShuffle.Visible);
  EXPECT_EQ(form.LblShuffle.Caption, client->Table.ShuffleCaptions[0]);
  EXPECT_TRUE(form.TimerShuffle.Enabled);
  EXPECT_EQ(form.TimerShuffle.Interval, 300);
  EXPECT_TRUE(client->Table.ShuffleShown);
  EXPECT_EQ(form.WebBrowser2.LocationURL, "http://ads.example.com/x.gamead");
  EXPECT_TRUE(form.WebBrowser2.Visible);
}

// A server that sends its advert without a scheme keeps both panels.
TEST_F(TableStatusTest, AnAdvertWithoutASchemeAlsoGivesTheShufflePage) {
  // StatusIntroPending is not set by hand here, because the accepted reply raises it. The address
  // is completed before the suffix is added, so both panels get a full http address.
  Dispatch(LoginReplyMsg(1, "ad.example.com/x.htm"));
  msg::TableStatus start;
  start.ShowShuffle = true;
  Dispatch(StatusMsg(start));
  EXPECT_EQ(Form().WebBrowser1.LocationURL, "http://ad.example.com/x.htm");
  EXPECT_EQ(Form().WebBrowser2.LocationURL, "http://ad.example.com/x.htm.gamead");
  EXPECT_TRUE(Form().WebBrowser2.Visible);
}

TEST_F(TableStatusTest, WithoutByte13TheScreenIsOnlyLaidOutAndLaterStartInformationLaysOutNothing) {
  client->Connection.StatusIntroPending = true;
  // Sub-code 0 is the start information, here with ShowShuffle left unset. The layout is still
  // done and ShufflePending raised, but nothing becomes visible.
  Dispatch(StatusMsg(0));
  EXPECT_TRUE(client->Table.ShufflePending);
  EXPECT_FALSE(Form().ImgShuffle.Visible);
  EXPECT_FALSE(client->Table.SeatShuffleRoom);

  // 777 is a marker that a second layout would overwrite. The first message has already used up
  // StatusIntroPending, so the ShowShuffle of the next one has no effect.
  Form().Time_Img.Left = 777;
  client->Table.ShufflePending = false;
  msg::TableStatus again;
  again.ShowShuffle = true;
  Dispatch(StatusMsg(again));
  EXPECT_EQ(Form().Time_Img.Left, 777);
  EXPECT_FALSE(client->Table.ShufflePending);
  EXPECT_FALSE(Form().ImgShuffle.Visible);
}

// For a spectator the mark falls as it does for a player, but the marker position 777 survives, so
// no layout took place.
TEST_F(TableStatusTest, ASpectatorConsumesTheFirstStartInformationWithoutLayingOutAnything) {
  client->Connection.SpectatorMode = true;
  client->Connection.StatusIntroPending = true;
  Form().Time_Img.Left = 777;
  msg::TableStatus start;
  start.ShowShuffle = true;
  Dispatch(StatusMsg(start));
  EXPECT_FALSE(client->Connection.StatusIntroPending);
  EXPECT_FALSE(client->Table.ShufflePending);
  EXPECT_EQ(Form().Time_Img.Left, 777);
}

// No login reply has given a shuffle page here. The shuffle picture still appears; just the
// browser panel stays hidden and unloaded.
TEST_F(TableStatusTest, TheShuffleScreenShowsNoPanelWithoutAShufflePage) {
  client->Connection.StatusIntroPending = true;
  msg::TableStatus start;
  start.ShowShuffle = true;
  Dispatch(StatusMsg(start));
  EXPECT_TRUE(Form().ImgShuffle.Visible);
  EXPECT_FALSE(Form().WebBrowser2.Visible);
  EXPECT_TRUE(Form().WebBrowser2.LocationURL.empty());
}

// While the round goes on, 1 finishes it and other values such as 0 or 7 do not. Once it is
// finished, a 0 does not reopen it. RoundFinishedByStatus keeps step with RoundFinished in each
// case.
TEST_F(TableStatusTest, TheRoundFinishedByteIsReadOnlyWhileTheRoundGoesOn) {
  struct RoundCase {
    bool Before;
    std::uint8_t Byte;
    bool After;
  };
  for (const RoundCase& c : {RoundCase{false, 1, true}, RoundCase{false, 0, false},
                             RoundCase{false, 7, false}, RoundCase{true, 0, true}}) {
    SCOPED_TRACE(c.Byte);
    client->Connection.RoundFinished = c.Before;
    client->Connection.RoundFinishedByStatus = c.Before;
    msg::TableStatus start;
    start.RoundFinished = c.Byte;
    Dispatch(StatusMsg(start));
    EXPECT_EQ(client->Connection.RoundFinished, c.After);
    EXPECT_EQ(client->Connection.RoundFinishedByStatus, c.After);
  }
}

// A WealthMultiple of 0 means that the room has no badge. The 99 in the message is then ignored,
// and a badge that was showing is hidden.
TEST_F(TableStatusTest, AStatusMessageUpdatesTheWealthBadgeOnlyInARoomThatHasOne) {
  msg::TableStatus start;
  start.WealthMultiple = 99;
  NetMessage msg = StatusMsg(start);
  Form().lbwealth.Visible = true;
  Dispatch(msg);
  EXPECT_EQ(client->Connection.WealthMultiple, 0);
  EXPECT_FALSE(Form().lbwealth.Visible);
  EXPECT_FALSE(Form().Imgwealth.Visible);

  // The same message is sent again, so the different outcome comes from this value alone: with 5
  // in place, the 99 is taken over and shown.
  client->Connection.WealthMultiple = 5;
  Dispatch(msg);
  EXPECT_EQ(client->Connection.WealthMultiple, 99);
  EXPECT_EQ(Form().lbwealth.Caption, "99");
  EXPECT_EQ(Form().lbwealth.FontSize, 18);
  // Three digits need the smaller font: 99 is drawn at 18, 100 at 13.
  start.WealthMultiple = 100;
  Dispatch(StatusMsg(start));
  EXPECT_EQ(Form().lbwealth.FontSize, 13);
  EXPECT_TRUE(Form().lbwealth.Visible);
  EXPECT_TRUE(Form().Imgwealth.Visible);
}

// Sub-code 0, used in the tests above, would use up StatusIntroPending. With 1 and 2 the mark and
// the running hand both stay as they were.
TEST_F(TableStatusTest, SubCodesOneAndTwoChangeNothing) {
  for (std::uint8_t kind : {1, 2}) {
    SCOPED_TRACE(kind);
    client->Connection.StatusIntroPending = true;
    client->Play.HandInProgress = true;
    NetMessage msg = StatusMsg(kind);
    // The message is given content, the bits of all six seats among it, so that a handler
    // overlooking the sub-code would have something to act on.
    msg.SetSeatBit(0x3F);
    msg.SetU8(26, 1);
    ASSERT_TRUE(DispatchSurvives(msg));
    EXPECT_TRUE(client->Connection.StatusIntroPending);
    EXPECT_TRUE(client->Play.HandInProgress);
    EXPECT_FALSE(client->Connection.RoundFinished);
    EXPECT_EQ(socket.State(), kSockConnected);
  }
}

}  // namespace
}  // namespace kelmar
