#pragma once
// The speech bubble `frmSpeakBox`: a borderless window beside one seat that
// shows the bubble picture of that seat, cut to the bubble's outline, with
// the phrase on its label. There is one instance per relative seat, made by
// the first phrase of that seat; it has no default instance.
#include <cstdint>

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/timer_control.h"

namespace kelmar {

// The bubble's fade: the counter rises by the fade-in step each tick; the
// peak falls by the fade-out step once the counter is past peak + hold.
struct BubbleFade {
  std::int16_t Counter = 0;
  std::int16_t Peak = 0;
  std::int16_t InStep = 0;
  std::int16_t OutStep = 0;
  std::int16_t Hold = 0;
};

class frmSpeakBox : public Form {
 public:
  frmSpeakBox();

  // Element k: the bubble picture of relative seat k; never shown.
  ControlArray<Image> imgSpeakBox{*this, "imgSpeakBox", 0, 5};
  PictureBox picSplash{*this};
  Label labPhrase{*this};
  TimerControl tmrFadeIn{*this};

  BubbleFade Fade;
};

}  // namespace kelmar
