#pragma once
// A props plug-in that writes down the warehouse states and the keys it is
// given, into calls that outlive it (the client owns the plug-in).
#include <cstdint>
#include <vector>

#include "platform/prop_plugin.h"

namespace kelmar {

struct PluginCalls {
  std::vector<std::int16_t> banks;
  std::vector<std::int16_t> keys;
};

class KeyPlugin : public NullPropPlugin {
 public:
  explicit KeyPlugin(PluginCalls& calls) : calls_(calls) {}
  void setbankstate(std::int16_t state) override { calls_.banks.push_back(state); }
  void SetKeyDown(std::int16_t keyCode) override { calls_.keys.push_back(keyCode); }

 private:
  PluginCalls& calls_;
};

}  // namespace kelmar
