#include "platform/forms/constants.h"
#include "state/client.h"
#include "table/table.h"
#include "view/main_form.h"

namespace kelmar {

namespace {

constexpr int kShuffleCaptionCount = 4;
// The advert panel lies just inside the picture under it.
constexpr double kAdvertInset = 2;

}  // namespace

void WebBrowser_HookDocument(WebBrowser& browser) { browser.ContextMenu = false; }

void WebBrowser1_PageShown(Client& client) {
  MainForm& form = client.Main();
  if (client.Table.WebPanel1Failed) return;
  form.WebBrowser1.Top = form.Bird.Top + kAdvertInset;
  form.WebBrowser1.Left = form.Bird.Left + kAdvertInset;
  form.WebBrowser1.Visible = true;
  form.WebBrowser1.ZOrder(kBringToFront);
}

void WebBrowser1_PageFailed(Client& client) {
  client.Main().WebBrowser1.Visible = false;
  client.Table.WebPanel1Failed = true;
}

void WebBrowser2_PageShown(Client& client) {
  MainForm& form = client.Main();
  if (client.Table.WebPanel2Failed) {
    form.WebBrowser2.Visible = false;
    return;
  }
  form.WebBrowser2.ZOrder(kBringToFront);
  form.WebBrowser2.Visible = true;
}

void WebBrowser2_PageFailed(Client& client) {
  client.Main().WebBrowser2.Visible = false;
  client.Table.WebPanel2Failed = true;
}

void HideShuffleScreen(Client& client) {
  MainForm& form = client.Main();
  TableState& table = client.Table;
  form.TimerShuffle.Enabled = false;
  form.LblShuffle.Visible = false;
  form.ImgShuffle.Visible = false;
  form.WebBrowser2.Visible = false;
  table.ShufflePending = false;
  table.ShuffleShown = false;
}

void TimerShuffle_Timer(Client& client) {
  TableState& table = client.Table;
  if (table.ShuffleStep < 0 || table.ShuffleStep >= kShuffleCaptionCount) table.ShuffleStep = 0;
  client.Main().LblShuffle.Caption = table.ShuffleCaptions[static_cast<std::size_t>(table.ShuffleStep)];
  table.ShuffleStep = static_cast<std::int16_t>((table.ShuffleStep + 1) % kShuffleCaptionCount);
}

}  // namespace kelmar
