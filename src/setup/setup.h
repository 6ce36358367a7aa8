#pragma once
// The setup program: it records in the registry, under the maker's key,
// the folder that holds it and the client's program file name, tells the
// user that this worked and ends. Its window stays, with the button for
// another try, only after a write that met an error, be it one the
// registry reports through its result.
#include <string>
#include <string_view>

#include "platform/forms/forms.h"

namespace kelmar {

class EventLoop;
class FormsHost;
class MessageBox;
class Registry;
class Form1;

inline constexpr const char* kClientShortName = "kelmar";
// The maker's key under the machine's root; the client's short name follows.
inline constexpr const char* kMakerKey = "SOFTWARE\\Oberquill\\";
inline constexpr const char* kFolderValueName = "pathname";
inline constexpr const char* kProgramValueName = "exec";
inline constexpr const char* kClientProgramFile = "kelmar.exe";

inline constexpr const char* kSetupTitleText = "注册表导入程序";  // after the short name
inline constexpr const char* kSetupDoneText = "导入注册表成功";   // after the short name
inline constexpr const char* kSetupDoneTitle = "安装程序";

struct SetupServices {
  EventLoop& Loop;
  Registry& Reg;
  MessageBox& MsgBox;
  FormsHost* Host = nullptr;
};

// Writes both values; afterwards form.errCount holds the errors met. The
// folder is UTF-8 and is stored as GBK.
void WriteRegistry(Form1& form, Registry& registry, std::string_view programFolder);

class SetupProgram {
 public:
  // programFolder: the folder that holds the program, without a closing
  // "/" unless it is the root.
  SetupProgram(SetupServices services, std::string programFolder);
  SetupProgram(const SetupProgram&) = delete;
  SetupProgram& operator=(const SetupProgram&) = delete;

  // Loads the window, which writes the values, and shows it, which reports
  // and ends the program when the write went well.
  void Start();
  // When the last write met no error: closes the window, shows the success
  // message and ends the program. Otherwise nothing.
  void ReportAndQuit();

  Forms& Windows() { return forms_; }

 private:
  void Wire(Form1& form);

  SetupServices services_;
  std::string programFolder_;
  Forms forms_;
  // Set while the window is closed on the way to the success message, so
  // that closing it does not end the program before the message.
  bool reporting_ = false;
};

}  // namespace kelmar
