#include <algorithm>

#include "transport/login_message.h"
#include "fuzz_input.h"
#include "table-server/server_messages.h"
#include "table-server/table_core.h"

namespace kelmar {

namespace {

NetMessage Code(std::uint8_t code, std::uint8_t subCode = 0) {
  NetMessage msg;
  msg.SetCode(code);
  msg.SetSubCode(subCode);
  msg.SetServerToken(kServerToken);
  return msg;
}

void Text(NetMessage& msg, std::size_t first, std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) msg.SetU8(first + i, static_cast<std::uint8_t>(bytes[i]));
}

// What the table server sends from the login to the client's first turn.
std::vector<NetMessage> TableSession(int clientSeat, bool dealToo) {
  TableConfig config;
  config.ClientSeat = clientSeat;
  config.Seed = 7;
  config.AdUrl = "http://ads.example.com/a";
  TableCore core(config);
  core.Receive(*BuildLoginMessage("fuzz", "ticket"));
  std::vector<NetMessage> out = core.TakeOutbox();
  if (dealToo) {
    core.DealAsIfReady();
    while (core.BotToAct()) core.PlayBot();
    std::vector<NetMessage> more = core.TakeOutbox();
    out.insert(out.end(), more.begin(), more.end());
  }
  core.CloseTable("牌桌已关闭");
  std::vector<NetMessage> closing = core.TakeOutbox();
  out.insert(out.end(), closing.begin(), closing.end());
  return out;
}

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
  for (int setup : setups) {
    seeds.push_back({static_cast<std::uint8_t>(setup), session});
  }
  seeds.push_back({kSetupRunPump, hand});
  seeds.push_back({static_cast<std::uint8_t>(kSetupPluginRunning | kSetupMinimized), hand});

  const std::uint8_t seated = kSetupSeated;
  auto one = [&](int setup, NetMessage msg) { seeds.push_back({static_cast<std::uint8_t>(setup), {msg}}); };
  one(0, LoginReplyMessage(kLoginAccepted, 15, 3, "https://ads.example.com/b"));
  one(0, LoginReplyMessage(2, 15, 3, ""));
  one(seated, PlayerInfoMessage(BotProfile(1), 1, 4, true));
  NetMessage wealthy = PlayerInfoMessage(BotProfile(2), 1, 8, false);
  wealthy.SetS32LE(234, 120);
  wealthy.SetU8(255, 0);
  one(seated | kSetupPluginRunning, wealthy);
  NetMessage left = Code(kPlayerLeftMessage);
  Text(left, 16, "bot2");
  one(seated, left);
  left.SetU8(8, 1);
  left.SetU8(16, 'c');
  one(seated | kSetupSpectator, left);
  one(seated, PlayerReadyMessage("bot3"));
  NetMessage start = TableStartInfoMessage(true);
  start.SetU8(11, 1);
  start.SetU8(13, 1);
  start.SetS32LE(16, 7);
  one(seated, start);
  one(seated, Code(kTableStatusMessage, 1));
  NetMessage broke = Code(kTableStatusMessage, 3);
  broke.SetSeatBit(1 | 8);
  broke.SetU8(11, 1);
  one(seated, broke);
  broke.SetSeatBit(8);
  one(seated | kSetupSpectator, broke);
  one(seated | kSetupPropShow | kSetupPluginRunning, TableClosedMessage("服务器维护"));
  NetMessage chat = Code(kChatMessage);
  Text(chat, 16, "hello");
  one(seated, chat);
  chat.SetU32BE(kChatKindOffset, 272);
  one(seated | kSetupPluginRunning, chat);
  chat.SetU32BE(kChatKindOffset, 0x80000110u);
  one(seated | kSetupPluginRunning, chat);
  for (std::uint8_t code : {44, 45, 46, 17, 200}) one(kSetupPluginRunning, Code(code));
  NetMessage own = Code(kOwnCoinsMessage);
  own.SetU8(16, 1);
  own.SetU64LE(17, 5000);
  one(seated, own);
  NetMessage theirs = Code(kPlayerCoinsMessage);
  theirs.SetU64LE(17, 5000);
  Text(theirs, 25, "bot4");
  one(seated, theirs);
  seeds.push_back({seated, ResultRows(0)});
  seeds.push_back({static_cast<std::uint8_t>(seated | kSetupPluginRunning | kSetupRunPump), ResultRows(1)});
  one(kSetupReconnecting, ReconnectReplyMessage(kReconnectAccepted));
  one(kSetupReconnecting, ReconnectReplyMessage(kReconnectRefused));
  const std::vector<NetMessage> dealAndTurn(hand.begin() + std::min<std::ptrdiff_t>(8, hand.size()),
                                            hand.end());
  seeds.push_back({seated, dealAndTurn});
  return seeds;
}

}  // namespace kelmar
