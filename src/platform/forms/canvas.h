#pragma once
// The persistent background of a form or picture box: the picture parts
// painted onto it, in order, which the renderer replays under the controls.
#include <utility>
#include <vector>

#include "platform/forms/picture.h"

namespace kelmar {

// All in pixels of the surface (destination) and of the picture (source); the
// source part is stretched onto the destination part.
struct PaintOp {
  PicturePtr Source;
  double DestX = 0, DestY = 0, DestWidth = 0, DestHeight = 0;
  double SrcX = 0, SrcY = 0, SrcWidth = 0, SrcHeight = 0;
};

class Canvas {
 public:
  void Paint(PaintOp op) { ops_.push_back(std::move(op)); }
  void Clear() { ops_.clear(); }
  const std::vector<PaintOp>& Ops() const { return ops_; }

 private:
  std::vector<PaintOp> ops_;
};

}  // namespace kelmar
