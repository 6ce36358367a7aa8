#pragma once
// A control array: elements of one kind under one name, by index (indices
// need not start at 0 nor be contiguous). The elements of the form's design
// exist from the start; Load(k) creates element k as a hidden copy of the
// lowest element in its state at that moment, right above it in the
// z-order. Events of every element arrive at the array's slots with the
// element's index.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/container.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"

namespace kelmar {

template <class T>
class ControlArray {
 public:
  static constexpr int kMaxIndex = 32767;

  // Elements first..last of the design.
  ControlArray(Container& container, std::string name, int first = 0, int last = -1)
      : container_(container), name_(std::move(name)) {
    if (last < first) last = first;
    for (int index = first; index <= last; ++index) {
      Create(index);
      design_.insert(index);
    }
  }
  ControlArray(const ControlArray&) = delete;
  ControlArray& operator=(const ControlArray&) = delete;

  // A missing index yields a detached stand-in, so a stray index changes
  // nothing on the screen.
  T& operator[](int index) {
    T* element = At(index);
    return element ? *element : standIn_;
  }
  T* At(int index) const {
    auto it = elements_.find(index);
    return it == elements_.end() ? nullptr : it->second.get();
  }
  bool Exists(int index) const { return elements_.count(index) != 0; }
  int LBound() const { return elements_.begin()->first; }
  int UBound() const { return elements_.rbegin()->first; }
  int Count() const { return static_cast<int>(elements_.size()); }
  std::vector<int> Indices() const {
    std::vector<int> indices;
    for (const auto& entry : elements_) indices.push_back(entry.first);
    return indices;
  }

  // False when the index is taken or out of 0..32767.
  bool Load(int index) {
    if (index < 0 || index > kMaxIndex || Exists(index)) return false;
    const T& lowest = *elements_.begin()->second;
    T& element = Create(index);
    element.CopyStateFrom(lowest);
    element.Visible = false;
    element.PlaceAbove(lowest);
    return true;
  }
  // Removes an element made by Load; the design's elements stay.
  bool Unload(int index) {
    if (!Exists(index) || design_.count(index) != 0) return false;
    elements_.erase(index);
    return true;
  }

  std::function<void(int index)> Click;
  std::function<void(int index)> DblClick;
  std::function<void(int index, int button, int shift, double x, double y)> MouseDown;
  std::function<void(int index, int button, int shift, double x, double y)> MouseMove;
  std::function<void(int index, int button, int shift, double x, double y)> MouseUp;
  std::function<void(int index, int& keyCode, int shift)> KeyDown;
  std::function<void(int index, int& keyCode, int shift)> KeyUp;
  std::function<void(int index, int& keyAscii)> KeyPress;
  std::function<void(int index)> GotFocus;
  std::function<void(int index)> LostFocus;
  std::function<void(int index)> Change;

 private:
  T& Create(int index) {
    auto element = std::make_unique<T>(container_);
    element->Name = name_;
    element->Index = index;
    Forward(*element, index);
    T& ref = *element;
    elements_.emplace(index, std::move(element));
    return ref;
  }

  void Forward(T& e, int index) {
    e.Click = [this, index] {
      if (Click) Click(index);
    };
    e.DblClick = [this, index] {
      if (DblClick) DblClick(index);
    };
    e.MouseDown = [this, index](int b, int s, double x, double y) {
      if (MouseDown) MouseDown(index, b, s, x, y);
    };
    e.MouseMove = [this, index](int b, int s, double x, double y) {
      if (MouseMove) MouseMove(index, b, s, x, y);
    };
    e.MouseUp = [this, index](int b, int s, double x, double y) {
      if (MouseUp) MouseUp(index, b, s, x, y);
    };
    e.KeyDown = [this, index](int& code, int s) {
      if (KeyDown) KeyDown(index, code, s);
    };
    e.KeyUp = [this, index](int& code, int s) {
      if (KeyUp) KeyUp(index, code, s);
    };
    e.KeyPress = [this, index](int& ascii) {
      if (KeyPress) KeyPress(index, ascii);
    };
    e.GotFocus = [this, index] {
      if (GotFocus) GotFocus(index);
    };
    e.LostFocus = [this, index] {
      if (LostFocus) LostFocus(index);
    };
    if constexpr (requires { e.Change; }) {
      e.Change = [this, index] {
        if (Change) Change(index);
      };
    }
  }

  Container& container_;
  std::string name_;
  std::map<int, std::unique_ptr<T>> elements_;
  std::set<int> design_;
  T standIn_;
};

}  // namespace kelmar
