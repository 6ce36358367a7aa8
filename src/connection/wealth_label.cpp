/*
 * Finds the lowest positive wealth multiple among the seats and shows it as a number on the badge,
 * with font and position chosen by its digits and the screen scale.
 */
#include <string>

#include "state/client.h"
#include "view/main_form.h"
#include "connection/player_info.h"

namespace kelmar {

std::int32_t MinWealthMultiple(const Client& client) {
  const auto& multiples = client.Table.SeatWealthMultiple;
  std::int32_t lowest = 0;
  // The search starts from the first positive entry, because nothing positive is below the initial
  // 0. For 0, 8, 4, 0 it starts at 8 and the second loop lowers it to 4; with no positive entry
  // the result stays 0.
  for (std::int32_t m : multiples) {
    if (m > 0) {
      lowest = m;
      break;
    }
  }
  for (std::size_t i = 1; i < multiples.size(); ++i) {
    if (multiples[i] > 0 && multiples[i] < lowest) lowest = multiples[i];
  }
  return lowest;
}

void ShowWealthBadge(Client& client, std::int32_t multiple) {
  MainForm& form = client.Main();
  const double sx = client.Connection.ScaleX;
  const double sy = client.Connection.ScaleY;
  Label& label = form.lbwealth;
  label.Caption = std::to_string(multiple);
  const bool threeDigits = multiple >= 100;
  label.FontSize = threeDigits ? 13 : 18;
  if (sx >= 1.0) {
    label.Left = threeDigits ? 52 * sx : 56 * sx;
    label.Top = threeDigits ? 622 * sy : 618 * sy;
  } else {
    // Small screens add a fixed offset after scaling: at 0.78125 a multiple of 100 sits at 52 *
    // 0.78125 + 10 = 50.625.
    label.Left = threeDigits ? 52 * sx + 10 : 56 * sx + 8;
    label.Top = threeDigits ? 623 * sy : 620 * sy;
  }
  form.Imgwealth.Visible = true;
  label.Visible = true;
}

void UpdateWealthLabel(Client& client) { ShowWealthBadge(client, MinWealthMultiple(client)); }

}  // namespace kelmar
