/*
 * Builds the chat log and the phrase window, which share one size and differ in background and
 * content. Each constructor sets up the window through SmallWindow, fills in its controls and
 * calls wire last, when they can be connected.
 */
#include "view/talk_form.h"

#include "platform/form_pictures.h"
#include "platform/forms/colour.h"
#include "platform/forms/constants.h"

namespace kelmar {

namespace {

void SmallWindow(Form& form, const char* name, FormPicture background) {
  form.Name = name;
  form.ScaleMode = kScalePixels;
  form.Width = 320 * kTwipsPerPixel;
  form.Height = 180 * kTwipsPerPixel;
  form.Picture = LoadFormPicture(background);
}

}  // namespace

Talk::Talk(const std::function<void(Talk&)>& wire) {
  SmallWindow(*this, "Talk", FormPicture::kTalkBackground);
  Caption = "聊天";
  Text1.Name = "Text1";
  Text1.Left = 8;
  Text1.Top = 16;
  Text1.Width = 305;
  Text1.Height = 158;
  Text1.BackColor = Rgb(24, 40, 32);
  Text1.ForeColor = Rgb(224, 240, 224);
  Label1.Name = "Label1";
  Label1.Left = 8;
  Label1.Top = 0;
  Label1.Width = 305;
  Label1.Height = 17;
  // The strip shows the background picture through it, so the hand cursor is what marks it as
  // clickable.
  Label1.BackStyle = kBackTransparent;
  Label1.MousePointer = kPointerCustom;
  Label1.MouseIcon = HandCursor();
  if (wire) wire(*this);
}

huifu::huifu(const std::function<void(huifu&)>& wire) {
  SmallWindow(*this, "huifu", FormPicture::kPhraseBackground);
  // Both lists get the same rectangle and would cover each other, so code that switches between
  // them must hide one as it shows the other. List1 is in front at the start, because List2 is
  // hidden below.
  for (ListBox* list : {&List1, &List2}) {
    list->Left = 8;
    list->Top = 16;
    list->Width = 305;
    list->Height = 156;
    list->BackColor = Rgb(192, 255, 255);
    list->FontName = "宋体";
    list->FontSize = 14.25;
  }
  List1.Name = "List1";
  List2.Name = "List2";
  List2.ToolTipText = "双击后发送你想说的话";
  List2.Visible = false;
  if (wire) wire(*this);
}

}  // namespace kelmar
