#include "host/font_configuration.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <thread>
#include <vector>

#include "host/font_map.h"

namespace kelmar {
namespace {

// The reading started twice runs once, several threads waiting for it at
// the same time all return, and the fonts are there afterwards.
TEST(FontConfiguration, ReadOnceWaitedForFromManyThreadsThenTheFontsAreThere) {
  StartReadingFontConfiguration();
  StartReadingFontConfiguration();
  std::vector<std::thread> waiting;
  for (int i = 0; i < 4; ++i) waiting.emplace_back(WaitForFontConfiguration);
  for (std::thread& thread : waiting) thread.join();
  WaitForFontConfiguration();
  StartReadingFontConfiguration();  // after a wait: nothing to do
  WaitForFontConfiguration();
  EXPECT_TRUE(QFontDatabase::families().contains(QString::fromUtf8(kCjkFontFamily)));
  EXPECT_EQ(QFontInfo(ControlFont("宋体", 9, false)).family(), QString::fromUtf8(kCjkFontFamily));
}

}  // namespace
}  // namespace kelmar
