#pragma once
// A form: one top-level window with its controls. A form class of the
// program derives from Form, holds its controls as members and sets its
// event slots in its constructor; the Forms registry creates it on first use.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/colour.h"
#include "platform/forms/container.h"
#include "platform/forms/marked.h"
#include "platform/forms/notifying.h"
#include "platform/forms/picture_slot.h"
#include "platform/forms/region.h"

namespace kelmar {

class Control;
class EventLoop;
class Forms;
class TimerControl;

class Form : public Container, public MarkOwner {
 public:
  Form();
  ~Form() override;

  std::string Name;
  Marked<std::string> Caption{this, ""};
  std::string Tag;
  // Screen position and size, in twips; a window system's frame lies
  // outside the size.
  Marked<double> Left{this, 0};
  Marked<double> Top{this, 0};
  Marked<double> Width{this, 4800};
  Marked<double> Height{this, 3600};
  // The inner size in the form's own units (ScaleMode).
  double ScaleWidth() const { return Width / kTwipsPerPixel * UnitsPerPixel(); }
  double ScaleHeight() const { return Height / kTwipsPerPixel * UnitsPerPixel(); }

  // Assigning true shows the form, false hides it (as Show and Hide do).
  Notifying<bool> Visible;
  // 0 normal, 1 minimized, 2 maximized; a change raises Resize.
  Notifying<int> WindowState;
  // Every assignment is passed to the window, so true then false at once
  // brings the window to the front.
  Notifying<bool> TopMost;
  bool KeyPreview = false;
  // Read when the window is first made.
  int BorderStyle = kBorderNone;
  int StartUpPosition = kStartUpManual;
  Marked<int> Alpha{this, 255};                    // whole-window opacity, 255 opaque
  Marked<WindowRegionPtr> Region{this, nullptr};  // nullptr: the whole window

  PictureSlot Picture;  // the background picture; assigning one clears what was painted
  Marked<PicturePtr> Icon{this, nullptr};
  Marked<Colour> BackColor{this, kButtonFace};
  Marked<Colour> ForeColor{this, kBlack};
  Marked<std::string> FontName{this, kDefaultFontName};
  Marked<double> FontSize{this, kDefaultFontSize};
  Marked<bool> FontBold{this, false};

  std::function<void()> Load;
  std::function<void(int& cancel)> Unload;  // a non-zero cancel keeps the form loaded
  std::function<void()> Activate;
  std::function<void()> Resize;
  std::function<void()> Click;
  std::function<void()> DblClick;
  std::function<void(int button, int shift, double x, double y)> MouseDown;
  std::function<void(int button, int shift, double x, double y)> MouseMove;
  std::function<void(int button, int shift, double x, double y)> MouseUp;
  std::function<void(int& keyCode, int shift)> KeyDown;
  std::function<void(int& keyCode, int shift)> KeyUp;
  std::function<void(int& keyAscii)> KeyPress;

  void Show();
  void Hide();
  // 0 brings the window in front of the program's other windows, 1 behind.
  void ZOrder(int position = kBringToFront);
  // Lets the user drag the window with the mouse button that is down now, as
  // a press on a title bar does.
  void BeginSystemMove();

  Control* ActiveControl() const { return focused_; }
  // Every control of the form, in whatever container, in creation order.
  const std::vector<Control*>& AllControls() const { return controls_; }

  // The registry that loaded the form; nullptr for a form made outside it.
  Forms* Owner() const { return owner_; }
  EventLoop* Loop() const;
  // True once the registry has unloaded the form: this object is a leftover.
  bool Unloaded() const { return unloaded_; }

  // Counts the changes of the form's make-up (controls added or removed,
  // z-order, the form's picture, painting, showing); a control's own
  // properties change it not.
  std::uint64_t Revision() const { return revision_; }
  void Touch() { ++revision_; }

  // What changed since the host last took the changes: the form's own
  // properties, and the controls whose properties changed, each once.
  struct Changes {
    bool Form = false;
    std::vector<Control*> Controls;
  };
  Changes TakeChanges();
  bool HasChanges() const { return ownChanged_ || !changed_.empty(); }
  void MarkChanged() override { ownChanged_ = true; }

  Form* OwnerForm() override { return this; }

 private:
  friend class Control;
  friend class Forms;
  friend class TimerControl;

  void Register(Control& control);
  void Unregister(Control& control);
  void Focus(Control* control);
  void NoteChanged(Control& control) { changed_.push_back(&control); }
  void Register(TimerControl& timer);
  void Unregister(TimerControl& timer);
  void AttachTo(Forms& owner);
  void Detach();
  void VisibleWritten(bool wasVisible);
  void WindowStateWritten(int oldState);

  Forms* owner_ = nullptr;
  bool unloaded_ = false;
  bool unloading_ = false;
  Control* focused_ = nullptr;
  std::vector<Control*> controls_;
  std::vector<TimerControl*> timers_;
  std::uint64_t revision_ = 0;
  bool ownChanged_ = false;
  std::vector<Control*> changed_;
};

}  // namespace kelmar
