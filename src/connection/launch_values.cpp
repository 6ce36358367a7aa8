/*
 * Parses the launch line and copies the values it holds into the connection, play and transport
 * state. A value the line lacks leaves the stored one untouched, except the spectator flag, which
 * every non-empty line sets. A failed line takes the same path, so the caller must look at the
 * returned outcome.
 */
#include "connection/launch_values.h"

#include <cstddef>
#include <cstdint>

#include "shared/text.h"
#include "state/client.h"
#include "view/main_form.h"

namespace kelmar {

namespace {

constexpr std::size_t kLongLocationChars = 10;
constexpr double kSmallScreenLocationFont = 10;
constexpr double kLongLocationFontStep = 2;

void ShowLocation(Client& client) {
  const ConnectionState& c = client.Connection;
  Label& location = client.Main().Location;
  if (c.ScaleX < 1) location.FontSize = kSmallScreenLocationFont;
  // On a small screen a text of 11 characters ends at 10 - 2 = 8, and one of 10 stays at 10. On
  // other screens the step comes off the size the label already has.
  if (CharCount(c.LocationText) > kLongLocationChars) location.FontSize -= kLongLocationFontStep;
  location.Caption = c.LocationText;
}

}  // namespace

LaunchLineOutcome ReadLaunchLine(Client& client, std::string& failure) {
  const LaunchLineValues line = ParseLaunchLine(client.LaunchLine);
  // An empty line returns before any state or the failure text is touched.
  if (line.Outcome == LaunchLineOutcome::Empty) return line.Outcome;
  if (line.NotUtf8) {
    failure = "the launch line is not UTF-8 text";
  } else if (line.Outcome == LaunchLineOutcome::Failed) {
    failure = std::string("the launch line's ") + LaunchFieldName(line.FailedField) + " cannot be taken";
  }
  ConnectionState& c = client.Connection;
  c.SpectatorMode = line.SpectatorMode;
  if (line.LoginName) {
    c.LoginName = *line.LoginName;
    // Slot 0 of the seat records is the user's own.
    client.Play.custom[0].name = c.LoginName;
  }
  if (line.LoginTicket) c.LoginTicket = *line.LoginTicket;
  if (line.ServerHost) c.ServerHost = *line.ServerHost;
  if (line.ServerPort) c.ServerPort = *line.ServerPort;
  if (line.LocationText) {
    c.LocationText = *line.LocationText;
    ShowLocation(client);
  }
  if (line.TailNumber) c.Players[0].TailNumber = *line.TailNumber;
  if (line.ProxyType) c.ProxyType = *line.ProxyType;
  if (line.ProxyHost) c.ProxyHost = *line.ProxyHost;
  if (line.ProxyPort) c.ProxyPort = *line.ProxyPort;
  if (line.ProxyUser) {
    c.ProxyUser = *line.ProxyUser;
    // The length is AnsiByteLen's count, not size(), and has to be renewed whenever the text
    // changes.
    c.ProxyUserLength = static_cast<std::uint8_t>(AnsiByteLen(c.ProxyUser));
  }
  if (line.ProxyPassword) {
    c.ProxyPassword = *line.ProxyPassword;
    c.ProxyPasswordLength = static_cast<std::uint8_t>(AnsiByteLen(c.ProxyPassword));
  }
  // Has to be stored before the lobby caption, whose test reads the mode just set.
  if (line.AltLobbyMode) c.AltLobbyMode = *line.AltLobbyMode;
  // Only the alternative lobby names its own window.
  if (line.LobbyCaption && c.AltLobbyMode) client.Transport.LobbyCaption = *line.LobbyCaption;
  if (line.WindowCaption) c.WindowCaption = *line.WindowCaption;
  if (line.PropsAllowed) c.PropsAllowed = *line.PropsAllowed;
  if (line.PluginInitCode) c.PluginInitCode = *line.PluginInitCode;
  return line.Outcome;
}

}  // namespace kelmar
