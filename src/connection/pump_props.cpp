#include <random>
#include <string>

#include "state/client.h"
#include "view/main_form.h"
#include "connection/pump.h"
#include "connection/connection.h"
#include "shared/numeric.h"
#include "social/social.h"
#include "table/table.h"

namespace kelmar {

namespace {

enum SendBuffKinds : std::int16_t {
  kSystemLine = 0,
  kNotice = 1,
  kCommand = 2,
  kSeatClick = 3,
  kKey = 4,
  kSeatHover = 5,
};

constexpr std::size_t kNoticeGeometrySize = 4;
constexpr int kChestTicksPerSecond = 20;
constexpr int kChestCount = 4;  // the random pick lands on 0..4

// The plug-in's text as a whole number, half to even.
double RoundedNumber(const std::string& text) { return RoundHalfEven(Val(text)); }

void HandleSendBuff(Client& client) {
  ConnectionState& c = client.Connection;
  switch (c.SendBuffKind) {
    case kSystemLine:
      if (!c.SendBuffText.empty()) {
        AddSystemMessage(client, c.SendBuffText);
        c.SendBuffText.clear();
      }
      break;
    case kNotice:
      if (!c.SendBuffText.empty() && c.SendBuffList.size() == kNoticeGeometrySize) {
        ShowPropNotice(client, c.SendBuffText, c.SendBuffList, c.SendBuffValues);
        c.SendBuffText.clear();
        c.SendBuffList.clear();
        c.SendBuffValues.clear();
      }
      break;
    case kCommand:
      if (c.SendBuffMessage.size() == kNetMessageSize) {
        NetMessage msg;
        std::copy(c.SendBuffMessage.begin(), c.SendBuffMessage.end(), msg.Bytes().begin());
        SendCommand(client, msg);
      }
      break;
    case kSeatClick: {
      const double seat = RoundedNumber(c.SendBuffText);
      if (seat >= 1 && seat <= 5) Tou_Click(client, static_cast<int>(seat));
      break;
    }
    case kKey: {
      int keyCode = RoundHalfEvenInt16(Val(c.SendBuffText));
      Pic1_KeyDown(client, keyCode, 0);
      break;
    }
    case kSeatHover: {
      const double seat = RoundedNumber(c.SendBuffText);
      if (seat >= 0 && seat <= 5) Tou_MouseMove(client, static_cast<int>(seat), 0, 0, 0, 0);
      break;
    }
    default:
      break;
  }
}

// False when the plug-in stopped meanwhile and the tick is to end.
bool PollPlugin(Client& client) {
  ConnectionState& c = client.Connection;
  SocialState& s = client.Social;
  if (!s.PropPluginRuns() || !s.PropPlugin) return true;
  const int items = s.PropPlugin->CheckSendBuff();
  for (int i = 0; i < items; ++i) {
    c.SendBuffKind = -1;
    if (!s.PropPluginRuns() || !s.PropPlugin) return false;
    s.PropPlugin->GetSendBuff(c.SendBuffObject, c.SendBuffText, c.SendBuffMessage, c.SendBuffKind,
                              c.SendBuffList, c.SendBuffValues);
    HandleSendBuff(client);
  }
  return true;
}

void ChestCountdown(Client& client) {
  SocialState& s = client.Social;
  if (++s.ChestTicks < kChestTicksPerSecond) return;
  s.ChestTicks = 0;
  --s.ChestSeconds;
  if (s.ChestChosen) {
    s.ChestCountdownOn = false;
    return;
  }
  Label& notice = client.Main().LbProp;
  const std::string seconds = std::to_string(s.ChestSeconds);
  const bool nothingToPick = s.ScoreInfoAmounts[0] <= 0 && s.ScoreInfoItems[1][0].empty();
  if (nothingToPick) {
    notice.Caption = "请等待玩家打开宝箱\n" + seconds;
    if (s.ChestSeconds <= 2) {
      s.ChestCountdownOn = false;
      OpenChests(client, -1);
    }
    return;
  }
  notice.Caption = "请选择一个宝箱打开\n" + seconds;
  if (s.ChestSeconds < 1) {
    s.ChestCountdownOn = false;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double pick = RoundHalfEven(unit(client.Connection.Rnd) * kChestCount);
    OpenChests(client, static_cast<std::int16_t>(pick));
  }
}

}  // namespace

void PumpProps(Client& client) {
  if (!PollPlugin(client)) return;
  if (!PropShowScoreStep(client)) return;
  if (client.Social.ChestCountdownOn) ChestCountdown(client);
}

}  // namespace kelmar
