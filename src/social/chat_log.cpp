// The chat log window `Talk`: filled with wrapped lines, shown over the
// table by the click area over the ticker's arrows and the toolbar's chat
// button, hidden by them, by its close strip and by Alt then C in its list.
#include <string>
#include <string_view>
#include <vector>

#include "shared/text.h"
#include "social/chat_events.h"
#include "social/chat_internal.h"
#include "social/social.h"
#include "state/client.h"
#include "view/main_form.h"
#include "view/talk_form.h"

namespace kelmar {

namespace {

constexpr int kChatLogColumns = 44;
// The log drops its oldest lines beyond these, and one text fills at most
// all of them; far beyond the 100 lines past which a key press in the chat
// box empties the log.
constexpr int kChatLogKeptLines = 1000;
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

// The leading characters of the text that take at most the given columns,
// counted as the log's wrapping counts them.
std::string_view CutToColumns(std::string_view text, int columns) {
  int used = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t length = Utf8CharLen(text, pos);
    used += IsSingleByteChar(text.substr(pos, length)) ? 1 : 2;
    if (used > columns) break;
    pos += length;
  }
  return text.substr(0, pos);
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
  // Every line is at least the wrapping's columns but the last, so the cut
  // text makes at most the lines the log keeps.
  std::vector<std::string> lines =
      WrapText(BlankControls(CutToColumns(text, kChatLogKeptLines * kChatLogColumns)), kChatLogColumns);
  // The oldest lines make room first.
  const int overflow = log.ListCount() + static_cast<int>(lines.size()) - kChatLogKeptLines;
  if (overflow > 0 && overflow >= log.ListCount()) {
    log.Clear();
  } else {
    for (int k = 0; k < overflow; ++k) log.RemoveItem(0);
  }
  for (std::string& line : lines) log.AddItem(std::move(line));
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
