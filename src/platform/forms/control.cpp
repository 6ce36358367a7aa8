#include "platform/forms/control.h"

#include "platform/forms/container.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"

namespace kelmar {

Control::Control(ControlKind kind, Container* container)
    : kind_(kind), container_(container), form_(container ? container->OwnerForm() : nullptr) {
  if (container_) container_->Adopt(*this);
  if (form_) form_->Register(*this);
}

Control::~Control() {
  if (form_) form_->Unregister(*this);
  if (container_) container_->Release(*this);
}

bool Control::IsWindowed() const { return kind_ != ControlKind::Image && kind_ != ControlKind::Label; }

Form* Control::ParentForm() const { return form_; }

void Control::ZOrder(int position) {
  if (container_) container_->Reorder(*this, position);
}

void Control::PlaceAbove(const Control& below) {
  if (container_) container_->MoveAbove(*this, below);
}

bool Control::Reachable() const {
  for (const Control* c = this; c;) {
    if (!c->Visible || !c->Enabled) return false;
    c = dynamic_cast<const PictureBox*>(c->container_);
  }
  return true;
}

bool Control::SetFocus() {
  if (!form_ || !IsWindowed() || !Reachable()) return false;
  if (form_->Unloaded() || !form_->Visible || form_->WindowState == kWindowMinimized) return false;
  form_->Focus(this);
  return true;
}

void Control::CopyStateFrom(const Control& source) {
  Name = source.Name;
  Left = source.Left;
  Top = source.Top;
  Width = source.Width;
  Height = source.Height;
  Enabled = source.Enabled;
  Tag = source.Tag;
  ToolTipText = source.ToolTipText;
  ForeColor = source.ForeColor;
  BackColor = source.BackColor;
  FontName = source.FontName;
  FontSize = source.FontSize;
  FontBold = source.FontBold;
  MousePointer = source.MousePointer;
  MouseIcon = source.MouseIcon;
  Changed();
}

void Control::MarkChanged() {
  if (marked_ || !form_) return;
  marked_ = true;
  form_->NoteChanged(*this);
}

}  // namespace kelmar
