#pragma once
// The table window. The window itself is measured in twips; everything on the
// table lies inside the picture box Pic1, measured in pixels of the
// 1024 x 768 design. Members are declared back to front: within each layer
// (pictures and labels below the windowed controls) a later member lies
// above an earlier one. The constructor gives every control its state of the
// design; the layout procedures place them for the screen in use.
//
// Control arrays hold the elements of the design (index ranges in the
// comments); the layout creates the rest. The socket is not a control here:
// the client object owns it.
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer_control.h"
#include "platform/forms/web_browser.h"
#include "view/table_buttons.h"

namespace kelmar {

class MainForm : public Form {
 public:
  MainForm();

  // --- Outside the table, on the window (twips) ---------------------------
  // Never shown: where the frame pieces and the two table colours are kept.
  PictureBox Skin{*this};
  PictureBox pic3{*this};  // the green table
  PictureBox pic4{*this};  // the blue table

  // The painted title bar of large screens.
  Image ImgIcon{*this};
  Label lcaption{*this};
  Label LbMove{*this};
  ControlArray<Image> ImgClose{*this, "ImgClose", 0, 3};  // 0 the button, 1..3 its pictures
  ControlArray<Image> ImgMin{*this, "ImgMin", 0, 3};

  // The table picture box.
  PictureBox Pic1{*this};

  // --- Inside Pic1 (design pixels), pictures and labels --------------------
  Image imgDinglan{Pic1};  // the top panel: frames and fields of seats 2, 3, 4
  Image imgDilan{Pic1};    // the bottom panel: seat 0, ticker, chat line, toolbar tray
  Image ImageML{Pic1};     // frame of seat 1
  Image ImageMR{Pic1};     // frame of seat 5
  Label name1{Pic1};
  Label name2{Pic1};
  Image imgLocation{Pic1};

  // Hands: remaining cards of the others, face-down hands of the opponents.
  ControlArray<Image> shanImage{Pic1, "shanImage", 1, 5};
  Image duishouImage1{Pic1};
  Image duishouImage3{Pic1};
  Image duishouImage5{Pic1};

  // Card rows by relative seat (0 the own hand); design 0, layout 1..8.
  ControlArray<Image> cardImage0{Pic1, "cardImage0"};
  ControlArray<Image> cardImage1{Pic1, "cardImage1"};
  ControlArray<Image> cardImage2{Pic1, "cardImage2"};
  ControlArray<Image> cardImage3{Pic1, "cardImage3"};
  ControlArray<Image> cardImage4{Pic1, "cardImage4"};
  ControlArray<Image> cardImage5{Pic1, "cardImage5"};
  // Wild-card frames over the cards; design 0, layout 1..8.
  ControlArray<Image> imgQvkuang0{Pic1, "imgQvkuang0"};
  ControlArray<Image> imgQvkuang1{Pic1, "imgQvkuang1"};
  ControlArray<Image> imgQvkuang2{Pic1, "imgQvkuang2"};
  ControlArray<Image> imgQvkuang3{Pic1, "imgQvkuang3"};
  ControlArray<Image> imgQvkuang4{Pic1, "imgQvkuang4"};
  ControlArray<Image> imgQvkuang5{Pic1, "imgQvkuang5"};

  ControlArray<Image> imgGuo{Pic1, "imgGuo"};  // pass marks; design 0, layout 1..5
  ControlArray<Image> MC_img{Pic1, "MC_img"};  // finishing places; design 0, layout 1..5
  ControlArray<Image> OK{Pic1, "OK"};          // ready marks; design 0, layout 1..5

  // Seats: avatars and the name, coins and level lines; design 0, layout 1..5.
  ControlArray<Image> Tou{Pic1, "Tou"};
  ControlArray<Label> Nid{Pic1, "Nid"};
  ControlArray<Label> Cash{Pic1, "Cash"};
  ControlArray<Label> Level{Pic1, "Level"};

  Label Location{Pic1};
  Image word1{Pic1};  // the two canned-phrase buttons
  Image word2{Pic1};
  Image Bank{Pic1};  // the prop warehouse

  ControlArray<Image> AnNiu{Pic1, "AnNiu"};          // toolbar; design 0, layout 1..8
  ControlArray<Image> Operation{Pic1, "Operation"};  // play bar; design 0, layout 1..5

  Image Time_Img{Pic1};  // the turn clock
  Label Number{Pic1};    // its seconds

  Image Imgwealth{Pic1};  // the wealth-multiple badge
  Label lbwealth{Pic1};
  ControlArray<Label> lbfont{Pic1, "lbfont", 1, 2};  // the two rule notes

  Label Lbchat{Pic1};  // click area over the ticker's arrows
  Image Bird{Pic1};    // the mascot under the advert panel

  // The seat-shuffle screen.
  Image ImgShuffle{Pic1};
  Label LblShuffle{Pic1};

  // Props: chest pictures (design 0, 1..24 by the props start-up) and notices.
  ControlArray<Image> ImgProp{Pic1, "ImgProp"};
  Label LbProp{Pic1};

  ControlArray<Image> shou{Pic1, "shou"};  // partner marks; design 0, layout 1

  // --- Inside Pic1, windowed controls ---------------------------------------
  ControlArray<ListBox> Sysmsg{Pic1, "Sysmsg", 0, 1};  // the ticker: 0 older, 1 newer
  TextBox Chat{Pic1};
  WebBrowser WebBrowser1{Pic1};                    // the advert panel
  WebBrowser WebBrowser2{Pic1};                    // the shuffle page
  PictureBox Pic2{static_cast<Container&>(Pic1)};  // never shown: the small-screen table picture

  // --- Timers ---------------------------------------------------------------
  TimerControl TimerBong{*this};       // the pump, 50 ms
  TimerControl TimerKeepAlive{*this};  // the keep-alive, 5000 ms
  TimerControl TimerChat{*this};       // the chat rate limit, 800 ms
  TimerControl TimerShuffle{*this};    // the shuffle caption
  TimerControl Timerformer{*this};     // ends the last-trick view, 3000 ms
  TimerControl TimerProp{*this};       // props notices and chest frames, 50 ms
  TimerControl TimerSlide{*this};      // one step of a moving chest, 37 ms
};

}  // namespace kelmar
