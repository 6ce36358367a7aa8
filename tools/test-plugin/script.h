#pragma once
// The test plug-in's script: a text file, one directive a line, "#" starts
// a comment. Without a file (or for what it leaves out) the plug-in gives
// the answers of a demo table.
//
//   initdll false        Initdll refuses (default: it accepts)
//   chests off           GetBaoInfo answers false: props without chests
//   slots N              GetBaoInfo gives N chest places (default 25)
//   timing MS FRAMES     the chest timing GetBaoInfo gives (default 60 20)
//   score N              GetScoreInfo answers N whatever came (default: 1
//                        once a props score message came, else 0)
//   send KIND TEXT       an item for the send buffer, handed out after
//                        Initdll: kind 0 a system line, 1 a notice, 2 a
//                        message whose code is TEXT's first number (more
//                        OFFSET=VALUE words set single bytes of it), 3..5
//                        the TEXT
//   flood KIND TEXT      after the send items, this item is always waiting,
//                        and CheckSendBuff claims 32767 items
//   bad METHOD           METHOD answers every by-reference argument with
//                        something the interface does not take
//   missing METHOD       the library has no METHOD
//   writeback on         by-reference arguments a method leaves alone come
//                        back changed (texts with "+", numbers one higher,
//                        Booleans turned over)
//
// Lines it does not understand are left out.
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kelmar::test_plugin {

struct ScriptSend {
  int Kind = 0;
  std::string Text;
};

struct Script {
  bool Initdll = true;
  bool Chests = true;
  int Slots = 25;
  int TimingMs = 60;
  int TimingFrames = 20;
  std::optional<int> Score;
  std::vector<ScriptSend> Sends;
  std::optional<ScriptSend> Flood;
  std::set<std::string> Bad;
  std::set<std::string> Missing;
  bool WriteBack = false;
};

// The script in the file at path; the defaults when path is null or the
// file cannot be read.
Script ReadScript(const char* path);

}  // namespace kelmar::test_plugin
