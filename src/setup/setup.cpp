#include "setup/setup.h"

#include <cstdint>
#include <span>
#include <string>

#include "platform/event_loop.h"
#include "platform/message_box.h"
#include "platform/registry.h"
#include "shared/text.h"
#include "view/setup_form.h"

namespace kelmar {

namespace {

// A string value as the ANSI functions store it: its bytes and the NUL
// after them. A text that GBK cannot hold is not written at all: a folder
// with "?" in place of a character names some other folder.
long SetStringValue(Registry& registry, HKey key, std::string_view name, std::string_view utf8) {
  std::string data = Utf8ToGbk(utf8);
  if (GbkToUtf8(data) != utf8) return kErrorInvalidParameter;
  data.push_back('\0');
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
  return registry.RegSetValueExA(key, Utf8ToGbk(name), kRegSz, bytes);
}

}  // namespace

void WriteRegistry(Form1& form, Registry& registry, std::string_view programFolder) {
  form.errCount = 0;
  // A failure the registry reports counts as an error too: the values are
  // then missing or stale, and the user must get the chance to try again.
  const std::string subKey = Utf8ToGbk(std::string(kMakerKey) + kClientShortName);
  HKey key = 0;
  if (registry.RegCreateKeyA(kHKeyLocalMachine, subKey, key) != kErrorSuccess) {
    ++form.errCount;
    return;
  }
  if (SetStringValue(registry, key, kFolderValueName, programFolder) != kErrorSuccess) ++form.errCount;
  if (SetStringValue(registry, key, kProgramValueName, kClientProgramFile) != kErrorSuccess) ++form.errCount;
  if (registry.RegCloseKey(key) != kErrorSuccess) ++form.errCount;
}

SetupProgram::SetupProgram(SetupServices services, std::string programFolder)
    : services_(services), programFolder_(std::move(programFolder)), forms_(services.Loop, services.Host) {}

void SetupProgram::Start() {
  Form1& form = forms_.Get<Form1>([this](Form1& f) { Wire(f); });
  form.Show();
}

void SetupProgram::Wire(Form1& form) {
  form.Load = [this, &form] {
    form.lMessage.Caption = std::string(kClientShortName) + kSetupTitleText;
    WriteRegistry(form, services_.Reg, programFolder_);
  };
  form.Activate = [this] { ReportAndQuit(); };
  form.cmdReg.Click = [this, &form] {
    WriteRegistry(form, services_.Reg, programFolder_);
    ReportAndQuit();
  };
  // The user closed the window: nothing else is left to run.
  form.Unload = [this](int&) {
    if (!reporting_) services_.Loop.End(0);
  };
}

void SetupProgram::ReportAndQuit() {
  Form1* form = forms_.Find<Form1>();
  if (!form || form->errCount != 0) return;
  reporting_ = true;
  forms_.Unload(*form);
  services_.MsgBox.Show(std::string(kClientShortName) + kSetupDoneText, kSetupDoneTitle, kMbOkOnly);
  services_.Loop.End(0);
}

}  // namespace kelmar
