#include <cstdint>

#include "platform/forms/load_res_picture.h"
#include "platform/prop_plugin.h"
#include "play/play.h"
#include "shared/numeric.h"
#include "state/client.h"
#include "table/table.h"
#include "view/main_form.h"
#include "view/settings_form.h"

namespace kelmar {

namespace {

// DialogPictureIds entries.
constexpr int kOkPicture = 0;
constexpr int kCancelPicture = 2;
constexpr int kSwitchOffPicture = 4;  // shown while the switch is on
constexpr int kSwitchOnPicture = 5;   // shown while it is off
constexpr int kBluePicture = 6;       // shown while the green table is
constexpr int kGreenPicture = 7;      // shown while the blue table is

// The plug-in's state kind of SoundReady.
constexpr std::int16_t kFunctionSoundState = 1;

bool LargeScreen(const Client& client) { return client.Connection.ScaleX == 1.0f; }

void LoadDialogPicture(Client& client, int entry, Image& target) {
  LoadResPicture(TextToInt16(client.Play.Ids.DialogPictureIds[entry]), "GIF", target);
}

// A toggle shows what a click on it does: it switches off what is on, and
// offers the other table colour.
void ShowItemState(Client& client, VosSet& dialog, int item) {
  const TableState& t = client.Table;
  int entry = kSwitchOffPicture;
  switch (item) {
    case kMusicItem: entry = t.MusicOn ? kSwitchOffPicture : kSwitchOnPicture; break;
    case kSystemSoundItem: entry = t.SoundOn ? kSwitchOffPicture : kSwitchOnPicture; break;
    case kFunctionSoundItem: entry = t.SoundReady ? kSwitchOffPicture : kSwitchOnPicture; break;
    default: entry = t.AltTableBackground ? kGreenPicture : kBluePicture; break;
  }
  LoadDialogPicture(client, entry, dialog.Command2[item]);
}

void PaintTableColour(Client& client) {
  TableState& t = client.Table;
  MainForm& form = client.Main();
  t.AltTableBackground = !t.AltTableBackground;
  const PicturePtr table = t.AltTableBackground ? form.pic4.Picture.Get() : form.pic3.Picture.Get();
  form.Pic1.Picture = LoadPicture();
  if (table) form.Pic1.PaintPicture(table, 0, 0, table->Width, table->Height);
  form.Pic1.ZOrder(kSendToBack);
}

// Switches the item over, with what that does at once.
void ToggleItem(Client& client, VosSet& dialog, int item) {
  TableState& t = client.Table;
  switch (item) {
    case kMusicItem:
      t.MusicOn = !t.MusicOn;
      if (t.MusicOn) {
        PlaySoundFile(client, t.SoundFiles[kBackgroundSound], true);
        SetSoundVolume(client, kFullVolume);
      } else {
        StopSoundFile(client);
      }
      break;
    case kSystemSoundItem: t.SoundOn = !t.SoundOn; break;
    case kFunctionSoundItem: {
      t.SoundReady = !t.SoundReady;
      // The plug-in hears of it, of a cancelled change too, and may set the
      // switch itself; the toggle shows the switch as the call leaves it.
      SocialState& s = client.Social;
      if (s.PropPluginRuns() && s.PropPlugin)
        s.PropPlugin->rec_state(kFunctionSoundState, ByRef<bool>{t.SoundReady});
      break;
    }
    case kTableColourItem:
      // The small screen's table has one colour only.
      if (!LargeScreen(client)) return;
      PaintTableColour(client);
      break;
    default: return;
  }
  ShowItemState(client, dialog, item);
}

}  // namespace

VosSet& SettingsDialog(Client& client) {
  return client.AppForms.Get<VosSet>([&client](VosSet& dialog) {
    dialog.Load = [&client, &dialog] { VosSet_Load(client, dialog); };
    dialog.Command2.Click = [&client, &dialog](int index) { VosSet_Command2_Click(client, dialog, index); };
    dialog.Command1.Click = [&client, &dialog](int index) { VosSet_Command1_Click(client, dialog, index); };
  });
}

void VosSet_Load(Client& client, VosSet& dialog) {
  LoadDialogPicture(client, kOkPicture, dialog.Command1[kSettingsOk]);
  LoadDialogPicture(client, kCancelPicture, dialog.Command1[kSettingsCancel]);
  Image& ok = dialog.Command1[kSettingsOk];
  ok.Left = 28;
  ok.Top = 264;
  Image& cancel = dialog.Command1[kSettingsCancel];
  cancel.Top = ok.Top;
  cancel.Left = ok.Left + 1.4 * ok.Width;
  for (int i = 1; i < kSettingsItems; ++i) {
    dialog.Command2.Load(i);
    dialog.Command2[i].Visible = true;
  }
  for (int i = 0; i < kSettingsItems; ++i) {
    client.Table.ToggleChanged[static_cast<std::size_t>(i)] = false;
    const Image& name = dialog.Image1[i];
    Image& toggle = dialog.Command2[i];
    toggle.Left = name.Left + name.Width + 20;
    toggle.Top = name.Top + 3;
    // Each toggle as its switch stands now, which after an unload or a
    // sound failure is not the first state.
    ShowItemState(client, dialog, i);
  }
}

void VosSet_Command2_Click(Client& client, VosSet& dialog, int index) {
  if (index < 0 || index >= kSettingsItems) return;
  auto& changed = client.Table.ToggleChanged[static_cast<std::size_t>(index)];
  changed = !changed;
  ToggleItem(client, dialog, index);
}

void VosSet_Command1_Click(Client& client, VosSet& dialog, int index) {
  dialog.Hide();
  auto& changed = client.Table.ToggleChanged;
  if (index == kSettingsCancel) {
    for (int i = 0; i < kSettingsItems; ++i) {
      if (changed[static_cast<std::size_t>(i)]) ToggleItem(client, dialog, i);
    }
  }
  changed.fill(false);
}

void ToggleSettingsDialog(Client& client) {
  VosSet& dialog = SettingsDialog(client);
  if (dialog.Visible) {
    dialog.Hide();
  } else {
    const MainForm& form = client.Main();
    dialog.Top = form.Top + form.Pic1.Top + form.Pic1.Height - 1.35 * dialog.Height;
    dialog.Left = form.Left + form.Pic1.Left + form.Pic1.Width - 1.1 * dialog.Width;
    dialog.Show();
  }
  SocialState& s = client.Social;
  if (s.PropPluginRuns() && s.PropPlugin) s.PropPlugin->setbankstate(2);
}

}  // namespace kelmar
