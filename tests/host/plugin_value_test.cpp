// What the host takes from a library's answer: only variants the interface
// knows, within the size limits, with memory behind every value they count.
#include "host/plugin_value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kelmar {
namespace {

// dims tells how to read the other two numbers: 0 is a single value, 1 a list of count entries and
// 2 a grid of count rows by columns. The caller sets the value pointer itself.
KelmarVariant Variant(std::int32_t kind, std::uint32_t dims, std::uint32_t count = 0,
                      std::uint32_t columns = 0) {
  KelmarVariant v{};
  v.kind = kind;
  v.dims = dims;
  v.count = count;
  v.columns = columns;
  return v;
}

// Exactly enough for the one accepted grid below, three rows of two.
const std::int32_t kInts[6] = {1, 2, 3, 4, 5, 6};
const KelmarBytes kTexts[2] = {{"ab", 2}, {"c", 1}};

struct AnswerCase {
  const char* Name;
  KelmarVariant Answer;
  bool Taken;
};

// Puts shapes that are taken next to refused ones that differ in one point, such as a null
// pointer, a count over the limit or a dimension too many. v is reused, so a case may build on the
// fields set for the one before it.
std::vector<AnswerCase> Cases() {
  std::vector<AnswerCase> cases;
  auto add = [&](const char* name, KelmarVariant v, bool taken) { cases.push_back({name, v, taken}); };
  KelmarVariant v = Variant(KELMAR_VARIANT_INT32, 2, 3, 2);
  v.value.ints = kInts;
  add("grid of three rows", v, true);
  v.value.ints = nullptr;
  add("grid without values", v, false);
  // In 32-bit arithmetic this product wraps round to 1, which would pass a limit check, so the
  // size has to be judged without wrapping.
  v = Variant(KELMAR_VARIANT_INT32, 2, 0xFFFFFFFFu, 0xFFFFFFFFu);
  v.value.ints = kInts;
  add("grid whose size overflows", v, false);
  v = Variant(KELMAR_VARIANT_INT32, 1, kPluginElementLimit + 1);
  v.value.ints = kInts;
  add("list over the limit", v, false);
  v = Variant(KELMAR_VARIANT_INT32, 1, 2, 2);
  v.value.ints = kInts;
  add("list with columns", v, false);
  v = Variant(KELMAR_VARIANT_INT32, 3, 1, 1);
  v.value.ints = kInts;
  add("three dimensions", v, false);
  v = Variant(99, 0);
  add("unknown kind", v, false);
  v = Variant(KELMAR_VARIANT_PICTURE, 1, 1);
  add("list of pictures", v, false);
  v = Variant(KELMAR_VARIANT_STRING, 0);
  v.value.bytes = {nullptr, 5};
  add("text without bytes", v, false);
  v.value.bytes = {"", 0};
  add("empty text", v, true);
  // The text has one byte and only claims more, so the length must be refused before anything is
  // copied.
  v.value.bytes = {"x", kPluginTextLimit + 1};
  add("text over the limit", v, false);
  v = Variant(KELMAR_VARIANT_BYTE, 1, 272);
  // The count promises 272 bytes while the value holds 24, the size of six 32-bit numbers.
  v.value.bytes = {kInts, 24};
  add("bytes not as many as counted", v, false);
  v = Variant(KELMAR_VARIANT_STRING, 1, 2);
  v.value.texts = kTexts;
  add("list of texts", v, true);
  v.value.texts = nullptr;
  add("list of texts without texts", v, false);
  v = Variant(KELMAR_VARIANT_DOUBLE, 2, 1, 1);
  add("grid of reals", v, false);
  return cases;
}

TEST(PluginValueTest, AnAnswerIsTakenOnlyWhenItsShapeAndMemoryAgree) {
  for (const AnswerCase& c : Cases()) {
    // Starts with a value, so the check for EMPTY shows that a refusal clears it.
    PluginValue out = PluginValue::Int32(7);
    EXPECT_EQ(CopyPluginAnswer(c.Answer, out), c.Taken) << c.Name;
    if (!c.Taken) {
      EXPECT_EQ(out.Kind, KELMAR_VARIANT_EMPTY) << c.Name << ": a refused answer leaves nothing";
    }
  }
}

TEST(PluginValueTest, TakenValuesAreCopies) {
  std::vector<std::int32_t> ints = {4, 5, 6, 7};
  KelmarVariant grid = Variant(KELMAR_VARIANT_INT32, 2, 2, 2);
  grid.value.ints = ints.data();
  PluginValue out;
  ASSERT_TRUE(CopyPluginAnswer(grid, out));
  // Overwrites the source after the copy; an answer that still pointed at it would now read as
  // zeros.
  ints.assign(4, 0);
  EXPECT_EQ(out.Ints, (std::vector<std::int32_t>{4, 5, 6, 7}));
  EXPECT_EQ(out.Count, 2u);
  EXPECT_EQ(out.Columns, 2u);

  KelmarVariant texts = Variant(KELMAR_VARIANT_STRING, 1, 2);
  texts.value.texts = kTexts;
  ASSERT_TRUE(CopyPluginAnswer(texts, out));
  EXPECT_EQ(out.Texts, (std::vector<std::string>{"ab", "c"}));
}

}  // namespace
}  // namespace kelmar
