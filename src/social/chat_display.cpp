#include "social/social.h"

#include "state/client.h"
#include "view/main_form.h"
#include "shared/text.h"

namespace kelmar {

namespace {

constexpr std::size_t kTickerChars = 45;

}  // namespace

void ShowChatMessage(Client& /*client*/, NetMessage& /*msg*/) {}

void AddSystemMessage(Client& client, const std::string& text) {
  MainForm& form = client.Main();
  ListBox& older = form.Sysmsg[0];
  ListBox& newer = form.Sysmsg[1];
  const std::string line = LeftChars(text, kTickerChars);
  const bool olderEmpty = older.ListCount() == 0;
  const bool newerEmpty = newer.ListCount() == 0;
  if (olderEmpty && newerEmpty) {
    older.AddItem(line);
  } else if (newerEmpty) {
    newer.AddItem(line);
  } else {
    older.Clear();
    older.AddItem(newer.List(0));
    newer.Clear();
    newer.AddItem(line);
  }
}

}  // namespace kelmar
