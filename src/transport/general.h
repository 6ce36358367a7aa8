#pragma once
// Waiting and the file test of the shared helpers.
#include <string_view>

#include "platform/event_loop.h"

namespace kelmar {
class ListBox;
}

namespace kelmar {

// Blocks for the seconds, rounded to whole milliseconds; nothing runs
// meanwhile.
void SleepSeconds(EventLoop& loop, float seconds);

// Keeps running pending events until more than the seconds have passed on
// the loop's monotonic clock, so timers and other handlers run inside it.
void WaitSeconds(EventLoop& loop, float seconds);

// True when the file at path exists (a folder does not count) and its file
// name is exactly name, case included.
bool FileExists(std::string_view path, std::string_view name);

// Adds the text to the list wrapped at width columns (a double-byte
// character counts two), each line with one space in front.
void AddWrappedText(ListBox& list, std::string_view text, int width);

}  // namespace kelmar
