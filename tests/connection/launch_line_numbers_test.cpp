/*
 * Reads numbers through ToNumber and ToInteger16 while LC_NUMERIC is set to a locale that writes a
 * decimal comma. A guard object switches the locale for the length of the test and restores it
 * afterwards; without such a locale on the machine the test is skipped.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

#include "transport/launch_line.h"

namespace kelmar {
namespace {

// The toolkit gives the process the user's locale before the launch line is
// read; one that writes a decimal comma must not change its numbers.
class CommaLocale {
 public:
  CommaLocale() {
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because a later setlocale call may overwrite the string it returned.
    saved_ = current ? current : "C";
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "ru_RU.UTF-8",
                             "ru_RU.utf8", "de_DE", "fr_FR"}) {
      if (std::setlocale(LC_NUMERIC, name) && std::string(std::localeconv()->decimal_point) == ",") {
        active_ = true;
        return;
      }
    }
    // A candidate may have been set and then turned down for its decimal point, so the old locale
    // is put back here too.
    std::setlocale(LC_NUMERIC, saved_.c_str());
  }
  ~CommaLocale() { std::setlocale(LC_NUMERIC, saved_.c_str()); }
  bool Active() const { return active_; }

 private:
  std::string saved_;
  bool active_ = false;
};

TEST(LaunchLineNumbersTest, ADecimalPointReadsTheSameUnderALocaleWithADecimalComma) {
  CommaLocale locale;
  if (!locale.Active()) GTEST_SKIP() << "no locale with a decimal comma is installed";
  struct Case {
    const char* text;
    double number;
    std::optional<std::int16_t> integer;
  };
  // The integer is the rounded number: 2.6 gives 3 and 12.5 gives 12. 32767.6 rounds to 32768, one
  // past the 16-bit maximum, so there is no integer although the number itself is read.
  const Case cases[] = {
      {"12.5", 12.5, 12},
      {"2.6", 2.6, 3},
      {" 0.75 ", 0.75, 1},
      {"1.5e1", 15, 15},
      {"32767.6", 32767.6, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ToNumber(c.text), c.number);
    EXPECT_EQ(ToInteger16(c.text), c.integer);
  }
}

}  // namespace
}  // namespace kelmar
