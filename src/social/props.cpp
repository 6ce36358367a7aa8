#include "social/social.h"

#include "state/client.h"
#include "view/main_form.h"
#include "table/table.h"

namespace kelmar {

// The plug-in's start comes with the props themselves; until then they stay
// off and the table plays without them. The table window's key preview goes
// on here whether or not the plug-in loads.
bool InitProps(Client& client) {
  client.Main().KeyPreview = true;
  return false;
}

void ExitProps(Client& client, std::int16_t code) {
  SocialState& s = client.Social;
  if (!s.PropPluginRuns()) return;
  if (s.PropPlugin) s.PropPlugin->InitExit(code);
  s.PropPluginState = PropPluginMode::NotRunning;
  s.PropPolling = false;
  s.ChestCountdownOn = false;
  MainForm& form = client.Main();
  form.TimerProp.Enabled = false;
  for (int index : form.ImgProp.Indices()) {
    if (index != 0) form.ImgProp.Unload(index);
  }
  form.ImgProp[0].Visible = false;
  form.LbProp.Visible = false;
}

void ShowPropNotice(Client& client, std::string& text, std::vector<std::int32_t>& geometry,
                    std::vector<std::int32_t>& /*style*/) {
  // The notice's timing and style come with the props notices themselves;
  // until then it shows the text where the plug-in placed it.
  if (geometry.size() != 4) return;
  Label& notice = client.Main().LbProp;
  notice.Width = geometry[0];
  notice.Height = geometry[1];
  notice.Left = geometry[2];
  notice.Top = geometry[3];
  notice.Caption = text;
  notice.Visible = true;
}

void StartChestPick(Client& client) {
  // Without the chest pictures there is nothing to pick: the held board is
  // shown straight away, as when no seat holds items.
  ShowHeldResultRow(client);
}

void OpenChests(Client& /*client*/, std::int16_t /*chest*/) {}

}  // namespace kelmar
