#include <algorithm>
#include <limits>
#include <string>

#include "connection/connection.h"
#include "shared/numeric.h"
#include "social/social.h"
#include "state/client.h"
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
constexpr int kMaxItemsPerTick = 64;
// The plug-in's items are taken only while fewer commands than this wait
// to go out: the rest of the send queue stays free for the client's own
// keep-alives, plays and ready, and they never wait behind more than this
// many of the plug-in's messages. An item not taken stays with the
// plug-in and is asked for at a later tick.
constexpr std::size_t kPluginQueueShare = 16;

bool QueueHasRoomForPluginItems(const Client& client) {
  return client.Transport.SendRing.Waiting() < kPluginQueueShare * kNetMessageSize;
}

// The plug-in's text as a whole number, half to even.
double RoundedNumber(const std::string& text) { return RoundHalfEven(Val(text)); }

void HandleSendBuff(Client& client) {
  SocialState& s = client.Social;
  switch (s.SendBuffKind) {
    case kSystemLine:
      if (!s.SendBuffText.empty()) {
        AddSystemMessage(client, s.SendBuffText);
        s.SendBuffText.clear();
      }
      break;
    case kNotice:
      if (!s.SendBuffText.empty() && s.SendBuffList.size() == kNoticeGeometrySize) {
        ShowPropNotice(client, s.SendBuffText, s.SendBuffList, s.SendBuffValues);
        s.SendBuffText.clear();
        s.SendBuffList.clear();
        s.SendBuffValues.clear();
      }
      break;
    case kCommand:
      if (s.SendBuffMessage.size() == kNetMessageSize) {
        // Whatever whole message the plug-in built goes out as it built
        // it: its prop commands and its prop notices alike. It runs in our
        // own process, so holding back some of its messages would guard
        // nothing.
        NetMessage msg;
        std::copy(s.SendBuffMessage.begin(), s.SendBuffMessage.end(), msg.Bytes().begin());
        SendCommand(client, msg);
      }
      break;
    case kSeatClick: {
      const double seat = RoundedNumber(s.SendBuffText);
      if (seat >= 1 && seat <= 5) Tou_Click(client, static_cast<int>(seat));
      break;
    }
    case kKey: {
      // A key code is a 16-bit number; a text beyond that names no key,
      // and the item does nothing.
      const double key = RoundHalfEven(Val(s.SendBuffText));
      if (!(key >= std::numeric_limits<std::int16_t>::min() &&
            key <= std::numeric_limits<std::int16_t>::max())) {
        break;
      }
      int keyCode = static_cast<int>(key);
      Pic1_KeyDown(client, keyCode, 0);
      break;
    }
    case kSeatHover: {
      const double seat = RoundedNumber(s.SendBuffText);
      if (seat >= 0 && seat <= 5) Tou_MouseMove(client, static_cast<int>(seat), 0, 0, 0, 0);
      break;
    }
    default:
      break;
  }
}

}  // namespace

bool PollPropPlugin(Client& client) {
  SocialState& s = client.Social;
  if (!s.PropPluginRuns() || !s.PropPlugin) return true;
  // The plug-in's count is taken up to a tick's worth; what it still holds
  // is asked for again at the next tick, so the table never stalls on it.
  const int items = std::min<int>(s.PropPlugin->CheckSendBuff(), kMaxItemsPerTick);
  for (int i = 0; i < items; ++i) {
    s.SendBuffKind = -1;
    if (!s.PropPluginRuns() || !s.PropPlugin) return false;
    if (!QueueHasRoomForPluginItems(client)) break;
    s.PropPlugin->GetSendBuff(s.SendBuffObject, s.SendBuffText, s.SendBuffMessage, s.SendBuffKind,
                              s.SendBuffList, s.SendBuffValues);
    HandleSendBuff(client);
  }
  return true;
}

}  // namespace kelmar
