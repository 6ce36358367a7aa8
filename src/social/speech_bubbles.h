#pragma once
// Inside the social side: the speech bubbles' shape and the phrase display's
// way to them.
#include <string>

#include "platform/forms/colour.h"
#include "platform/forms/region.h"

namespace kelmar {

class Client;

// The bubble's outline: per row, one rectangle per run of pixels that are
// not the transparent colour; a run that reaches the last column ends before
// it, so that column is never part of the window.
WindowRegion BubbleRegion(const Picture& picture, Colour transparent, Colour backColour);

// The bubble of relative seat 0..5: made, shaped and placed once, then moved
// beside its seat with the text, fading in and out again.
void ShowPhraseBubble(Client& client, int seat, const std::string& text);

}  // namespace kelmar
