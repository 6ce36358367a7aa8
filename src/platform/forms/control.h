#pragma once
// The common part of every visible control: place, visibility, font,
// colours, cursor and the mouse, key and focus events. What the renderer
// draws is held in marked fields: a write that changes one marks the control
// for the host's next sync.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/forms/colour.h"
#include "platform/forms/constants.h"
#include "platform/forms/cursor.h"
#include "platform/forms/marked.h"

namespace kelmar {

class Container;
class Form;
class PictureSlot;

enum class ControlKind { PictureBox, Image, Label, ListBox, TextBox, WebBrowser, CommandButton };

class Control : public MarkOwner {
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
  Marked<double> Left{this, 0};
  Marked<double> Top{this, 0};
  Marked<double> Width{this, 0};
  Marked<double> Height{this, 0};
  Marked<bool> Visible{this, true};
  Marked<bool> Enabled{this, true};
  std::string Tag;
  std::string ToolTipText;  // read when the mouse rests
  Marked<Colour> ForeColor{this, kBlack};
  Marked<Colour> BackColor{this, kButtonFace};
  Marked<std::string> FontName{this, kDefaultFontName};
  Marked<double> FontSize{this, kDefaultFontSize};
  Marked<bool> FontBold{this, false};
  Marked<int> MousePointer{this, kPointerDefault};
  Marked<CursorPtr> MouseIcon{this, nullptr};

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

  // Set by a change since the host last took the form's changes.
  bool MarkedChanged() const { return marked_; }
  void MarkChanged() override;

 protected:
  Control(ControlKind kind, Container* container);
  // Tells the form that something the renderer draws of this control
  // changed (its picture, its lines).
  void Changed() { MarkChanged(); }
  // For control arrays: placed in the z-order right above that element.
  void PlaceAbove(const Control& below);

 private:
  template <class T>
  friend class ControlArray;
  friend class Container;
  friend class Form;

  ControlKind kind_;
  Container* container_;
  Form* form_;
  bool marked_ = false;
};

}  // namespace kelmar
