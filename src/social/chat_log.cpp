// The chat log window `Talk`: filled with wrapped lines, shown over the
// table by the click area over the ticker's arrows and the toolbar's chat
// button, hidden by them, by its close strip and by Alt then C in its list.
#include <string>

#include "social/chat_events.h"
#include "social/chat_internal.h"
#include "social/social.h"
#include "state/client.h"
#include "transport/general.h"
#include "view/main_form.h"
#include "view/talk_form.h"

namespace kelmar {

namespace {

constexpr int kChatLogColumns = 44;
constexpr int kTranslucentAlpha = 200;
constexpr int kAltKey = 18;
constexpr int kCKey = 67;

void Talk_Text1_KeyDown(Client& client, int keyCode) {
  auto& latch = client.Social.AltCLatch;
  if (keyCode == kAltKey) {
    latch[0] = 1;
  } else if (keyCode == kCKey) {
    latch[1] = 1;
  } else {
    latch = {0, 0};
  }
  if (latch[0] == 1 && latch[1] == 1) {
    latch = {0, 0};
    TalkForm(client).Visible = false;
  }
}

void WireTalk(Client& client, Talk& talk) {
  talk.Load = [&talk] { talk.Alpha = kTranslucentAlpha; };
  talk.Label1.Click = [&talk] { talk.Visible = false; };
  talk.Text1.KeyDown = [&client](int& keyCode, int) { Talk_Text1_KeyDown(client, keyCode); };
}

}  // namespace

Talk& TalkForm(Client& client) {
  return client.AppForms.Get<Talk>([&client](Talk& talk) { WireTalk(client, talk); });
}

void AddToChatLog(Client& client, std::string_view text) {
  ListBox& log = TalkForm(client).Text1;
  AddWrappedText(log, text, kChatLogColumns);
  if (log.ListCount() > 0) log.TopIndex = log.ListCount() - 1;
}

void ToggleChatLog(Client& client) {
  Talk& talk = TalkForm(client);
  if (talk.Visible) {
    talk.Visible = false;
    return;
  }
  ShowChatLog(client);
}

void ShowChatLog(Client& client) {
  Talk& talk = TalkForm(client);
  // Over the lower middle of the table; on a small screen by the window's
  // own size.
  MainForm& form = client.Main();
  const PictureBox& table = form.Pic1;
  talk.TopMost = true;
  if (client.Connection.ScaleY < 1.0f) {
    talk.Top = form.Top + table.Top + 0.60 * form.Height;
    talk.Left = form.Left + table.Left + 0.27 * form.Width;
  } else {
    talk.Top = form.Top + table.Top + 0.66 * table.Height;
    talk.Left = form.Left + table.Left + 0.30 * table.Width;
  }
  talk.Show();
}

void Lbchat_Click(Client& client) {
  HidePhraseWindow(client);
  ToggleChatLog(client);
}

}  // namespace kelmar
