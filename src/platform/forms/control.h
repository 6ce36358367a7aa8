#pragma once
// The common part of every visible control: place, visibility, font,
// colours, cursor and the mouse, key and focus events. Fields are plain; the
// renderer reads them whenever it paints.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/forms/colour.h"
#include "platform/forms/constants.h"
#include "platform/forms/cursor.h"

namespace kelmar {

class Container;
class Form;
class PictureSlot;

enum class ControlKind { PictureBox, Image, Label, ListBox, TextBox, WebBrowser, CommandButton };

class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  ControlKind Kind() const { return kind_; }
  // Windowed controls can take the focus and lie above images and labels.
  bool IsWindowed() const;

  std::string Name;
  int Index = -1;  // the element's index in its control array, -1 when single

  // In the container's units (ScaleMode); fractions are kept.
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;
  bool Visible = true;
  bool Enabled = true;
  std::string Tag;
  std::string ToolTipText;
  Colour ForeColor = kBlack;
  Colour BackColor = kButtonFace;
  std::string FontName = kDefaultFontName;
  double FontSize = kDefaultFontSize;
  bool FontBold = false;
  int MousePointer = kPointerDefault;
  CursorPtr MouseIcon;

  std::function<void()> Click;
  std::function<void()> DblClick;
  std::function<void(int button, int shift, double x, double y)> MouseDown;
  std::function<void(int button, int shift, double x, double y)> MouseMove;
  std::function<void(int button, int shift, double x, double y)> MouseUp;
  std::function<void(int& keyCode, int shift)> KeyDown;
  std::function<void(int& keyCode, int shift)> KeyUp;
  std::function<void(int& keyAscii)> KeyPress;
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;

  // nullptr for a detached control (the stand-in that a control array hands
  // out for an index it does not hold).
  Container* Owner() const { return container_; }
  Form* ParentForm() const;

  // 0 to the front of its layer, 1 to the back.
  void ZOrder(int position = kBringToFront);
  // False when the control cannot take the focus now: not a windowed kind,
  // hidden or disabled (itself or a container), or its form hidden or
  // minimized.
  bool SetFocus();
  // Visible and enabled, and so is every container up to the form.
  bool Reachable() const;

  // The picture property, for the kinds that have one.
  virtual PictureSlot* PictureProperty() { return nullptr; }
  // Makes this control a copy of source (same kind) in everything but
  // Visible, Index, the events and the container.
  virtual void CopyStateFrom(const Control& source);

 protected:
  Control(ControlKind kind, Container* container);
  // Tells the form that something the renderer draws changed.
  void Changed();
  // For control arrays: placed in the z-order right above that element.
  void PlaceAbove(const Control& below);

 private:
  template <class T>
  friend class ControlArray;
  friend class Container;

  ControlKind kind_;
  Container* container_;
  Form* form_;
};

}  // namespace kelmar
