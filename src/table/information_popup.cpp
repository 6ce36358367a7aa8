/*
 * Fills and places the small popup that tells about a player when the pointer moves over an
 * avatar, and sets the tooltip of the wealth controls. Tou_MouseMove uses one Information form for
 * all seats, places it with PlaceOf and shows it last. While it is visible further moves change
 * nothing, so HideInformationPopup has to run before another seat's data can appear.
 */
#include "table/table.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "state/client.h"
#include "view/main_form.h"
#include "platform/forms/constants.h"
#include "shared/numeric.h"
#include "transport/message_text.h"

namespace kelmar {

namespace {

constexpr int kTranslucentAlpha = 200;
constexpr double kValueFontSize = 12;
constexpr const char* kWealthTipPrefix = "财富加倍 ×";

// Where the popup opens beside a seat: the left offset in twips from the
// table's left edge, and the top as a fraction of the table's height.
struct PopupPlace {
  double Dx;
  double F;
};

PopupPlace PlaceOf(int seat, double tableWidth, float scaleX) {
  switch (seat) {
    case 0:
      return {0, scaleX < 1.0f ? 0.3 : 0.42};
    case 1:
      return {0, 0.48};
    case 5:
      return {0.78 * tableWidth, 0.48};
    default: {
      // The top row: thirds of the table, in whole twips.
      const auto wide = static_cast<std::int64_t>(RoundHalfEven((seat - 2) * tableWidth));
      // Integer division drops the fraction: a table 10000 wide gives 0, 3333 and 6666 for seats
      // 2, 3 and 4.
      return {static_cast<double>(wide / 3), 0.11};
    }
  }
}

std::string Number(double value) { return AmountText(value); }

void SetWealthTip(Client& client) {
  MainForm& form = client.Main();
  // A multiple of 0 keeps whatever tip is already set.
  if (client.Connection.WealthMultiple == 0) return;
  const std::string tip = kWealthTipPrefix + form.lbwealth.Caption;
  form.Imgwealth.ToolTipText = tip;
  form.lbwealth.ToolTipText = tip;
}

}  // namespace

// The setup function gives the popup its Load handler. The lambda holds the popup by reference, so
// the form must stay at its address while the handler is in use.
Information& InformationForm(Client& client) {
  return client.AppForms.Get<Information>([](Information& popup) {
    popup.Load = [&popup] { Information_Load(popup); };
  });
}

void Information_Load(Information& popup) {
  popup.Alpha = kTranslucentAlpha;
  for (int k = 0; k < kInformationRows; ++k) {
    Label& value = popup.Inf[k];
    value.AutoSize = true;
    value.FontSize = kValueFontSize;
    value.BackStyle = kBackTransparent;
  }
}

void Tou_MouseMove(Client& client, int index, int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {
  if (index < 0 || index >= kSeatCount) return;
  Information& popup = InformationForm(client);
  const PlayerInfo& player = client.Connection.Players[index];
  // An empty nickname means there is no player to tell about.
  if (popup.Visible || player.Nickname.empty()) return;

  const MainForm& form = client.Main();
  const PopupPlace place = PlaceOf(index, form.Pic1.Width, client.Connection.ScaleX);
  // PlaceOf answers relative to the table, so the offsets of the form and of the table are added.
  popup.Left = form.Left + form.Pic1.Left + place.Dx;
  popup.Top = form.Top + form.Pic1.Top + place.F * form.Pic1.Height;

  popup.Inf[0].Caption = player.Nickname;
  // LayoutSeatLines hides the coins and level lines of seats 1 and 5, so their popup carries
  // these; the other seats get sex, locality and credit. Both branches set the three headings,
  // because the shared form still holds those of the last seat shown.
  if (index == 1 || index == 5) {
    popup.Label2.Caption = kInfoTitleCaption;
    popup.Inf[1].Caption = player.Title;
    popup.Label3.Caption = kInfoCoinsCaption;
    popup.Inf[2].Caption = Number(player.Coins);
    popup.Inf[3].Caption = Number(player.Points);
    popup.Label5.Caption = kInfoLevelCaption;
    popup.Inf[4].Caption = player.LevelText;
  } else {
    popup.Inf[1].Caption = player.Sex != 0 ? kInfoMale : kInfoFemale;
    popup.Label2.Caption = kInfoSexCaption;
    popup.Label3.Caption = kInfoLocalityCaption;
    popup.Label5.Caption = kInfoCreditCaption;
    popup.Inf[2].Caption = player.HomeArea;
    popup.Inf[3].Caption = Number(player.Points);
    popup.Inf[4].Caption = Number(player.Credit);
  }
  popup.Inf[5].Caption = std::to_string(player.Logins);
  popup.Inf[6].Caption = std::to_string(player.Disconnects);
  popup.Inf[7].Caption = std::to_string(player.Wins);
  popup.Inf[8].Caption = std::to_string(player.Losses);
  popup.Visible = true;
}

void HideInformationPopup(Client& client) {
  // Find is used, not InformationForm, as hiding has nothing to do where no popup was made.
  Information* popup = client.AppForms.Find<Information>();
  if (popup && popup->Visible) popup->Visible = false;
}

void Imgwealth_MouseMove(Client& client, int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {
  SetWealthTip(client);
}

void lbwealth_MouseMove(Client& client, int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {
  SetWealthTip(client);
}

}  // namespace kelmar
