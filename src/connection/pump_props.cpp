/*
 * Does the props work of one pump tick as a chain: plug-in polling, the score step, then the chest
 * countdown. A step that returns false ends the chain for that tick, so the chest countdown stands
 * still meanwhile.
 */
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

// The pump ticks every 50 ms, and 20 times 50 ms is one second.
constexpr int kChestTicksPerSecond = 20;

void ChestCountdown(Client& client) {
  SocialState& s = client.Social;
  if (++s.ChestTicks < kChestTicksPerSecond) return;
  s.ChestTicks = 0;
  --s.ChestSeconds;
  // Looked at once a second, before the notice is rewritten.
  if (s.ChestChosen) {
    s.ChestCountdownOn = false;
    return;
  }
  Label& notice = client.Main().LbProp;
  const std::string seconds = std::to_string(s.ChestSeconds);
  if (!s.OwnChestPick) {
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
    OpenChests(client, RandomChest(client));
  }
}

}  // namespace

void PumpProps(Client& client) {
  if (!PollPropPlugin(client)) return;
  if (!PropShowScoreStep(client)) return;
  if (client.Social.ChestCountdownOn) ChestCountdown(client);
}

}  // namespace kelmar
