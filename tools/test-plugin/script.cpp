/*
 * Turns the script file into a Script, one line at a time, starting from the defaults so that a
 * directive that is absent keeps its default. A later line replaces an earlier one, except that
 * sends, bad methods and missing methods add up.
 */
#include "test-plugin/script.h"

#include <fstream>
#include <sstream>

namespace kelmar::test_plugin {

Script ReadScript(const char* path) {
  Script script;
  if (path == nullptr) return script;
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string word;
    if (!(words >> word)) continue;
    std::string rest;
    std::getline(words >> std::ws, rest);
    std::istringstream values(rest);
    if (word == "initdll") {
      script.Initdll = rest != "false";
    } else if (word == "chests") {
      script.Chests = rest != "off";
    } else if (word == "slots") {
      values >> script.Slots;
      // A count outside 0..10000 falls back to the default: 10001 gives 25.
      if (script.Slots < 0 || script.Slots > 10000) script.Slots = 25;
    } else if (word == "timing") {
      values >> script.TimingMs >> script.TimingFrames;
    } else if (word == "score") {
      int n = 0;
      // Score is set only when a number was read, which keeps "no score line" apart from "score
      // 0".
      if (values >> n) script.Score = n;
    } else if (word == "send") {
      ScriptSend send;
      if (values >> send.Kind) {
        std::getline(values >> std::ws, send.Text);
        script.Sends.push_back(send);
      }
    } else if (word == "flood") {
      ScriptSend send;
      if (values >> send.Kind) {
        std::getline(values >> std::ws, send.Text);
        script.Flood = send;
      }
    } else if (word == "bad") {
      script.Bad.insert(rest);
    } else if (word == "missing") {
      script.Missing.insert(rest);
    } else if (word == "writeback") {
      script.WriteBack = rest == "on";
    }
  }
  return script;
}

}  // namespace kelmar::test_plugin
