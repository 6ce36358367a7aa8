// The table's keys: Esc and the exit dialog, F1 the boss key, F1 to F6 to
// the props plug-in, Alt then C for the chat log, typing on the table into
// the chat box.
#include <cstdint>

#include "connection/connection.h"
#include "platform/forms/constants.h"
#include "platform/prop_plugin.h"
#include "play/play.h"
#include "shared/text.h"
#include "social/social.h"
#include "state/client.h"
#include "table/table.h"
#include "view/information_form.h"
#include "view/main_form.h"
#include "view/score_forms.h"
#include "view/settings_form.h"
#include "view/talk_form.h"

namespace kelmar {

namespace {

constexpr std::int16_t kAltCSet = 1;

// Who pressed F1: the side windows close a little differently for each.
enum class BossFrom { ChatBox, Table, SmallTable };

template <class T>
void HideIfLoaded(Client& client) {
  if (T* form = client.AppForms.Find<T>()) form->Visible = false;
}

bool PluginRuns(const Client& client) {
  const SocialState& s = client.Social;
  return s.PropPluginRuns() && s.PropPlugin;
}

// F1 as a constant: what the plug-in does with it changes nothing here.
void TellPluginF1(Client& client) {
  if (PluginRuns(client)) client.Social.PropPlugin->SetKeyDown(static_cast<std::int16_t>(kKeyF1));
}

// The pressed key itself: the handler goes on with the key the plug-in
// leaves, which is a 16-bit code like every key.
void TellPluginKey(Client& client, int& keyCode) {
  if (!PluginRuns(client)) return;
  std::int16_t key = static_cast<std::int16_t>(keyCode);
  client.Social.PropPlugin->SetKeyDown(ByRef<std::int16_t>{key});
  keyCode = key;
}

bool IsPluginKey(int keyCode) { return keyCode >= kKeyF1 && keyCode <= kKeyF6; }

void CloseSideWindows(Client& client, BossFrom from) {
  Forms& forms = client.AppForms;
  const bool discard = from != BossFrom::ChatBox;
  if (discard) {
    forms.Unload<Information>();
  } else {
    HideIfLoaded<Information>(client);
  }
  HideIfLoaded<Talk>(client);
  HideIfLoaded<huifu>(client);
  if (from == BossFrom::Table) {
    forms.Unload<VosSet>();
  } else {
    HideIfLoaded<VosSet>(client);
  }
  if (discard) {
    forms.Unload<frmExit>();
  } else {
    HideIfLoaded<frmExit>(client);
  }
  HideIfLoaded<Hero>(client);
  HideIfLoaded<Score>(client);
  if (discard) {
    forms.Unload<ChuPai>();
  } else {
    HideInvalidPlayNotice(client);
  }
}

// Hides the table at once and lets the client play on by itself until the
// window is restored.
void BossKey(Client& client, BossFrom from, bool tellPlugin) {
  CloseSideWindows(client, from);
  ConnectionState& c = client.Connection;
  c.AutoPlay = true;
  c.TurnSeconds = 0;
  c.AutoPlayMinimized = true;
  if (tellPlugin) TellPluginF1(client);
  client.Main().WindowState = kWindowMinimized;
  MinimizeLobbyWindow(client);
  HideSpeakBoxes(client);
}

void ToggleExitDialogByKey(Client& client) {
  TellBankDialog(client);
  if (frmExit* shown = client.AppForms.Find<frmExit>(); shown && shown->Visible) {
    shown->Visible = false;
    return;
  }
  frmExit& dialog = ExitForm(client);
  const MainForm& table = client.Main();
  dialog.Top = table.Top + (table.Height - dialog.Height) / 2;
  dialog.Left = table.Left + (table.Width - dialog.Width) / 2;
  SetExitWarning(client, dialog, kRoundNotOverEscWarning);
  dialog.Show();
}

void AltCChordStep(Client& client, int keyCode) {
  auto& latch = client.Social.AltCLatch;
  if (keyCode == kKeyAlt) {
    latch[0] = kAltCSet;
  } else if (keyCode == kKeyC) {
    latch[1] = kAltCSet;
  } else {
    latch = {0, 0};
  }
  if (latch[0] == kAltCSet && latch[1] == kAltCSet) {
    latch = {0, 0};
    ShowChatLog(client);
  }
}

}  // namespace

// With the key preview on this runs before the focused control's handler,
// which then goes on with the key as this one leaves it: F1 in the chat box
// or on the table reaches the plug-in from both handlers.
void MainForm_KeyDown(Client& client, int& keyCode, int /*shift*/) {
  if (keyCode == kKeyF1 || (IsPluginKey(keyCode) && !client.Social.ChatFocused))
    TellPluginKey(client, keyCode);
  if (keyCode == kKeyF1) {
    BossKey(client, BossFrom::Table, false);
  } else if (keyCode == kKeyEsc) {
    ToggleExitDialogByKey(client);
    // The table's own Esc step is this same dialog: the key ends here, so
    // that one press does not close again what it has just opened. The
    // other controls' steps for the key still run.
    if (client.Main().ActiveControl() == &client.Main().Pic1) keyCode = 0;
  }
}

void Chat_KeyDown(Client& client, int& keyCode, int /*shift*/) {
  if (IsPluginKey(keyCode)) TellPluginKey(client, keyCode);
  if (keyCode == kKeyF1) BossKey(client, BossFrom::ChatBox, false);
  HideInvalidPlayNotice(client);
}

void Pic1_KeyDown(Client& client, int& keyCode, int /*shift*/) {
  if (keyCode == kKeyF1) BossKey(client, BossFrom::Table, true);
  if (keyCode == kKeyEsc) {
    ToggleExitDialogByKey(client);
    return;
  }
  AltCChordStep(client, keyCode);
}

void Pic1_KeyPress(Client& client, int& keyAscii) {
  if (keyAscii == kKeyEsc) return;
  MainForm& form = client.Main();
  if (form.WindowState == kWindowMinimized) return;
  form.Chat.SelStart = static_cast<int>(CharCount(form.Chat.Text.Get()));
  form.Chat.SetFocus();
}

void Pic2_KeyDown(Client& client, int& keyCode, int /*shift*/) {
  if (keyCode == kKeyF1) BossKey(client, BossFrom::SmallTable, true);
  client.Main().Chat.SetFocus();
}

}  // namespace kelmar
