#pragma once
// One line of the command channel on stdin.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kelmar {

enum class ScriptAction : std::uint8_t {
  Drop,             // close the client's link
  AcceptReconnect,  // answer reconnect requests with yes (the default)
  RefuseReconnect,  // ... with no
  Split,            // Number: piece size of the next message
  Burst,            // Number: messages to join into one write
  Garbage,          // Number: bytes that are no message
  Stream,           // Number: chat lines, IntervalMs apart
  CloseTable,       // Text: the reason shown to the user
  Deal,             // deal as if the client were ready
  Phrase,           // Number: 1..5, the seat that many after the client's; Text: a phrase id's seven digits
  Props,            // Number: 1 on, 0 off
  PropMessage,      // Number: what (props_wire), Text: the text
  Quit,
};

struct ScriptCommand {
  ScriptAction Action = ScriptAction::Quit;
  std::size_t Number = 0;
  std::size_t IntervalMs = 0;
  std::string Text;
};

// Blank lines and lines starting with "#" give nothing and no error.
std::optional<ScriptCommand> ParseScriptCommand(std::string_view line, std::string& error);

}  // namespace kelmar
