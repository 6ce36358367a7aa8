// Numbers and texts from the server that fit none of the client's tables:
// each has one sound reading, and none of them ends the client or reaches
// outside a table.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "connection/player_info.h"
#include "dispatch_fixture.h"
#include "shared/messages/coins.h"
#include "table/table.h"

namespace kelmar {
namespace {

// The ceiling for unsigned 32-bit values that are kept as signed ones: 2147483647, or 0x7FFFFFFF.
constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();

// Messages go straight to the dispatcher with the pump timers off, so their effect can be checked
// on the next line. DispatchSurvives turns only the end of the program into false; another
// exception still fails the test by itself.
class FaultsTest : public DispatchFixture {};

TEST_F(FaultsTest, AChatKindWithItsHighestBitSetIsAChatLineNotAPropsNotice) {
  RecordingPlugin& plugin = RunPlugin();
  // Read as signed numbers these kinds are all negative, so a signed comparison would sort them
  // wrongly. The plug-in is running and records what it is handed, hence an empty record means
  // that none was taken for a props notice.
  for (std::uint32_t kind : {0x80000110u, 0x80000104u, 0xFFFFFFFFu, 0x80000000u}) {
    SCOPED_TRACE(kind);
    const NetMessage chat = FromServer(ChatOfKind(kind));
    ASSERT_TRUE(DispatchSurvives(chat));
  }
  EXPECT_TRUE(plugin.received.empty());
}

TEST_F(FaultsTest, AWealthMultipleBeyondTheSignedRangeReadsAsTheLargestMultiple) {
  client->Play.custom[0].seat = 1;
  // The cast keeps the bit pattern, so the message carries 0x80000000, one more than the ceiling.
  // Seen from seat 0, the player described sits at index 2.
  Dispatch(PlayerInfoMsg(SixSeats()[2], 1, static_cast<std::int32_t>(0x80000000u)));
  EXPECT_EQ(client->Connection.WealthMultiple, kLargest);
  EXPECT_EQ(client->Table.SeatWealthMultiple[2], kLargest);
  EXPECT_EQ(Form().lbwealth.Caption, "2147483647");
  EXPECT_EQ(Form().lbwealth.FontSize, 13);

  NetMessage status = StatusMsg(0);
  // Written over the built message as raw bytes, to set all 32 bits of the number.
  status.SetU32LE(16, 0xFFFFFFFFu);
  ASSERT_TRUE(DispatchSurvives(status));
  EXPECT_EQ(client->Connection.WealthMultiple, kLargest);
  EXPECT_EQ(Form().lbwealth.Caption, "2147483647");
}

TEST_F(FaultsTest, ACounterBeyondTheSignedRangeReadsAsTheLargestCount) {
  NetMessage msg = PlayerInfoMsg(SixSeats()[0], 1);
  // The third value, 0x7FFFFFFF, is the largest that fits and must pass unchanged; the other three
  // lie above it and are cut down to it.
  msg.SetU32LE(152, 0xFFFFFFFFu);
  msg.SetU32LE(156, 0x80000000u);
  msg.SetU32LE(160, 0x7FFFFFFFu);
  msg.SetU32LE(164, 0x90000001u);
  Dispatch(msg);
  const PlayerInfo& own = client->Connection.Players[0];
  EXPECT_EQ(own.Logins, kLargest);
  EXPECT_EQ(own.Disconnects, kLargest);
  EXPECT_EQ(own.Wins, kLargest);
  EXPECT_EQ(own.Losses, kLargest);
}

TEST_F(FaultsTest, AFaceCodeOfAnyBytesShowsAnAvatarOfTheTable) {
  // The codes include a negative number, a letter with no digits, bytes that are not text and a
  // run of 16 letters. Each must still give an index from 0 to 19.
  const std::vector<std::string> faces = {"m0", "w0", "\xFF\xFE", "m-1", "w\xB0\xA1", std::string(16, 'w'),
                                          "mm"};
  for (const std::string& face : faces) {
    SCOPED_TRACE(face);
    Seat seat;
    seat.Face = face;
    // Emptied first, so that a picture found afterwards was set by this message.
    Form().Tou[0].Picture = nullptr;
    ASSERT_TRUE(DispatchSurvives(PlayerInfoMsg(seat, 1)));
    const int index = std::stoi(client->Connection.ScoreSeats[0].PicIndex);
    EXPECT_GE(index, 0);
    EXPECT_LT(index, 20);
    EXPECT_NE(Form().Tou[0].Picture.Get(), nullptr);
  }
}

TEST_F(FaultsTest, SeatBitsOutsideTheSixSeatsStillNameOneOfThem) {
  struct BitsCase {
    std::uint8_t Own;
    std::uint8_t Described;
    int Rel;
  };
  // Bits 6 and 7 are masked off; several bits count by the highest.
  const BitsCase cases[] = {
      {0xFF, 0xFF, 0}, {0x40, 0x80, 0}, {0xC1, 0x42, 1}, {0x00, 0x30, 5}, {0x04, 0x00, 4}};
  for (const BitsCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.Own} << " " << int{c.Described});
    client->Play.custom = {};
    Seat seat;
    seat.SeatBit = c.Described;
    seat.Account = "someone";
    ASSERT_TRUE(DispatchSurvives(PlayerInfoMsg(seat, c.Own)));
    EXPECT_EQ(client->Play.custom[c.Rel].name, "someone");
  }
  // A notice naming only bits beyond the seats names nobody.
  client->Play.custom[0].seat = 1;
  // Set beforehand, so that a notice wrongly matched to the user would show as an ended hand.
  client->Play.HandInProgress = true;
  NetMessage coins = StatusMsg(9);
  coins.SetSeatBit(0xC0);
  ASSERT_TRUE(DispatchSurvives(coins));
  EXPECT_TRUE(client->Play.HandInProgress);
  EXPECT_EQ(socket.State(), kSockConnected);
}

TEST_F(FaultsTest, TheSeatCountsStopAtTheEndsOfTheirRange) {
  client->Connection.SeatedCount = std::numeric_limits<std::int16_t>::max();
  client->Connection.PlayerInfoCount = std::numeric_limits<std::int16_t>::max();
  // Seats p1 as well, which gives the leave message further down a player to name.
  Dispatch(PlayerInfoMsg(SixSeats()[1], 1));
  EXPECT_EQ(client->Connection.SeatedCount, std::numeric_limits<std::int16_t>::max());
  EXPECT_EQ(client->Connection.PlayerInfoCount, std::numeric_limits<std::int16_t>::max());

  client->Connection.SeatedCount = std::numeric_limits<std::int16_t>::min();
  Dispatch(PlayerLeftMsg("p1"));
  EXPECT_EQ(client->Connection.SeatedCount, std::numeric_limits<std::int16_t>::min());
}

TEST_F(FaultsTest, ALeavingNameThatStandsForNoCharacterMatchesNobody) {
  SeatTable(0);
  // Seats 0 and 2 now have empty names, which a plain comparison with an empty leaving name would
  // match. The count staying at 6 shows that it does not.
  client->Play.custom[0].name.clear();  // as after a table reset
  client->Play.custom[2].name.clear();
  msg::PlayerLeft shiftedZero;
  shiftedZero.NameShifted = true;  // a first byte of 0 stands for -1
  ASSERT_TRUE(DispatchSurvives(FromServer(shiftedZero)));
  ASSERT_TRUE(DispatchSurvives(PlayerLeftMsg("")));
  EXPECT_EQ(client->Connection.SeatedCount, 6);
  EXPECT_EQ(client->Play.custom[1].name, "p1");
}

TEST_F(FaultsTest, CoinsForAPlayerWhoLeftOrForNoNameChangeNoSeat) {
  SeatTable(0);
  Dispatch(PlayerLeftMsg("p3"));
  Dispatch(FromServer(msg::PlayerCoins{false, 500, "p3"}));
  EXPECT_EQ(client->Connection.Players[3].Coins, 0);
  EXPECT_TRUE(Form().Cash[3].Caption.empty());

  // An empty account here would equal the empty name in the message. The seat keeps its 50000, the
  // 10000 * (4 + 1) it was given by SeatTable.
  client->Connection.Players[4].Account.clear();
  Dispatch(FromServer(msg::PlayerCoins{false, 500, ""}));
  EXPECT_EQ(client->Connection.Players[4].Coins, 50000);
}

TEST_F(FaultsTest, TextsOfBrokenDoubleByteCharactersStayInsideTheirMessage) {
  SeatTable(0);
  NetMessage closed = ServerMsg(kTableClosedMessage);
  // Fills the text to the last byte of the message with double-byte lead bytes, so no zero ends it
  // and reading has to stop at the message's own end.
  for (std::size_t i = 16; i < kNetMessageSize; ++i) closed.SetU8(i, 0x81);
  ASSERT_TRUE(DispatchSurvives(closed));
  EXPECT_FALSE(OtherExitForm(*client).Label1.Caption.empty());

  NetMessage info = PlayerInfoMsg(SixSeats()[0], 1);
  for (std::size_t i = 16; i < 234; ++i) {
    // These two bytes keep the values the builder gave them.
    if (i != 208 && i != 226) info.SetU8(i, 0xFF);
  }
  ASSERT_TRUE(DispatchSurvives(info));
}

// The seat number and seat bit the plug-in hands back are taken only when
// they name a seat; anything else leaves the ones it was given.
TEST_F(FaultsTest, ThePluginWritingBackASeatCannotPickAControlOutsideTheTable) {
  struct Case {
    std::int16_t seat;
    std::uint8_t seatBit;
  };
  // None of these seats lies in 0 to 5, and none of the bit values names exactly one seat: 0xFF
  // and 0x03 have several bits, 0 has none and 0x40 is beyond the sixth.
  for (const Case& c : {Case{31000, 0xFF}, Case{-1, 0}, Case{6, 0x40}, Case{-32768, 0x03}}) {
    SCOPED_TRACE(c.seat);
    RecordingPlugin& plugin = RunPlugin();
    // The case is captured by value because the plug-in, and this function with it, lives on after
    // the loop has moved to the next case. The fields are references, so writing them changes the
    // caller's values.
    plugin.rewrite = [c](const RecordingPlugin::Userinfo& info) {
      info.seat = c.seat;
      info.seatBit = c.seatBit;
    };
    client->Play.custom[0].seat = 1;
    client->Play.custom[5] = SeatRecord{};
    Form().Nid[5].Caption.clear();
    ASSERT_TRUE(DispatchSurvives(PlayerInfoMsg(SixSeats()[5], 1)));
    EXPECT_EQ(plugin.userinfoSeats, std::vector<std::int16_t>{5});
    // Bit 32 is 1 << 5, the seat from the message, not what the plug-in wrote.
    EXPECT_EQ(client->Play.custom[5].seat, 32);
    EXPECT_TRUE(Form().Tou[5].Visible);
    EXPECT_EQ(Form().name2.Caption, "玩家5");
    EXPECT_EQ(Form().Nid[5].Caption, "[新手] 玩家5");
  }
}

}  // namespace
}  // namespace kelmar
