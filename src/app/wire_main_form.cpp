/*
 * Assigns a small lambda to each event of the table window and its controls, which passes the
 * event on to a free function together with the client. The lambdas hold no state of their own:
 * they capture the client, or in two cases the form, by reference, so both must live as long as
 * events can fire. Arguments a procedure has no use for are dropped here, and controls without an
 * index get a fixed one where a shared procedure expects it. The events of one control may be set
 * in different sections, so look through the whole function before adding a handler, as a second
 * assignment to the same event would replace the first.
 */
#include "app/wire_main_form.h"

#include "state/client.h"
#include "view/main_form.h"
#include "connection/pump.h"
#include "connection/startup.h"
#include "play/card_clicks.h"
#include "play/play_bar.h"
#include "social/chat_events.h"
#include "social/social.h"
#include "table/table.h"

namespace kelmar {

void WireMainForm(Client& client, MainForm& form) {
  form.Resize = [&client] { MainForm_Resize(client); };
  // The int& argument is dropped, so MainForm_Unload has no way to change it.
  form.Unload = [&client](int&) { MainForm_Unload(client); };
  form.TimerBong.Timer = [&client] { TimerBong_Timer(client); };
  form.TimerKeepAlive.Timer = [&client] { TimerKeepAlive_Timer(client); };

  // --- Card play: the own hand, the table's right click, the play bar -------
  form.cardImage0.MouseDown = [&client](int index, int button, int shift, double x, double y) {
    cardImage0_MouseDown(client, index, button, shift, x, y);
  };
  form.Pic1.MouseDown = [&client](int button, int shift, double x, double y) {
    Pic1_MouseDown(client, button, shift, x, y);
  };
  form.Pic2.MouseDown = [&client](int button, int shift, double x, double y) {
    Pic2_MouseDown(client, button, shift, x, y);
  };
  form.Operation.Click = [&client](int index) { Operation_Click(client, index); };
  form.Timerformer.Timer = [&client] { Timerformer_Timer(client); };

  // --- Chat: the chat box, the avatars, the toolbar, the chat log -----------
  form.Chat.KeyPress = [&client](int& keyAscii) { Chat_KeyPress(client, keyAscii); };
  // The focus events reach the chat procedures without arguments, so these must read what they
  // need from the client.
  form.Chat.GotFocus = [&client] { Chat_GotFocus(client); };
  form.Chat.LostFocus = [&client] { Chat_LostFocus(client); };
  form.TimerChat.Timer = [&client] { TimerChat_Timer(client); };
  form.Tou.Click = [&client](int index) { Tou_Click(client, index); };
  form.Tou.DblClick = [&client](int index) { Tou_DblClick(client, index); };
  form.Lbchat.Click = [&client] { Lbchat_Click(client); };
  form.word1.Click = [&client] { word1_Click(client); };
  form.word2.Click = [&client] { word2_Click(client); };

  // --- The player-information popup and the wealth badge's tooltip ---------
  const auto showSeat = [&client](int index, int button, int shift, double x, double y) {
    Tou_MouseMove(client, index, button, shift, x, y);
  };
  // One handler serves all four control arrays and passes the index through unchanged, so element
  // 3 of any of them means the same to Tou_MouseMove. The arrays must therefore stay numbered
  // alike.
  form.Tou.MouseMove = showSeat;
  form.Nid.MouseMove = showSeat;
  form.Cash.MouseMove = showSeat;
  form.Level.MouseMove = showSeat;
  // This control has no index, so it sends a fixed 1 and is treated like element 1 of the arrays
  // above.
  form.name1.MouseMove = [&client](int button, int shift, double x, double y) {
    Tou_MouseMove(client, 1, button, shift, x, y);
  };
  // Same as for name1, but standing for element 5.
  form.name2.MouseMove = [&client](int button, int shift, double x, double y) {
    Tou_MouseMove(client, 5, button, shift, x, y);
  };
  // The surfaces around the buttons put their normal pictures back and
  // close the popup.
  form.Pic1.MouseMove = [&client](int, int, double, double) { Pic1_MouseMove(client); };
  form.imgDinglan.MouseMove = [&client](int, int, double, double) { imgDinglan_MouseMove(client); };
  form.imgDilan.MouseMove = [&client](int, int, double, double) { imgDilan_MouseMove(client); };
  form.imgLocation.MouseMove = [&client](int, int, double, double) { imgLocation_MouseMove(client); };
  form.MouseMove = [&client](int, int, double, double) { MainForm_MouseMove(client); };
  // Unlike the surfaces above, the badge passes on the button, shift and position, which
  // Imgwealth_MouseMove takes.
  form.Imgwealth.MouseMove = [&client](int button, int shift, double x, double y) {
    Imgwealth_MouseMove(client, button, shift, x, y);
  };
  form.lbwealth.MouseMove = [&client](int button, int shift, double x, double y) {
    lbwealth_MouseMove(client, button, shift, x, y);
  };

  // --- The web panels and the shuffle caption --------------------------------
  form.WebBrowser1.DownloadComplete = [&form] { WebBrowser_HookDocument(form.WebBrowser1); };
  // The string argument is dropped, so the procedure is told only that this browser's document is
  // complete, not which one.
  form.WebBrowser1.DocumentComplete = [&client](const std::string&) { WebBrowser1_PageShown(client); };
  form.WebBrowser1.NavigateError = [&client](const std::string&, int) { WebBrowser1_PageFailed(client); };
  // Each browser has its own set of handlers; a hook for one does nothing for the other.
  form.WebBrowser2.DownloadComplete = [&form] { WebBrowser_HookDocument(form.WebBrowser2); };
  form.WebBrowser2.DocumentComplete = [&client](const std::string&) { WebBrowser2_PageShown(client); };
  form.WebBrowser2.NavigateError = [&client](const std::string&, int) { WebBrowser2_PageFailed(client); };
  form.TimerShuffle.Timer = [&client] { TimerShuffle_Timer(client); };

  // --- The toolbar ------------------------------------------------------------
  form.AnNiu.Click = [&client](int index) { AnNiu_Click(client, index); };
  // Only the index is kept: the procedure learns which button the pointer is over, but not where
  // on it.
  form.AnNiu.MouseMove = [&client](int index, int, int, double, double) { AnNiu_MouseMove(client, index); };
  form.Operation.MouseMove = [&client](int index, int, int, double, double) {
    Operation_MouseMove(client, index);
  };
  form.Bank.MouseMove = [&client](int, int, double, double) { Bank_MouseMove(client); };
  form.Bank.Click = [&client] { Bank_Click(client); };

  // --- Props: notices and the treasure chests --------------------------------
  form.TimerProp.Timer = [&client] { TimerProp_Timer(client); };
  form.TimerSlide.Timer = [&client] { TimerSlide_Timer(client); };
  form.ImgProp.Click = [&client](int index) { ImgProp_Click(client, index); };
  // The clicks of word1 and word2 are set in the chat section; these are separate events, so both
  // handlers stay in force.
  form.word1.MouseMove = [&client](int, int, double, double) { word1_MouseMove(client); };
  form.word2.MouseMove = [&client](int, int, double, double) { word2_MouseMove(client); };

  // --- The title bar of the painted frame ------------------------------------
  form.ImgClose.Click = [&client](int index) { ImgClose_Click(client, index); };
  form.ImgMin.Click = [&client](int index) { ImgMin_Click(client, index); };
  for (const bool close : {true, false}) {
    // The first pass, with close true, picks ImgClose and the second picks ImgMin. The reference
    // matters: the handlers must be set on the form's own array.
    ControlArray<Image>& button = close ? form.ImgClose : form.ImgMin;
    // The flag is captured by value because the loop variable is gone after its pass, long before
    // the event fires. It tells the shared procedure which of the two arrays the index belongs to.
    button.MouseDown = [&client, close](int index, int, int, double, double) {
      TitleButton_MouseDown(client, close, index);
    };
    button.MouseMove = [&client, close](int index, int, int, double, double) {
      TitleButton_MouseMove(client, close, index);
    };
    button.MouseUp = [&client, close](int index, int, int, double, double) {
      TitleButton_MouseUp(client, close, index);
    };
  }
  // The press passes on which button was used; the move below passes only the client, so anything
  // it needs from the press has to be kept there.
  form.LbMove.MouseDown = [&client](int button, int, double, double) { LbMove_MouseDown(client, button); };
  form.LbMove.MouseMove = [&client](int, int, double, double) { LbMove_MouseMove(client); };

  // --- Hot keys and the boss key -----------------------------------------------
  form.KeyDown = [&client](int& keyCode, int shift) { MainForm_KeyDown(client, keyCode, shift); };
  form.Chat.KeyDown = [&client](int& keyCode, int shift) { Chat_KeyDown(client, keyCode, shift); };
  form.Pic1.KeyDown = [&client](int& keyCode, int shift) { Pic1_KeyDown(client, keyCode, shift); };
  form.Pic1.KeyPress = [&client](int& keyAscii) { Pic1_KeyPress(client, keyAscii); };
  form.Pic2.KeyDown = [&client](int& keyCode, int shift) { Pic2_KeyDown(client, keyCode, shift); };
}

}  // namespace kelmar
