/*
 * Converts between a list and index pair and a seven-digit id, and spells that id as a file name.
 * MakePhraseId checks nothing; PhraseOf and PhraseVoiceName first reject bytes above 9, and
 * PhraseOf alone goes on to test the index against the list's size.
 */
#include "social/phrase_ids.h"

#include <algorithm>

namespace kelmar {

namespace {

constexpr std::uint8_t kMaxDigit = 9;
constexpr std::size_t kListDigit = 3;
constexpr std::size_t kSetDigit = 2;
constexpr std::size_t kIndexDigits = 4;

bool AllDigits(const PhraseId& id) {
  return std::all_of(id.begin(), id.end(), [](std::uint8_t d) { return d <= kMaxDigit; });
}

}  // namespace

const std::vector<std::string>& PhraseList(int listNumber) {
  // An entry's position is the index its id carries, so inserting or reordering entries changes
  // what existing ids mean.
  static const std::vector<std::string> kList1 = {
      "要嘛的", "规矩",       "越规矩越好", "漂亮的", "大漂亮", "严了吗",     "严了",         "还没严了",
      "来个桥", "杠旗没打了", "高架桥",     "有点瘦", "太瘦了", "二道送一张", "没领导了吗？", "还几颗"};
  static const std::vector<std::string> kList2 = {
      "给我卷里",     "你别相面了", "哥们儿看画啦",   "打牌不是看画",   "还会出吗？", "介是嘛路",
      "上一张",       "严一张",     "一把儿童牌",     "满手电话号码",   "别进了",     "打你硬风",
      "有贡给你踢脚", "出你的扑克", "７７８８问下家", "砸对门也不死人", "下班儿",     "江湖险恶我先撤"};
  static const std::vector<std::string> kNone;
  if (listNumber == 1) return kList1;
  if (listNumber == 2) return kList2;
  return kNone;
}

// Male, list 2, index 12 gives 1 1 1 2 0 1 2. An index above 999 loses its higher digits.
PhraseId MakePhraseId(bool male, int listNumber, int index) {
  return {1,
          static_cast<std::uint8_t>(male ? 1 : 0),
          1,
          static_cast<std::uint8_t>(listNumber),
          static_cast<std::uint8_t>(index / 100 % 10),
          static_cast<std::uint8_t>(index / 10 % 10),
          static_cast<std::uint8_t>(index % 10)};
}

std::optional<PhraseRef> PhraseOf(const PhraseId& id) {
  if (!AllDigits(id)) return std::nullopt;
  const int listNumber = id[kListDigit];
  const int index = id[kIndexDigits] * 100 + id[kIndexDigits + 1] * 10 + id[kIndexDigits + 2];
  const auto& list = PhraseList(listNumber);
  // An unknown list number yields the empty list, so even index 0 fails here.
  if (index >= static_cast<int>(list.size())) return std::nullopt;
  return PhraseRef{listNumber, index};
}

std::string PhraseVoiceName(const PhraseId& id, bool opponentSet) {
  if (!AllDigits(id)) return {};
  std::string name;
  for (std::size_t k = 0; k < id.size(); ++k) {
    const std::uint8_t digit = (opponentSet && k == kSetDigit) ? 0 : id[k];
    name += static_cast<char>('0' + digit);
  }
  return name + ".wav";
}

}  // namespace kelmar
