// Which libraries the real programs map: the seated client that shows no
// web page, and the setup program, map no browser engine (and the setup
// program no sound), and on an X server the client starts no GL driver; the
// client maps the engine's module with its first page, which the engine then
// fetches; and a client whose module is missing plays on without pages. The
// client links no audio library: its sound comes from the sound module, and
// without it the client plays on silent. Read from /proc/PID/maps.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/e2e_support.h"

namespace kelmar {
namespace {

using Stream = ChildProcess::Stream;

constexpr double kLimit = 20.0;
constexpr const char* kEngineLibrary = "libQt6WebEngineCore.so";
constexpr const char* kEngineModule = "kelmar-web.so";
constexpr const char* kSoundModule = "kelmar-sound.so";

// The browser engine's own code frees with a mismatched size, which
// AddressSanitizer ends the client for; the normal build runs the tests that
// load it.
#if defined(__SANITIZE_ADDRESS__)
#define SKIP_UNDER_ADDRESS_SANITIZER() \
  GTEST_SKIP() << "the browser engine does not run under AddressSanitizer"
#else
#define SKIP_UNDER_ADDRESS_SANITIZER() (void)0
#endif

// The file names (without their folders) the process maps.
std::set<std::string> MappedFiles(pid_t pid) {
  std::set<std::string> names;
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::string line;
  while (std::getline(maps, line)) {
    const std::size_t slash = line.rfind('/');
    if (slash != std::string::npos && line.find(" /") != std::string::npos)
      names.insert(line.substr(slash + 1));
  }
  return names;
}

// Whether a mapped file's name starts with prefix (a library's versions
// follow its name).
bool Maps(const std::set<std::string>& files, const std::string& prefix) {
  for (const std::string& name : files) {
    if (name.starts_with(prefix)) return true;
  }
  return false;
}

std::string Listed(const std::set<std::string>& files) {
  std::string text;
  for (const std::string& name : files) text += name + "\n";
  return text;
}

class WebEngineMappingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { BecomeSubreaper(); }

  // The client the lobby stand-in starts from clientPath, logged in and
  // seated at a table server that sends the advert address given ("" for
  // none).
  void Seat(const std::string& clientPath, const std::string& adUrl) {
    std::vector<std::string> options = {"--exit-after-client", "--stdin-commands", "--bot-delay-ms", "0"};
    if (!adUrl.empty()) options.insert(options.end(), {"--ad-url", adUrl});
    int port = 0;
    server = StartTableServer(options, env, port);
    ASSERT_TRUE(server) << "the table server did not come up";
    lobby = std::make_unique<ChildProcess>(
        ChildProcess::Options{.Args = {kLobbyPath, "--client", clientPath, "--launch-line",
                                       "e2e$tkt-1$127.0.0.1$" + std::to_string(port) + "$上海$"},
                              .Env = env});
    const std::optional<std::string> started =
        lobby->WaitForLineStartingWith(Stream::Out, "client started pid ", kLimit);
    ASSERT_TRUE(started.has_value());
    client.Pid = std::stoi(started->substr(19));
    ASSERT_TRUE(server->WaitForLineStartingWith(Stream::Err, "send code=16 table-status", kLimit));
  }
  // The client still plays: a keep-alive (one each 5 s) reaches the server
  // after those it has had so far.
  bool StillPlays() {
    int seen = 0;
    for (const std::string& line : server->Lines(Stream::Err))
      seen += line.starts_with("recv code=24") ? 1 : 0;
    int count = 0;
    const auto later = [&](const std::string& line) {
      return line.starts_with("recv code=24") && ++count > seen;
    };
    return server->WaitForLine(Stream::Err, later, kLimit).has_value();
  }
  void End() { EndLobbyAndServer(*lobby, *server, client.Pid, kLimit); }

  // From here on the programs run on an X server of their own.
  void UseVirtualScreen() {
    screen = StartVirtualScreen(runtime, kLimit);
    ASSERT_TRUE(screen.has_value()) << "Xvfb did not come up";
    env = screen->Env;
  }

  TempDir runtime;
  EnvOverrides env = OffscreenEnv(runtime);
  std::optional<VirtualScreen> screen;
  std::unique_ptr<ChildProcess> server;
  std::unique_ptr<ChildProcess> lobby;
  ClientPid client;
};

// Its sockets are the system's own: nothing of Qt Network, nor the
// Kerberos, proxy and resolver libraries that come with it.
TEST_F(WebEngineMappingTest, TheSeatedClientWithoutAPageMapsNoEngine) {
  Seat(kKelmarPath, "");
  ASSERT_TRUE(StillPlays());
  const std::set<std::string> files = MappedFiles(client.Pid);
  ASSERT_TRUE(Maps(files, "libQt6Widgets.so")) << Listed(files);
  EXPECT_FALSE(Maps(files, "libQt6WebEngine")) << Listed(files);
  EXPECT_FALSE(Maps(files, kEngineModule)) << Listed(files);
  for (const char* network : {"libQt6Network", "libgssapi_krb5", "libkrb5", "libk5crypto", "libkrb5support",
                              "libcom_err", "libkeyutils", "libproxy", "libresolv"}) {
    EXPECT_FALSE(Maps(files, network)) << Listed(files);
  }
  End();
}

// The windows paint in software: on an X server no GL driver is started for
// the run (it would bring its own threads and tens of megabytes).
TEST_F(WebEngineMappingTest, OnAnXServerTheSeatedClientWithoutAPageMapsNoEngineAndNoGlDriver) {
  ASSERT_TRUE(ScreenToolsInstalled());
  UseVirtualScreen();
  Seat(kKelmarPath, "");
  ASSERT_TRUE(StillPlays());
  const std::set<std::string> files = MappedFiles(client.Pid);
  ASSERT_TRUE(Maps(files, "libQt6XcbQpa.so")) << Listed(files);
  EXPECT_FALSE(Maps(files, "libQt6WebEngine")) << Listed(files);
  EXPECT_FALSE(Maps(files, "libGLX_")) << Listed(files);
  for (const std::string& name : files) EXPECT_FALSE(name.ends_with("_dri.so")) << name;
  End();
}

TEST_F(WebEngineMappingTest, TheAdvertPageLoadsTheEngineWhichFetchesIt) {
  SKIP_UNDER_ADDRESS_SANITIZER();
  LoopbackListener page;
  ASSERT_NE(page.Port(), 0);
  Seat(kKelmarPath, "http://127.0.0.1:" + std::to_string(page.Port()) + "/ad");
  ASSERT_TRUE(page.Accept(60)) << "the engine never asked for the page";
  const std::string request = "GET /ad ";
  const std::vector<std::uint8_t> got = page.Read(request.size(), kLimit);
  EXPECT_EQ(std::string(got.begin(), got.end()), request);
  const std::set<std::string> files = MappedFiles(client.Pid);
  EXPECT_TRUE(Maps(files, kEngineModule)) << Listed(files);
  EXPECT_TRUE(Maps(files, kEngineLibrary)) << Listed(files);
  page.CloseClient();
  EXPECT_TRUE(StillPlays());
  End();
}

// On an X server the engine, loaded after the application was made, must
// still find what it needs of it: the client shows the page and plays on.
TEST_F(WebEngineMappingTest, OnAnXServerTheAdvertPageLoadsTheEngineAndTheClientPlaysOn) {
  SKIP_UNDER_ADDRESS_SANITIZER();
  ASSERT_TRUE(ScreenToolsInstalled());
  UseVirtualScreen();
  LoopbackListener page;
  ASSERT_NE(page.Port(), 0);
  Seat(kKelmarPath, "http://127.0.0.1:" + std::to_string(page.Port()) + "/ad");
  ASSERT_TRUE(page.Accept(60)) << "the engine never asked for the page";
  // Refused: the engine shows its error page in the panel.
  page.CloseClient();
  EXPECT_TRUE(Maps(MappedFiles(client.Pid), kEngineModule));
  EXPECT_TRUE(StillPlays());
  EXPECT_TRUE(StillPlays());
  End();
}

// The client alone in a folder of its own, without either module: a hard
// link keeps the file the kernel names as the program, so the modules are
// looked for there. The sounds stay where they are, in common/ beside it.
struct LoneClient {
  explicit LoneClient(const std::string& name)
      : Folder(std::filesystem::path(KELMAR_BINARY_DIR) / (name + "-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(Folder);
    std::error_code error;
    std::filesystem::create_hard_link(kKelmarPath, Path(), error);
    if (error) std::filesystem::copy_file(kKelmarPath, Path(), error);
    Made = !error;
  }
  ~LoneClient() { std::filesystem::remove_all(Folder); }
  std::string Path() const { return (Folder / "kelmar").string(); }

  std::filesystem::path Folder;
  bool Made = false;
};

TEST_F(WebEngineMappingTest, WithoutItsModuleTheClientPlaysOnWithoutPages) {
  const LoneClient alone("no-web");
  ASSERT_TRUE(alone.Made);

  LoopbackListener page;
  ASSERT_NE(page.Port(), 0);
  Seat(alone.Path(), "http://127.0.0.1:" + std::to_string(page.Port()) + "/ad");
  ASSERT_TRUE(StillPlays());
  EXPECT_FALSE(page.Accept(1)) << "a page was fetched without the engine";
  const std::set<std::string> files = MappedFiles(client.Pid);
  EXPECT_FALSE(Maps(files, "libQt6WebEngine")) << Listed(files);
  EXPECT_TRUE(StillPlays());
  End();
}

TEST_F(WebEngineMappingTest, TheSeatedClientHasItsSoundFromTheModule) {
  Seat(kKelmarPath, "");
  ASSERT_TRUE(StillPlays());
  const std::set<std::string> files = MappedFiles(client.Pid);
  EXPECT_TRUE(Maps(files, kSoundModule)) << Listed(files);
  EXPECT_TRUE(Maps(files, "libSDL2_mixer")) << Listed(files);
  End();
}

TEST_F(WebEngineMappingTest, WithoutItsSoundModuleTheClientStartsAndPlaysOnSilent) {
  const LoneClient alone("no-sound");
  ASSERT_TRUE(alone.Made);
  Seat(alone.Path(), "");
  ASSERT_TRUE(StillPlays());
  const std::set<std::string> files = MappedFiles(client.Pid);
  EXPECT_FALSE(Maps(files, kSoundModule)) << Listed(files);
  EXPECT_FALSE(Maps(files, "libSDL2")) << Listed(files);
  EXPECT_TRUE(StillPlays());
  End();
}

TEST(SetupProgramMappingTest, TheSetupProgramMapsNeitherEngineNorSound) {
  TempDir runtime;
  const std::string registry = runtime.Path() + "/registry";
  EnvOverrides env = OffscreenEnv(runtime);
  env.emplace_back("KELMAR_REGISTRY_FILE", registry);
  ChildProcess setup({.Args = {KELMAR_BINARY_DIR "/Vostrelsetup"}, .Env = env});
  ASSERT_NE(setup.Pid(), 0);
  // The values are written at the window's load; its success message then
  // waits for the user.
  for (int attempt = 0; attempt < 200 && !std::filesystem::exists(registry); ++attempt) usleep(100 * 1000);
  ASSERT_TRUE(std::filesystem::exists(registry)) << "the setup program wrote no registry";
  ASSERT_TRUE(setup.Running());
  const std::set<std::string> files = MappedFiles(setup.Pid());
  ASSERT_TRUE(Maps(files, "libQt6Widgets.so")) << Listed(files);
  EXPECT_FALSE(Maps(files, "libQt6WebEngine")) << Listed(files);
  EXPECT_FALSE(Maps(files, kEngineModule)) << Listed(files);
  EXPECT_FALSE(Maps(files, "libSDL2")) << Listed(files);
  EXPECT_FALSE(Maps(files, "libQt6Network")) << Listed(files);
}

}  // namespace
}  // namespace kelmar
