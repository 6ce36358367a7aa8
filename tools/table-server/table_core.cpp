#include "table-server/table_core.h"

#include <algorithm>

#include "shared/messages/chat.h"
#include "table-server/bot.h"
#include "table-server/client_messages.h"
#include "table-server/deck.h"
#include "table-server/server_messages.h"

namespace kelmar {

TableCore::TableCore(const TableConfig& config)
    : config_(config),
      clientSeat_(((config.ClientSeat % kSeatCount) + kSeatCount) % kSeatCount),
      engine_(config.Seed),
      round_(config.BaseStake) {}

std::vector<NetMessage> TableCore::TakeOutbox() {
  std::vector<NetMessage> out;
  out.swap(outbox_);
  return out;
}

std::vector<TableCore::Note> TableCore::TakeNotes() {
  std::vector<Note> out;
  out.swap(notes_);
  return out;
}

void TableCore::Send(NetMessage message) {
  message.SetServerToken(kServerToken);
  outbox_.push_back(message);
}

void TableCore::AddNote(std::string line) { notes_.push_back({outbox_.size(), std::move(line)}); }

void TableCore::Receive(const NetMessage& message) {
  const std::uint8_t code = message.Code();
  if (code == kLoginMessage) {
    HandleLogin(message);
    return;
  }
  if (code == kKeepAliveMessage) return;
  if (phase_ == TablePhase::Closed) {
    AddNote("table closed: message ignored");
    return;
  }
  switch (code) {
    case kReadyMessage:  // also the leave message, by its sub-code
      if (message.SubCode() == kReadySubCode) {
        HandleReady();
      } else if (message.SubCode() == kLeaveSubCode) {
        HandleLeave();
      } else {
        AddNote("unknown sub-code of code 16 ignored");
      }
      return;
    case kPlayCommand:
      HandleClientPlay(message);
      return;
    case kReconnectMessage:
      HandleReconnect(message);
      return;
    case kChatMessage:
      HandleChat(message);
      return;
    default:
      AddNote("not handled: code " + std::to_string(code));
      return;
  }
}

void TableCore::HandleLogin(const NetMessage& message) {
  if (config_.RefuseLogin) {
    Send(LoginReplyMessage(kLoginNotVerified, config_.TurnSeconds, config_.TimeoutLimit, ""));
    AddNote("login refused");
    return;
  }
  // A login always opens a fresh table.
  hand_.reset();
  round_ = RoundScore(config_.BaseStake);
  profiles_[clientSeat_] = ClientProfile(LoginName(message));
  for (int k = 0; k < kBotCount; ++k) profiles_[(clientSeat_ + 1 + k) % kSeatCount] = BotProfile(k);
  Send(LoginReplyMessage(kLoginAccepted, config_.TurnSeconds, config_.TimeoutLimit, config_.AdUrl));
  SeatEveryone();
  Send(TableStartInfoMessage(true));
  phase_ = TablePhase::AwaitReady;
}

void TableCore::HandleChat(const NetMessage& message) {
  msg::Chat chat = msg::Chat::Parse(message);
  if (chat.IsPropNotice()) {
    AddNote("props notice ignored");
    return;
  }
  // Every seat hears the line, the sender's own included: the client gets
  // it back, the bots have no link and take it silently. The sender is the
  // seat the line came from, whatever the message claims.
  chat.SenderSeatBit = Bit(clientSeat_);
  Send(chat.Build());
}

void TableCore::SeatEveryone() {
  // The client's own seat first, so that its ready button is usable at once.
  for (int k = 0; k < kSeatCount; ++k) {
    const int seat = (clientSeat_ + k) % kSeatCount;
    Send(PlayerInfoMessage(profiles_[seat], Bit(clientSeat_), Bit(seat), seat != clientSeat_,
                           config_.PropsOn));
  }
}

void TableCore::HandleReady(bool byCommand) {
  if (phase_ != TablePhase::AwaitReady) {
    AddNote("ready ignored: a hand is being played or nobody is seated");
    return;
  }
  Send(PlayerReadyMessage(profiles_[clientSeat_].Account));
  if (config_.HoldDeals && !byCommand) {
    AddNote("ready held: the next hand waits for the deal command");
    return;
  }
  Deal();
}

void TableCore::HandleLeave() {
  AddNote("the client leaves the table");
  hand_.reset();
  phase_ = TablePhase::AwaitLogin;
}

void TableCore::Deal() {
  Deck deck = OrderedDeck();
  ShuffleDeck(deck, engine_);
  const SeatHands hands = DealHands(deck);
  ++gameNumber_;
  ++handsDealt_;
  // The lead moves round the table from hand to hand, the client first.
  const int leader = (clientSeat_ + handsDealt_ - 1) % kSeatCount;
  hand_.emplace(hands, leader);
  phase_ = TablePhase::InHand;
  AddNote("game " + std::to_string(gameNumber_) + " dealt, seat " + std::to_string(leader) + " leads");
  Send(DealMessage(Bit(clientSeat_), hands[clientSeat_], gameNumber_));
  Send(TurnMessage(Bit(leader), Bit(leader), kTrickLead, 0, {}, config_.TurnSeconds));
}

void TableCore::ReportTurn(int actor, int playType, const std::vector<CardValue>& cards) {
  if (hand_->Over()) {
    // The last play names the client itself: the client then hides the
    // opponents' hands and frames before the result rows come.
    Send(TurnMessage(Bit(actor), Bit(clientSeat_), kTrickHandOver, playType, cards, 0));
    EndHand();
    return;
  }
  Send(TurnMessage(Bit(actor), Bit(hand_->TurnSeat()), hand_->TrickState(), playType, cards,
                   config_.TurnSeconds));
}

void TableCore::RepeatClientTurn() {
  if (!hand_ || hand_->Over() || hand_->TurnSeat() != clientSeat_) return;
  Send(TurnMessage(Bit(clientSeat_), Bit(clientSeat_), hand_->TrickState(), 0, {}, config_.TurnSeconds));
}

void TableCore::HandleClientPlay(const NetMessage& message) {
  if (phase_ != TablePhase::InHand || !hand_) {
    AddNote("play ignored: no hand is being played");
    return;
  }
  PlayRefusal refusal = PlayRefusal::None;
  int playType = 0;
  std::vector<CardValue> cards;
  if (message.SubCode() == kPlaySubCode) {
    cards = PlayCommandCards(message);
    const std::uint8_t count = PlayCommandCount(message);
    if (count > kHandSize || count == 0) {
      refusal = PlayRefusal::BadCount;
    } else {
      refusal = hand_->Play(clientSeat_, cards, playType);
    }
  } else if (message.SubCode() == kPassSubCode) {
    refusal = hand_->Pass(clientSeat_);
  } else {
    AddNote("unknown sub-code of code 7 ignored");
    return;
  }
  lastRefusal_ = refusal;
  if (refusal != PlayRefusal::None) {
    AddNote("refused from seat " + std::to_string(clientSeat_) + ": " + std::string(RefusalText(refusal)));
    // Let the client try again; out of turn there is nothing to repeat.
    RepeatClientTurn();
    return;
  }
  ReportTurn(clientSeat_, playType, cards);
}

bool TableCore::BotToAct() const {
  return phase_ == TablePhase::InHand && hand_ && !hand_->Over() && hand_->TurnSeat() != clientSeat_;
}

void TableCore::PlayBot() {
  if (!BotToAct()) return;
  const int seat = hand_->TurnSeat();
  std::vector<CardValue> cards = ChooseBotPlay(hand_->Hand(seat), hand_->ToBeat());
  int playType = 0;
  PlayRefusal refusal = cards.empty() ? hand_->Pass(seat) : hand_->Play(seat, cards, playType);
  if (refusal != PlayRefusal::None) {
    // The bot's own choice failed the check; its lowest card always goes.
    AddNote("bot seat " + std::to_string(seat) + " refused: " + std::string(RefusalText(refusal)));
    cards =
        hand_->ToBeat().LastPlayType == 0 ? AsSentPlay({hand_->Hand(seat).back()}) : std::vector<CardValue>{};
    refusal = cards.empty() ? hand_->Pass(seat) : hand_->Play(seat, cards, playType);
    if (refusal != PlayRefusal::None) return;
  }
  ReportTurn(seat, playType, cards);
}

void TableCore::EndHand() {
  AddNote("game " + std::to_string(gameNumber_) + " over, team " + std::to_string(hand_->WinningTeam()) +
          " won");
  const HandResult result = round_.Score(*hand_);
  // The props score comes first: the client holds the sixth row back for
  // the plug-in's show only when the score is already there.
  if (config_.PropsOn) Send(PropScoreMessage(profiles_, hand_->WinningTeam()));
  for (int seat = 0; seat < kSeatCount; ++seat) {
    SeatProfile& profile = profiles_[seat];
    const SeatResult& line = result[seat];
    Send(HandResultRowMessage(Bit(seat), round_.BaseStake(), profile.Level, line));
    if (line.FinalPositive) {
      profile.Coins += line.FinalAmount;
      ++profile.Wins;
    } else {
      profile.Coins -= std::min(profile.Coins, line.FinalAmount);
      ++profile.Losses;
    }
  }
  Send(TableStartInfoMessage(round_.HandsInRound() == 0));
  for (int k = 1; k < kSeatCount; ++k)
    Send(PlayerReadyMessage(profiles_[(clientSeat_ + k) % kSeatCount].Account));
  phase_ = TablePhase::AwaitReady;
}

void TableCore::HandleReconnect(const NetMessage& message) {
  // Only a hand in play, and the one the client names, can be returned to.
  const char* refusal = nullptr;
  if (!acceptReconnect_) {
    refusal = "refused";
  } else if (phase_ != TablePhase::InHand) {
    refusal = "refused: no hand is being played";
  } else if (message.GameNumber() != gameNumber_) {
    refusal = "refused: not the hand being played";
  }
  lastReconnectAccepted_ = refusal == nullptr;
  AddNote("reconnect request for game " + std::to_string(message.GameNumber()) + ", " +
          (refusal ? refusal : "accepted"));
  if (refusal) {
    Send(ReconnectReplyMessage(kReconnectRefused));
    return;
  }
  Send(ReconnectReplyMessage(kReconnectAccepted));
  // A turn of the client's that ran out while the link was down was lost.
  RepeatClientTurn();
}

void TableCore::SetProps(bool on) {
  config_.PropsOn = on;
  AddNote(std::string("props ") + (on ? "on" : "off"));
  if (phase_ == TablePhase::AwaitReady) SeatEveryone();
}

void TableCore::SendPropMessage(std::uint8_t what, std::string_view text) {
  Send(PropMessageFor(what, text));
}

void TableCore::CloseTable(std::string_view reason) {
  Send(TableClosedMessage(reason));
  AddNote("table closed");
  phase_ = TablePhase::Closed;
}

}  // namespace kelmar
