#pragma once
// A props plug-in that writes down the warehouse states and the keys it is
// given, into calls that outlive it (the client owns the plug-in), and may
// change a key it gets by reference.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/prop_plugin.h"

namespace kelmar {

struct PluginCalls {
  std::vector<std::int16_t> banks;
  std::vector<std::int16_t> keys;
  std::vector<bool> keysByRef;  // one per key
  // The key written back for one given by reference; none leaves it.
  std::function<std::int16_t(std::int16_t)> answerKey;
};

class KeyPlugin : public NullPropPlugin {
 public:
  explicit KeyPlugin(PluginCalls& calls) : calls_(calls) {}
  void setbankstate(std::int16_t state) override { calls_.banks.push_back(state); }
  void SetKeyDown(ByRef<std::int16_t> keyCode) override {
    Record(keyCode.Value, true);
    if (calls_.answerKey) keyCode.Value = calls_.answerKey(keyCode.Value);
  }
  void SetKeyDown(std::int16_t keyCode) override { Record(keyCode, false); }

 private:
  void Record(std::int16_t keyCode, bool byRef) {
    calls_.keys.push_back(keyCode);
    calls_.keysByRef.push_back(byRef);
  }
  PluginCalls& calls_;
};

}  // namespace kelmar
