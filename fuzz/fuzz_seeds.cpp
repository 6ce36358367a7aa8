/*
 * Builds the seed inputs the fuzzer starts from and flattens an input to the bytes its decoder
 * reads back. Longer runs come from a TableCore driven through a login, optionally a deal, and a
 * closing, with its outbox drained after each stage. Single messages come from the server's
 * builders or the message structs, some parsed, changed and built again to reach a field's edge.
 * FuzzSeeds pairs each run or message with a setup byte that puts the client in the situation to
 * be tried.
 */
#include <algorithm>

#include "shared/messages/chat.h"
#include "shared/messages/coins.h"
#include "shared/messages/seating.h"
#include "shared/messages/table.h"
#include "transport/login_message.h"
#include "fuzz_input.h"
#include "table-server/server_messages.h"
#include "table-server/table_core.h"

namespace kelmar {

namespace {

// Sets nothing but the code, the sub code and the token, so the receiver finds the other fields as
// a fresh NetMessage holds them.
NetMessage Code(std::uint8_t code, std::uint8_t subCode = 0) {
  NetMessage msg;
  msg.SetCode(code);
  msg.SetSubCode(subCode);
  msg.SetServerToken(kServerToken);
  return msg;
}

// The message of the struct, with the server's token.
template <class Message>
NetMessage Seed(const Message& message) {
  NetMessage msg = message.Build();
  msg.SetServerToken(kServerToken);
  return msg;
}

// What the table server sends from the login to the client's first turn.
std::vector<NetMessage> TableSession(int clientSeat, bool dealToo) {
  TableConfig config;
  config.ClientSeat = clientSeat;
  config.Seed = 7;
  config.AdUrl = "http://ads.example.com/a";
  TableCore core(config);
  // The login has to come first: it is the only thing given to the core before its outbox is
  // taken.
  core.Receive(*BuildLoginMessage("fuzz", "ticket"));
  std::vector<NetMessage> out = core.TakeOutbox();
  if (dealToo) {
    core.DealAsIfReady();
    while (core.BotToAct()) core.PlayBot();
    // Each drain is appended behind the earlier ones, which keeps the messages in the order the
    // core produced them.
    std::vector<NetMessage> more = core.TakeOutbox();
    out.insert(out.end(), more.begin(), more.end());
  }
  core.CloseTable("牌桌已关闭");
  std::vector<NetMessage> closing = core.TakeOutbox();
  out.insert(out.end(), closing.begin(), closing.end());
  return out;
}

// Gives one row per seat, with the seat as a one-bit mask: seat 2 gets mask 1 << 2 = 4, place 3
// and, being even, a positive amount. Odd seats cover the negative case.
std::vector<NetMessage> ResultRows(std::uint8_t roundOutcome) {
  std::vector<NetMessage> rows;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    SeatResult result;
    result.Place = static_cast<std::uint8_t>(seat + 1);
    result.FinalPositive = seat % 2 == 0;
    result.FinalAmount = 100;
    result.RoundOutcome = roundOutcome;
    result.ResultText = "胜利";
    rows.push_back(HandResultRowMessage(static_cast<std::uint8_t>(1 << seat), 100, 3, result));
  }
  return rows;
}

}  // namespace

// The setup byte comes first, then every message at its full 272 bytes, so two messages give 1 + 2
// * 272 = 545 bytes. The decoder steps by that same size and stops after 64 messages, so anything
// beyond that would be lost.
std::vector<std::uint8_t> EncodeFuzzInput(const FuzzInput& input) {
  std::vector<std::uint8_t> bytes{input.Setup};
  for (const NetMessage& m : input.Messages) bytes.insert(bytes.end(), m.Bytes().begin(), m.Bytes().end());
  return bytes;
}

std::vector<FuzzInput> FuzzSeeds() {
  std::vector<FuzzInput> seeds;
  const std::vector<NetMessage> session = TableSession(2, false);
  const std::vector<NetMessage> hand = TableSession(0, true);
  const int setups[] = {0x00, kSetupPluginRunning, kSetupSpectator, kSetupRunPump,
                        kSetupPluginRunning | kSetupChestMode | kSetupRunPump};
  // The same session is replayed under each setup, so differences in handling come from the
  // client's situation and not from the messages.
  for (int setup : setups) {
    seeds.push_back({static_cast<std::uint8_t>(setup), session});
  }
  seeds.push_back({kSetupRunPump, hand});
  seeds.push_back({static_cast<std::uint8_t>(kSetupPluginRunning | kSetupMinimized), hand});

  const std::uint8_t seated = kSetupSeated;
  // The setup is taken as int because or-ing FuzzSetup values yields int; the cast brings it back
  // to the one byte that is encoded.
  auto one = [&](int setup, NetMessage msg) { seeds.push_back({static_cast<std::uint8_t>(setup), {msg}}); };
  one(0, LoginReplyMessage(kLoginAccepted, 15, 3, "https://ads.example.com/b"));
  one(0, LoginReplyMessage(2, 15, 3, ""));
  one(seated, PlayerInfoMessage(BotProfile(1), 1, 4, true));
  // Parsing a built message and building it again keeps the builder's other values and changes
  // just the fields set here.
  msg::PlayerInfo wealthy = msg::PlayerInfo::Parse(PlayerInfoMessage(BotProfile(2), 1, 8, false));
  wealthy.WealthMultiple = 120;
  wealthy.PropsOff = false;
  one(seated | kSetupPluginRunning, wealthy.Build());
  msg::PlayerLeft left;
  left.Account = "bot2";
  one(seated, Seed(left));
  // The struct is reused, so the account is still "bot2".
  left.NameShifted = true;
  one(seated | kSetupSpectator, Seed(left));
  one(seated, PlayerReadyMessage("bot3"));
  msg::TableStatus start = msg::TableStatus::Parse(TableStartInfoMessage(true));
  start.ShuffleRoom = true;
  start.ShowShuffle = true;
  start.WealthMultiple = 7;
  one(seated, start.Build());
  one(seated, Code(kTableStatusMessage, 1));
  msg::TableStatus broke;
  broke.Kind = 3;
  // 1 | 8 is 9, bits 0 and 3. The second seed drops bit 0 here, while ChangeRoomSeats keeps its 1.
  broke.OutOfCoinsSeats = 1 | 8;
  broke.ChangeRoomSeats = 1;
  one(seated, Seed(broke));
  broke.OutOfCoinsSeats = 8;
  one(seated | kSetupSpectator, Seed(broke));
  one(seated | kSetupPropShow | kSetupPluginRunning, TableClosedMessage("服务器维护"));
  msg::Chat chat;
  chat.Text = "hello";
  one(seated, Seed(chat));
  chat.Kind = msg::Chat::kPropNoticeKind1;
  one(seated | kSetupPluginRunning, Seed(chat));
  chat.Kind = 0x80000110u;
  one(seated | kSetupPluginRunning, Seed(chat));
  for (std::uint8_t code : {44, 45, 46, 17, 200}) one(kSetupPluginRunning, Code(code));
  one(seated, Seed(msg::OwnCoins{true, 5000}));
  one(seated, Seed(msg::PlayerCoins{false, 5000, "bot4"}));
  // The rows go in as one input, since the client should meet them one after another; the helper
  // above takes a single message.
  seeds.push_back({seated, ResultRows(0)});
  seeds.push_back({static_cast<std::uint8_t>(seated | kSetupPluginRunning | kSetupRunPump), ResultRows(1)});
  // The reconnecting setup matters for both replies: the fuzzer accepts an end of the client on a
  // refusal only while a reconnect is pending.
  one(kSetupReconnecting, ReconnectReplyMessage(kReconnectAccepted));
  one(kSetupReconnecting, ReconnectReplyMessage(kReconnectRefused));
  // The minimum keeps the start iterator inside the vector: of 30 messages the last 22 remain, and
  // a run shorter than 8 gives an empty range.
  const std::vector<NetMessage> dealAndTurn(hand.begin() + std::min<std::ptrdiff_t>(8, hand.size()),
                                            hand.end());
  seeds.push_back({seated, dealAndTurn});
  return seeds;
}

}  // namespace kelmar
