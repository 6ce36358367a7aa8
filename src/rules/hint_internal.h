#pragma once
// Pieces shared by the hint searches; not part of the play library's face.
#include <initializer_list>

#include "rules/hint.h"

namespace kelmar::hint_detail {

// H(x): the value at hand order index x, 0 past the hand and outside the
// table, so no index a pattern forms can read out of it.
inline int H(const HintInput& hand, int x) {
  return (x >= 0 && x < kHintValueEntries) ? hand.HandValues[x] : 0;
}

inline bool IsFiller(int value) { return value >= kLowestFiller; }
inline bool IsNatural(int value) { return value < kLowestFiller; }

inline HintResult Nothing(int cursor) {
  HintResult result;
  result.Outcome = HintOutcome::Nothing;
  result.HintCursor = static_cast<std::int16_t>(cursor);
  return result;
}

inline HintResult Pass(int cursor) {
  HintResult result = Nothing(cursor);
  result.Outcome = HintOutcome::Pass;
  return result;
}

// Collects the indices of a found play in the order its pattern lists them.
class Raising {
 public:
  explicit Raising(int cursor) {
    result_.Outcome = HintOutcome::Raise;
    result_.HintCursor = static_cast<std::int16_t>(cursor);
  }
  Raising& Add(int index) {
    if (result_.RaisedCount < kHandSize)
      result_.Raised[result_.RaisedCount++] = static_cast<std::int8_t>(index);
    return *this;
  }
  Raising& AddRun(int first, int count) {
    for (int k = 0; k < count; ++k) Add(first + k);
    return *this;
  }
  Raising& Add(std::initializer_list<int> indices) {
    for (int index : indices) Add(index);
    return *this;
  }
  HintResult Result() const { return result_; }

 private:
  HintResult result_;
};

HintResult SearchSingle(const HintInput& hand, const FollowEntry& entry);
HintResult SearchGroup(const HintInput& hand, const FollowEntry& entry, int count);
HintResult SearchWithFillers(const HintInput& hand, const FollowEntry& entry, int count);

}  // namespace kelmar::hint_detail
