/*
 * Drives a TableCore in memory, with no socket: each test hands it client messages through Receive
 * and inspects what TakeOutbox returns, mostly as raw bytes at fixed offsets. Taking the outbox
 * also empties it, so tests discard the login and deal messages before the step they check. A
 * login brings the reply, six seat descriptions and a status; the ready command (code 16) then
 * brings the deal. Later tests cover refusal, reconnecting and closing the table.
 */
#include <gtest/gtest.h>

#include <set>
#include <span>

#include "shared/text.h"
#include "table-server/message_log.h"
#include "table-server/table_core.h"
#include "table_client_script.h"

namespace kelmar {
namespace {

// Stops at the first zero or after size bytes, so a field filled to its last byte needs no
// terminator: a 16-character name in a 16-byte field comes back whole.
std::string Bytes(const NetMessage& m, std::size_t first, std::size_t size) {
  std::string text;
  for (std::size_t i = first; i < first + size && m.U8(i) != 0; ++i)
    text.push_back(static_cast<char>(m.U8(i)));
  return text;
}

// Returns UTF-8, so results compare directly with the literals in this source. Bytes above would
// return the undecoded GBK.
std::string Gbk(const NetMessage& m, std::size_t first, std::size_t size) {
  return ReadGbkField(std::span<const std::uint8_t>(m.Bytes()).subspan(first, size));
}

TEST(TableServerLogin, ReplySeatingAndStatusAtTheirOffsets) {
  TableConfig config;
  config.ClientSeat = 2;
  config.TurnSeconds = 20;
  config.TimeoutLimit = 3;
  config.AdUrl = "http://127.0.0.1/ad";
  TableCore core(config);
  core.Receive(test::ClientLogin("ann", "ticket-xyz"));
  const std::vector<NetMessage> out = core.TakeOutbox();
  // One reply, six seat descriptions and one status. It must be an ASSERT, because the indexes up
  // to out[7] below rely on it.
  ASSERT_EQ(out.size(), 8u);

  for (const NetMessage& m : out) {
    EXPECT_EQ(m.U8(260), kServerToken[0]);
    EXPECT_EQ(m.U8(261), kServerToken[1]);
  }

  const NetMessage& reply = out[0];
  EXPECT_EQ(reply.U8(3), 18);
  EXPECT_EQ(reply.U8(15), 1);
  // TimeoutLimit is 3, so the byte on the wire is 3 + 1 = 4.
  EXPECT_EQ(reply.U8(10), 4) << "the timeout limit plus 1";
  EXPECT_EQ(reply.U8(11), 20);
  EXPECT_EQ(Bytes(reply, 16, 100), "http://127.0.0.1/ad");

  std::set<int> described;
  for (int k = 0; k < 6; ++k) {
    const NetMessage& info = out[1 + k];
    SCOPED_TRACE(k);
    EXPECT_EQ(info.U8(3), 20);
    // Seats travel as bits: ClientSeat 2 is 1 << 2 = 4.
    EXPECT_EQ(info.U8(6), 4) << "every message names the client's own seat";
    const int seatBit = info.U8(226);
    described.insert(seatBit);
    const bool own = seatBit == 4;
    EXPECT_EQ(own, k == 0) << "the client's own seat comes first";
    EXPECT_EQ(info.U8(208), own ? 0 : 1) << "the bots are ready";
    // Byte 226 is the low byte of a 64-bit little-endian number. Reading all eight bytes and
    // getting the same value proves that the upper seven are zero.
    EXPECT_EQ(info.U64LE(226), static_cast<std::uint64_t>(seatBit))
        << "the tail number is the seat bit alone";
    EXPECT_EQ(info.S32LE(234), 0) << "no wealth multiple";
    EXPECT_EQ(info.U8(255), 1) << "props off";
    const std::string account = Bytes(info, 168, 16);
    const std::string face = Bytes(info, 48, 16);
    if (own) {
      EXPECT_EQ(account, "ann");
      EXPECT_EQ(Gbk(info, 16, 32), "ann");
    } else {
      EXPECT_FALSE(account.empty());
      EXPECT_FALSE(Gbk(info, 16, 32).empty());
    }
    // Guards the face[0] access below: an empty name ends the test here.
    ASSERT_GE(face.size(), 2u);
    EXPECT_TRUE(face[0] == 'm' || face[0] == 'w');
    EXPECT_GT(info.U64LE(96), 0u) << "coins";
    // Read two bytes at a time by the client: whole double-byte characters.
    const std::string level = Gbk(info, 112, 16);
    // Searching backwards from position 0 can only match at the start, so this is a prefix check.
    EXPECT_EQ(level.rfind("第", 0), 0u);
    // ASCII takes one byte in GBK and a Chinese character two, so "第1" would be 3 bytes and fail.
    EXPECT_EQ(Utf8ToGbk(level).size() % 2, 0u);
    EXPECT_EQ(Utf8ToGbk(Gbk(info, 184, 24)).size() % 2, 0u);
    EXPECT_EQ(Utf8ToGbk(Gbk(info, 72, 8)).size() % 2, 0u);
  }
  // The loop checks each seat by itself; the set shows that no seat is described twice or left
  // out.
  EXPECT_EQ(described, (std::set<int>{1, 2, 4, 8, 16, 32}));

  const NetMessage& status = out[7];
  EXPECT_EQ(status.U8(3), 16);
  EXPECT_EQ(status.U8(15), 0) << "start information";
  EXPECT_EQ(status.U8(11), 0) << "no seat shuffle";
  EXPECT_EQ(status.U8(13), 0);
  EXPECT_EQ(status.U32LE(16), 0u);
  EXPECT_EQ(core.Phase(), TablePhase::AwaitReady);
}

TEST(TableServerLogin, ARefusedLoginGetsOnlyTheRefusal) {
  TableConfig config;
  config.RefuseLogin = true;
  TableCore core(config);
  core.Receive(test::ClientLogin("ann", "ticket"));
  const std::vector<NetMessage> out = core.TakeOutbox();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].U8(3), 18);
  // Value 1 is the accepted login, as in the test above, and 2 is a different refusal, so both are
  // ruled out.
  EXPECT_NE(out[0].U8(15), 1);
  EXPECT_NE(out[0].U8(15), 2) << "the not-verified refusal";
  EXPECT_EQ(core.Phase(), TablePhase::AwaitLogin);
  // The same command after an accepted login brings the deal, code 1. Only deals are filtered for,
  // so another kind of answer would not fail this.
  core.Receive(test::ClientCommand(16, 1, 1));
  EXPECT_TRUE(test::OfCode(core.TakeOutbox(), 1).empty()) << "no deal without a login";
}

TEST(TableServerLogin, TheTicketIsNeitherTakenForTheNameNorLogged) {
  // A name of 16 characters has no zero before the ticket.
  const std::string name = "abcdefghijklmnop";
  // The name fills its 16 bytes, so a reader that looks only for a zero would run on into the
  // ticket.
  const NetMessage login = test::ClientLogin(name, "TOPSECRET");
  TableCore core(TableConfig{});
  core.Receive(login);
  const std::vector<NetMessage> out = core.TakeOutbox();
  ASSERT_GE(out.size(), 2u);
  EXPECT_EQ(Bytes(out[1], 168, 16), name);
  const std::string line = DescribeMessage(login, Direction::Received);
  // Shows that the line really describes the login; without this, an empty line would pass the
  // ticket check below.
  EXPECT_NE(line.find("code=18"), std::string::npos);
  EXPECT_EQ(line.find("TOPSECRET"), std::string::npos) << line;

  // Only the code changes, so the ticket stays at the same place in a message of another kind.
  NetMessage reconnect = login;
  reconnect.SetCode(28);
  EXPECT_EQ(DescribeMessage(reconnect, Direction::Received).find("TOPSECRET"), std::string::npos);
}

TEST(TableServerLogin, ReconnectRepliesFollowTheAnswerSet) {
  struct Case {
    bool Accept;
    std::uint8_t Expected;
  };
  for (const Case& c : {Case{true, 1}, Case{false, 2}}) {
    TableCore core(TableConfig{});
    core.Receive(test::ClientLogin("ann", "t"));
    core.Receive(test::ClientCommand(16, 1, 1));
    // Drops the login and deal messages, so that out[0] below is the answer to the reconnect.
    core.TakeOutbox();
    core.SetReconnectAnswer(c.Accept);
    NetMessage request = test::ClientLogin("ann", "t");
    request.SetCode(28);
    request.SetServerToken(kServerToken);
    // The request must name the hand being played; the next test shows that a number one off is
    // refused even with the default settings.
    request.SetGameNumber(core.GameNumber());
    core.Receive(request);
    const std::vector<NetMessage> out = core.TakeOutbox();
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out[0].U8(3), 29);
    EXPECT_EQ(out[0].U8(15), c.Expected);
    // The client leads the first hand; an accepted reconnect gives it the turn again.
    if (c.Accept) {
      // The reply comes first and the turn second. Byte 11 holds the seat bit 1, which is seat 0.
      ASSERT_EQ(out.size(), 2u);
      EXPECT_EQ(out[1].U8(3), 6);
      EXPECT_EQ(out[1].U8(11), 1);
      EXPECT_EQ(out[1].U8(17), 0);
    } else {
      EXPECT_EQ(out.size(), 1u);
    }
  }
}

TEST(TableServerLogin, AReconnectRequestIsRefusedWithoutItsHandToReturnTo) {
  struct Case {
    const char* what;
    bool dealt;
    std::int32_t gameOffset;  // from the hand being played
  };
  for (const Case& c : {Case{"before any login", false, 0}, Case{"for an earlier hand", true, -1},
                        Case{"for a hand not dealt", true, 1}}) {
    SCOPED_TRACE(c.what);
    TableCore core(TableConfig{});
    if (c.dealt) {
      core.Receive(test::ClientLogin("ann", "t"));
      core.Receive(test::ClientCommand(16, 1, 1));
      core.TakeOutbox();
    }
    NetMessage request = test::ClientLogin("ann", "t");
    request.SetCode(28);
    // In the first case the offset is 0, so the request carries the core's own number and is still
    // refused: a matching number is not enough without a hand in play.
    request.SetGameNumber(core.GameNumber() + c.gameOffset);
    core.Receive(request);
    const std::vector<NetMessage> out = core.TakeOutbox();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].U8(3), 29);
    EXPECT_EQ(out[0].U8(15), 2);
    EXPECT_FALSE(core.LastReconnectAccepted());
  }
}

TEST(TableServerLogin, ClosingTheTableSendsTheReasonAndDealsNoMore) {
  TableCore core(TableConfig{});
  core.Receive(test::ClientLogin("ann", "t"));
  core.TakeOutbox();
  core.CloseTable("服务器维护");
  const std::vector<NetMessage> out = core.TakeOutbox();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].U8(3), 22);
  EXPECT_EQ(Gbk(out[0], 16, 200), "服务器维护");
  // The first GBK byte of 服 is 0xB7, while its UTF-8 form starts with 0xE6, so this tells the two
  // encodings apart.
  EXPECT_EQ(out[0].U8(16), 0xB7) << "GBK on the wire";
  // A ready command would normally start the deal; after closing, nothing at all may come back.
  core.Receive(test::ClientCommand(16, 1, 1));
  EXPECT_TRUE(core.TakeOutbox().empty());
}

}  // namespace
}  // namespace kelmar
