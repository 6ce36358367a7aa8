#pragma once
// Reading the system's font configuration (fontconfig's start: its files
// parsed, its caches opened) takes milliseconds, and Qt does it at the first
// text it measures. A program starts the reading on a thread of its own, on
// another processor than its own, as early as it can, so that it is done by
// the time the first window measures its text; whoever uses fonts first
// waits for it rather than read the configuration a second time beside it.
// fontconfig reads the environment while it reads: nothing may change the
// environment from the start of the reading until it is waited for.
namespace kelmar {

// Starts the reading once per process; another call does nothing, nor does
// a call after a wait. Without a thread to be had, Qt reads it when needed.
void StartReadingFontConfiguration();
// Returns once no reading started here runs (at once when none was).
// Safe from any thread.
void WaitForFontConfiguration();

// The reading for the length of a program's main: it is waited for on the
// way out, so that no thread is left reading while the process ends.
class FontConfigurationReading {
 public:
  FontConfigurationReading() { StartReadingFontConfiguration(); }
  ~FontConfigurationReading() { WaitForFontConfiguration(); }
  FontConfigurationReading(const FontConfigurationReading&) = delete;
  FontConfigurationReading& operator=(const FontConfigurationReading&) = delete;
};

}  // namespace kelmar
