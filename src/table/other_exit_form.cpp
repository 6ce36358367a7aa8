/*
 * Builds the notice window and carries out its two answers. The constructor sets the look and ties
 * each button to a handler that receives only the client. OK resets the table and hand data and
 * brings the lobby back; Cancel sets ReturnToLobby and leaves the table as it is. Both unload the
 * notice.
 */
#include "table/other_exit_form.h"

#include "client/client.h"
#include "client/main_form.h"
#include "connection/leave_table.h"
#include "connection/lobby_link.h"
#include "platform/event_loop.h"
#include "platform/form_pictures.h"
#include "platform/forms/colour.h"
#include "platform/forms/constants.h"
#include "platform/window_system.h"
#include "play/hand_state.h"

namespace kelmar {

namespace {

constexpr int kTranslucentAlpha = 200;

void Button(Image& button, FormPicture picture, double left, double top) {
  button.Stretch = true;
  button.Picture = LoadFormPicture(picture);
  button.Left = left;
  button.Top = top;
  button.Width = 70;
  button.Height = 30;
  button.MousePointer = kPointerCustom;
  button.MouseIcon = HandCursor();
}

}  // namespace

frmOtherExit::frmOtherExit(Client& client) {
  Name = "frmOtherExit";
  Caption = kOtherExitCaption;
  ScaleMode = kScalePixels;
  // The window's own size is in twips, while ScaleMode makes the positions of its controls pixels.
  Width = 319 * kTwipsPerPixel;
  Height = 180 * kTwipsPerPixel;
  Picture = LoadFormPicture(FormPicture::kExitBackground);
  Alpha = kTranslucentAlpha;

  Label1.Left = 32;
  Label1.Top = 40;
  Label1.Width = 257;
  Label1.Height = 44;
  Label1.FontName = kDefaultFontName;
  Label1.FontSize = 14.25;
  Label1.ForeColor = Rgb(255, 255, 192);
  Label1.BackStyle = kBackTransparent;
  Label1.WordWrap = true;

  Button(imgOK, FormPicture::kBackToLobby, 48, 112);
  Button(imgCancel, FormPicture::kViewTable, 168, 112);
  imgOK.Click = [&client] { frmOtherExit_imgOK_Click(client); };
  imgCancel.Click = [&client] { frmOtherExit_imgCancel_Click(client); };
}

// The client is passed on to the constructor, which does the wiring.
frmOtherExit& OtherExitForm(Client& client) { return client.AppForms.Get<frmOtherExit>(client); }

void frmOtherExit_imgOK_Click(Client& client) {
  client.Connection.TableCleared = false;
  ResetTable(client);
  ResetHandData(client);
  ClearTable(client);
  // From here on only the client is used; the notice's controls must not be touched after the
  // unload.
  client.AppForms.Unload<frmOtherExit>();
  MainForm& form = client.Main();
  // With no lobby window to go back to, the event loop is told to end.
  if (!client.Windows.FindWindow(LobbyWindowCaption(client))) client.Loop.End();
  form.WindowState = kWindowMinimized;
  RestoreLobbyWindow(client);
  form.OK[0].Picture = nullptr;
}

void frmOtherExit_imgCancel_Click(Client& client) {
  client.Table.ReturnToLobby = true;
  client.AppForms.Unload<frmOtherExit>();
}

}  // namespace kelmar
