#include "platform/forms/text_box.h"

#include <algorithm>

namespace kelmar {

namespace {

int CharacterCount(const std::string& text) {
  return static_cast<int>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

TextBox::TextBox() : TextBox(nullptr) {}

TextBox::TextBox(Container& container) : TextBox(&container) {}

TextBox::TextBox(Container* container) : Control(ControlKind::TextBox, container) { BackColor = kWhite; }

int TextBox::CaretPosition() const { return std::clamp(SelStart.Get(), 0, CharacterCount(Text)); }

void TextBox::CopyStateFrom(const Control& source) {
  Control::CopyStateFrom(source);
  const auto& box = static_cast<const TextBox&>(source);
  Text = box.Text;
  MaxLength = box.MaxLength;
  Locked = box.Locked;
  Alignment = box.Alignment;
}

}  // namespace kelmar
