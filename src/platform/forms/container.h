#pragma once
// What a form and a picture box share: the controls inside them in z-order,
// the unit those controls are measured in, and a persistent background.
#include <vector>

#include "platform/forms/canvas.h"
#include "platform/forms/constants.h"
#include "platform/forms/picture.h"

namespace kelmar {

class Control;
class Form;

class Container {
 public:
  Container() = default;
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;
  virtual ~Container();

  int ScaleMode = kScaleTwips;
  double UnitsPerPixel() const { return ScaleMode == kScalePixels ? 1.0 : kTwipsPerPixel; }

  // The controls directly inside, back to front. Images and labels always lie
  // below picture boxes, list and text boxes and web browsers of the same
  // container; ZOrder moves a control within its own layer.
  const std::vector<Control*>& Children() const { return children_; }

  virtual Form* OwnerForm() = 0;

  // Copies a part of the picture (source in this surface's units, as the
  // destination) onto the persistent background, stretched.
  void PaintPicture(const PicturePtr& picture, double destX, double destY, double destWidth,
                    double destHeight, double srcX, double srcY, double srcWidth, double srcHeight);
  // The whole picture.
  void PaintPicture(const PicturePtr& picture, double destX, double destY, double destWidth,
                    double destHeight);
  void Cls();
  const std::vector<PaintOp>& PaintedImage() const { return canvas_.Ops(); }

 protected:
  // A new picture replaces what was painted, as the persistent image is
  // rebuilt from it.
  void ClearPaintedImage() { canvas_.Clear(); }

 private:
  friend class Control;
  void Adopt(Control& control);
  void Release(Control& control);
  void Reorder(Control& control, int position);
  void MoveAbove(Control& control, const Control& below);
  void ContentChanged();

  std::vector<Control*> children_;
  Canvas canvas_;
};

}  // namespace kelmar
