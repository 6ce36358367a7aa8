#include "table/table.h"

#include <algorithm>
#include <cmath>

#include "state/client.h"
#include "social/social.h"

namespace kelmar {

namespace {

// No more gold than a coin count can hold, and a number at all.
constexpr double kMaxPropAmount = 1e15;

bool ScoreInfoFits(const SocialState& s) {
  return std::all_of(s.ScoreInfoAmounts.begin(), s.ScoreInfoAmounts.end(),
                     [](double amount) { return std::isfinite(amount) && std::fabs(amount) <= kMaxPropAmount; });
}

void TellShowNext(Client& client) {
  SocialState& s = client.Social;
  if (s.PropPluginRuns() && s.PropPlugin) s.PropPlugin->initshownext(false);
}

}  // namespace

void ShowLastResultRow(Client& client, NetMessage& row) {
  TableState& table = client.Table;
  table.HeldResultRow = row;
  SocialState& s = client.Social;
  if (s.PropPluginRuns()) {
    table.HeldRowShown = false;
    // Only a running plug-in's show ends in the pump's score step; without
    // one the row is shown now and must not be shown a second time.
    table.ScoreStepPending = true;
    table.PropShowPhase = PropShow::RowHeld;
    s.ScoreInfoAmounts = {};
    s.ScoreInfoLines = {};
    s.ScoreInfoItems = {};
    if (s.PropPlugin) s.PropPlugin->InitShowEnd();
  } else {
    ShowHandResult(client, row);
  }
}

void NotePropScore(Client& client) { client.Table.PropScoreReceived = true; }

bool PropShowScoreStep(Client& client) {
  TableState& table = client.Table;
  if (!table.ScoreStepPending) return true;
  SocialState& s = client.Social;
  if (!s.PropPluginRuns() || !s.PropPlugin) {
    table.ScoreStepPending = false;
    ShowHeldResultRow(client);
    return false;
  }
  if (table.PropScoreReceived) {
    if (s.PropPlugin->GetScoreInfo(s.ScoreInfoLines, s.ScoreInfoAmounts, s.ScoreInfoItems) != 1) return true;
    if (!ScoreInfoFits(s)) {
      // Gold that is no number cannot be counted or added to the board:
      // the board comes without the plug-in's part, and the props go off.
      s.ScoreInfoLines = {};
      s.ScoreInfoAmounts = {};
      s.ScoreInfoItems = {};
      SwitchPropsOff(client);
      return true;
    }
    table.PropScoreReceived = false;
    table.ScoreStepPending = false;
    s.ChestChosen = false;
    if (s.PropPluginState == PropPluginMode::RunningWithChests) {
      StartChestPick(client);
    } else {
      EndPropShow(client);
    }
    return true;
  }
  table.ScoreStepPending = false;
  EndPropShow(client);
  return true;
}

void ShowHeldResultRow(Client& client) {
  TableState& table = client.Table;
  // However the show ends, the held row reaches the board once.
  if (table.HeldRowShown) return;
  table.HeldRowShown = true;
  ShowHandResult(client, table.HeldResultRow);
}

void EndPropShow(Client& client) {
  ShowHeldResultRow(client);
  TellShowNext(client);
}

void ShowHeldResultRowOnce(Client& client) {
  TableState& table = client.Table;
  if (table.PropShowPhase != PropShow::RowHeld || table.HeldRowShown) return;
  table.ScoreStepPending = false;
  table.PropScoreReceived = false;
  ShowHeldResultRow(client);
}

void EndPropsAtTable(Client& client) {
  if (client.Table.PropShowPhase == PropShow::RowHeld) {
    client.Table.CloseAfterPropShow = true;
  } else if (client.Social.PropPluginRuns()) {
    ExitProps(client, 0);
  }
}

void ResetPropShow(TableState& table) {
  table.CloseAfterPropShow = false;
  table.PropShowPhase = PropShow::Idle;
}

}  // namespace kelmar
