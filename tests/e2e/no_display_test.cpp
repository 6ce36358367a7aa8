// Without a display both programs end as every failed start does: status 1
// and one line on standard error that names the failure, never Qt's abort
// with its lines of advice.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/e2e_support.h"

namespace kelmar {
namespace {

constexpr double kLimit = 20.0;

struct Program {
  const char* Name;
  std::vector<std::string> Args;
};

void PrintTo(const Program& program, std::ostream* os) { *os << program.Name; }

class NoDisplayTest : public ::testing::TestWithParam<Program> {
 protected:
  TempDir runtime;
};

TEST_P(NoDisplayTest, EndsWithOneLineAndTheStatusOfAFailedStart) {
  const TempDir home;
  // The X platform asked for with no X server to reach; nothing points to
  // a Wayland one either, and the registry file is the test's own.
  const EnvOverrides env = {{"XDG_RUNTIME_DIR", runtime.Path()},
                            {"QT_QPA_PLATFORM", "xcb"},
                            {"DISPLAY", ""},
                            {"WAYLAND_DISPLAY", ""},
                            {"SDL_AUDIODRIVER", "dummy"},
                            {"KELMAR_REGISTRY_FILE", home.Path() + "/registry"}};
  ChildProcess program({.Args = GetParam().Args, .Env = env, .CaptureStderr = true});
  const std::optional<int> status = program.WaitForExit(kLimit);
  ASSERT_TRUE(status.has_value()) << "still running without a display";
  EXPECT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
  EXPECT_EQ(WEXITSTATUS(*status), 1);
  const std::vector<std::string>& lines = program.Lines(ChildProcess::Stream::Err);
  ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "" : lines.back());
  const std::string failure =
      std::string(GetParam().Name) + ": start-up failed: the window system could not be started: ";
  EXPECT_TRUE(lines[0].starts_with(failure)) << lines[0];
  EXPECT_GT(lines[0].size(), failure.size()) << "the line gives no reason";
}

INSTANTIATE_TEST_SUITE_P(Programs, NoDisplayTest,
                         ::testing::Values(Program{"kelmar", {kKelmarPath, "e2e$tkt-1$127.0.0.1$8000$上海$"}},
                                           Program{"Vostrelsetup", {KELMAR_BINARY_DIR "/Vostrelsetup"}}),
                         [](const ::testing::TestParamInfo<Program>& info) {
                           return std::string(info.param.Name);
                         });

}  // namespace
}  // namespace kelmar
