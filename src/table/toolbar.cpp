// The toolbar `AnNiu`: what a click on each button does, and the hover
// pictures of the toolbar, the play bar, the warehouse and phrase buttons
// with the surfaces around them that put the normal pictures back.
#include <string>

#include "connection/connection.h"
#include "platform/forms/constants.h"
#include "platform/forms/load_res_picture.h"
#include "platform/prop_plugin.h"
#include "platform/shell.h"
#include "platform/window_system.h"
#include "play/play.h"
#include "shared/numeric.h"
#include "social/social.h"
#include "state/client.h"
#include "table/table.h"
#include "view/main_form.h"
#include "view/score_forms.h"
#include "view/settings_form.h"
#include "view/table_buttons.h"
#include "view/talk_form.h"

namespace kelmar {

namespace {

constexpr int kStorePicture = 400;
constexpr int kStoreHoverPicture = 401;
constexpr int kBankDialog = 2;

template <class T>
void HideIfLoaded(Client& client) {
  if (T* form = client.AppForms.Find<T>()) form->Visible = false;
}

// The picture ids are kept as text, so the id is turned into a 16-bit resource number before the
// GIF resource is loaded into the control.
void LoadPictureId(const std::string& id, Control& target) { LoadResPicture(TextToInt16(id), "GIF", target); }

// A form centred over the table window.
void CentreOverTable(Client& client, Form& form) {
  const MainForm& table = client.Main();
  // Half the difference in size is added to the table's corner: a form 200 high over a table at
  // 100 that is 600 high lands at 100 + 400 / 2 = 300. A form larger than the table gets a
  // negative offset and sticks out evenly on both sides.
  form.Top = table.Top + (table.Height - form.Height) / 2;
  form.Left = table.Left + (table.Width - form.Width) / 2;
}

// One button with two jobs: while ReturnToLobby is set a press leaves the table for the lobby,
// otherwise it declares the player ready for the next hand.
void ReadyButton_Click(Client& client) {
  ConnectionState& c = client.Connection;
  TableState& table = client.Table;
  MainForm& form = client.Main();
  if (table.ReturnToLobby) {
    c.TableCleared = false;
    ResetTable(client);
    ResetHandData(client);
    ClearTable(client);
    // Without a lobby window there is nothing to go back to, so the client's loop ends instead of
    // leaving the player with a minimised table.
    if (!client.Windows.FindWindow(LobbyWindowCaption(client))) {
      client.Loop.End();
      return;
    }
    form.WindowState = kWindowMinimized;
    RestoreLobbyWindow(client);
    return;
  }
  // Dropped before the early return below, so even a press that is otherwise ignored ends the
  // Start picture; from here on ToolbarNormalPicture answers Continue.
  table.StartPending = false;
  // The state flag is the latch against repeated presses: while it is set, a further press neither
  // clears the table nor sends another ready message.
  if (table.ToolbarState[kReadyButton]) return;
  LoadPictureId(client.Play.Ids.ToolbarPictureIds[kReadyContinuePicture], form.AnNiu[kReadyButton]);
  form.OK[0].Visible = true;
  form.OK[0].ZOrder(kBringToFront);
  c.Timers[kReadyTimerTask].On = false;
  form.Time_Img.Visible = false;
  form.Number.Visible = false;
  table.ToolbarState[kReadyButton] = true;
  // TableCleared keeps the wipe to one run: if the table has already been cleared since the last
  // hand, the hand data is left as it stands.
  if (!c.TableCleared) {
    ClearTable(client);
    ResetHandData(client);
    c.TableCleared = true;
  }
  // During a running hand the button still changes its picture and shows the ready mark, but
  // nothing is sent to the server.
  if (!client.Play.HandInProgress) {
    NetMessage ready = BuildReadyMessage(client.Play.custom[0].seat);
    SendCommand(client, ready);
  }
  // The pending flag is dropped only when the screen is really shown; in a room without seat
  // shuffling it stays as it was.
  if (table.ShufflePending && table.SeatShuffleRoom) {
    ShowShuffleScreen(client, form);
    table.ShufflePending = false;
  }
}

void HideButton_Click(Client& client) {
  client.Main().WindowState = kWindowMinimized;
  HideIfLoaded<huifu>(client);
  HideIfLoaded<Hero>(client);
  HideIfLoaded<Score>(client);
  HideIfLoaded<Talk>(client);
  HideIfLoaded<VosSet>(client);
  // The handler takes the key by reference and hands it to the plug-in first, which may change it,
  // so it needs a variable of its own. If the key is still F1 afterwards, the boss key runs as
  // from the table: automatic play goes on and the remaining side windows are closed.
  int keyCode = kKeyF1;
  MainForm_KeyDown(client, keyCode, 0);
}

void GameInfoButton_Click(Client& client) {
  const std::string url = GameInfoPageUrl(client.Env);
  if (url.empty() || !client.Desktop) return;
  client.Desktop->OpenUrl(url);
}

void ExitButton_Click(Client& client) {
  // Told before the dialog's visibility is looked at, so the plug-in hears of closing as well as
  // opening.
  TellBankDialog(client);
  frmExit& dialog = ExitForm(client);
  if (dialog.Visible) {
    dialog.Visible = false;
  } else {
    CentreOverTable(client, dialog);
    SetExitWarning(client, dialog, kRoundNotOverWarning);
    HideIfLoaded<Hero>(client);
    HideIfLoaded<Score>(client);
    HideIfLoaded<Talk>(client);
    HideIfLoaded<VosSet>(client);
    HideIfLoaded<huifu>(client);
    dialog.Show();
    dialog.ZOrder(kBringToFront);
  }
  // Runs whether the dialog was opened or closed: the forms tagged "0speak" to "5speak" are
  // unloaded for all six seats.
  for (int seat = 0; seat < 6; ++seat) {
    for (Form* bubble : client.AppForms.WithTag(std::to_string(seat) + "speak")) client.AppForms.Unload(*bubble);
  }
}

}  // namespace

void TellBankDialog(Client& client) {
  SocialState& s = client.Social;
  // The same value goes out for opening and closing, so the number alone does not tell the plug-in
  // which of the two happened.
  if (s.PropPluginRuns() && s.PropPlugin) s.PropPlugin->setbankstate(kBankDialog);
}

void SetExitWarning(Client& client, frmExit& dialog, const char* roundNotOverText) {
  const ConnectionState& c = client.Connection;
  // A running hand outranks the state of the round, but only for a player. A spectator falls
  // through: with the game started and the round unfinished he gets roundNotOverText. Each branch
  // sets the label's visibility, because the dialog may still carry the state of its last showing.
  if (client.Play.HandInProgress && !c.SpectatorMode) {
    dialog.Label2.Caption = kRunningHandWarning;
    dialog.Label2.Visible = true;
  } else if (c.RoundFinished || !c.GameStarted) {
    dialog.Label2.Visible = false;
  } else {
    dialog.Label2.Caption = roundNotOverText;
    dialog.Label2.Visible = true;
  }
}

void AnNiu_Click(Client& client, int index) {
  HideInvalidPlayNotice(client);
  switch (index) {
    case kChatSendButton:
      SendChatButton_Click(client);
      break;
    case kChatLogButton:
      if (huifu* phrases = client.AppForms.Find<huifu>(); phrases && phrases->Visible)
        phrases->Visible = false;
      ToggleChatLog(client);
      break;
    case kReadyButton:
      ReadyButton_Click(client);
      break;
    case kSettingsButton:
      ToggleSettingsDialog(client);
      break;
    case kHideButton:
      HideButton_Click(client);
      break;
    case kScoreButton:
      ToggleScoreBoard(client);
      break;
    case kHandHistoryButton:
      ToggleHeroBoard(client);
      break;
    case kGameInfoButton:
      GameInfoButton_Click(client);
      break;
    case kExitButton:
      ExitButton_Click(client);
      break;
    default:
      break;
  }
}

// --- Hover pictures -----------------------------------------------------------

int ToolbarNormalPicture(const Client& client, int index) {
  // Pictures lie in pairs, normal then hover. The ready button has a Start and a Continue pair, so
  // the buttons after it are shifted by two: with the ready button at r, button r - 1 uses 2r - 2
  // and 2r - 1, and button r + 1 starts at 2r + 4.
  if (index < kReadyButton) return 2 * index;
  if (index == kReadyButton) {
    const TableState& table = client.Table;
    return table.StartPending && table.HandsPlayed < 1 ? kReadyStartPicture : kReadyContinuePicture;
  }
  return 2 * index + 2;
}

void AnNiu_MouseMove(Client& client, int index) {
  if (index < 0 || index >= kToolbarButtons) return;
  TableState& table = client.Table;
  if (table.ToolbarHover[static_cast<std::size_t>(index)]) return;
  // Set before the control is looked up, so later moves return early even when the button does not
  // exist. ResetToolbarHover clears it again.
  table.ToolbarHover[static_cast<std::size_t>(index)] = true;
  MainForm& form = client.Main();
  if (!form.AnNiu.Exists(index)) return;
  const int n = ToolbarNormalPicture(client, index);
  LoadPictureId(client.Play.Ids.ToolbarPictureIds[static_cast<std::size_t>(n + 1)], form.AnNiu[index]);
}

void Operation_MouseMove(Client& client, int index) {
  if (index < 0 || index >= kPlayBarButtons) return;
  TableState& table = client.Table;
  if (table.PlayBarHover[static_cast<std::size_t>(index)]) return;
  table.PlayBarHover[static_cast<std::size_t>(index)] = true;
  MainForm& form = client.Main();
  if (index > kHintButton || !form.Operation.Exists(index)) return;
  // The play bar keeps three entries per button, with the normal picture at 3 * index and the
  // hover picture right after it: button 1 has them at 3 and 4.
  LoadPictureId(client.Play.Ids.PlayBarPictureIds[static_cast<std::size_t>(3 * index + 1)], form.Operation[index]);
}

void Bank_MouseMove(Client& client) {
  TableState& table = client.Table;
  if (table.BankHover) return;
  LoadResPicture(kStoreHoverPicture, "GIF", client.Main().Bank);
  table.BankHover = true;
}

void word1_MouseMove(Client& client) {
  TableState& table = client.Table;
  if (table.Word1Hover) return;
  table.Word1Hover = true;
  LoadPictureId(client.Play.Ids.PhraseHoverPictureIds[0], client.Main().word1);
}

void word2_MouseMove(Client& client) {
  TableState& table = client.Table;
  if (table.Word2Hover) return;
  table.Word2Hover = true;
  LoadPictureId(client.Play.Ids.PhraseHoverPictureIds[1], client.Main().word2);
}

void ResetToolbarHover(Client& client) {
  TableState& table = client.Table;
  MainForm& form = client.Main();
  for (int i = 0; i < kToolbarButtons; ++i) {
    if (!table.ToolbarHover[static_cast<std::size_t>(i)]) continue;
    table.ToolbarHover[static_cast<std::size_t>(i)] = false;
    if (!form.AnNiu.Exists(i)) continue;
    // The normal picture is worked out afresh, not remembered from before the hover: a ready
    // button pressed under the pointer comes back as Continue even if it showed Start when the
    // pointer arrived.
    LoadPictureId(client.Play.Ids.ToolbarPictureIds[static_cast<std::size_t>(ToolbarNormalPicture(client, i))],
                  form.AnNiu[i]);
  }
}

void ResetPlayBarHover(Client& client) {
  TableState& table = client.Table;
  MainForm& form = client.Main();
  for (int i = 0; i < kPlayBarButtons; ++i) {
    if (!table.PlayBarHover[static_cast<std::size_t>(i)]) continue;
    table.PlayBarHover[static_cast<std::size_t>(i)] = false;
    if (i > kPassButton || !form.Operation.Exists(i)) continue;
    LoadPictureId(client.Play.Ids.PlayBarPictureIds[static_cast<std::size_t>(3 * i)], form.Operation[i]);
  }
}

void ResetTitleBarHover(Client& client) {
  TableState& table = client.Table;
  // This flag runs opposite to the other hover flags: true means the normal pictures are already
  // back, so further moves do nothing until it is cleared.
  if (table.ChromeHover) return;
  table.ChromeHover = true;
  MainForm& form = client.Main();
  // Element 1 holds the normal picture that is copied onto the button, element 0.
  form.ImgClose[0].Picture = form.ImgClose[1].Picture.Get();
  form.ImgMin[0].Picture = form.ImgMin[1].Picture.Get();
}

void ResetBankHover(Client& client) {
  TableState& table = client.Table;
  if (!table.BankHover) return;
  LoadResPicture(kStorePicture, "GIF", client.Main().Bank);
  table.BankHover = false;
}

void ResetPhraseHover(Client& client) {
  TableState& table = client.Table;
  MainForm& form = client.Main();
  if (table.Word1Hover) {
    LoadPictureId(client.Play.Ids.PhrasePictureIds[0], form.word1);
    table.Word1Hover = false;
  }
  if (table.Word2Hover) {
    LoadPictureId(client.Play.Ids.PhrasePictureIds[1], form.word2);
    table.Word2Hover = false;
  }
}

void Pic1_MouseMove(Client& client) {
  // These resets run at every pointer move; their flags keep pictures from being loaded again when
  // nothing was hovered.
  ResetToolbarHover(client);
  ResetPlayBarHover(client);
  HideInformationPopup(client);
  HideInvalidPlayNotice(client);
  ResetTitleBarHover(client);
  ResetBankHover(client);
}

void imgDilan_MouseMove(Client& client) {
  ResetToolbarHover(client);
  ResetPlayBarHover(client);
  HideInformationPopup(client);
  ResetBankHover(client);
}

void imgDinglan_MouseMove(Client& client) { HideInformationPopup(client); }

void imgLocation_MouseMove(Client& client) {
  ResetBankHover(client);
  // The handlers of the table and the bottom panel leave the phrase buttons alone, so their normal
  // pictures come back here.
  ResetPhraseHover(client);
}

void MainForm_MouseMove(Client& client) { ResetTitleBarHover(client); }

}  // namespace kelmar
