#pragma once
// The fuzzer's input: one byte of the client's situation, then the
// server's messages, 272 bytes each (a short last one is padded with 0).
#include <cstdint>
#include <vector>

#include "shared/net_message.h"

namespace kelmar {

enum FuzzSetup : std::uint8_t {
  kSetupPluginRunning = 0x01,
  kSetupChestMode = 0x02,  // with the plug-in running
  kSetupSpectator = 0x04,
  kSetupMinimized = 0x08,
  kSetupPropShow = 0x10,  // the plug-in's round-end show holds the last row
  kSetupRunPump = 0x20,   // three pump ticks after every message
  kSetupReconnecting = 0x40,
  kSetupSeated = 0x80,  // the own seat and account already known
};

struct FuzzInput {
  std::uint8_t Setup = 0;
  std::vector<NetMessage> Messages;
};

std::vector<std::uint8_t> EncodeFuzzInput(const FuzzInput& input);

// The seed inputs: the messages of a table as the table server sends them,
// one of each code, and the edges of their fields.
std::vector<FuzzInput> FuzzSeeds();

}  // namespace kelmar
