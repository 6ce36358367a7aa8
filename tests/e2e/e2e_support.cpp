/*
 * Builds the surroundings of an end-to-end test: a temporary folder, an environment, a virtual
 * screen, a loopback listener and the table server. The listener and the server find a port alike,
 * from a random start upwards with a wrap at the end of the range. The environments only name the
 * folder's path, so the TempDir must outlive the programs that run with them.
 */
#include "e2e/e2e_support.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <random>

namespace kelmar {

namespace {

using Clock = std::chrono::steady_clock;

// Never negative, since poll would then wait without limit.
int MillisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left < 0 ? 0 : static_cast<int>(left);
}

Clock::time_point Deadline(double seconds) {
  return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// How many ports of the range a start tries before it gives up.
constexpr int kPortTries = 200;

}  // namespace

int RandomLowPort() {
  std::random_device seed;
  return std::uniform_int_distribution<int>(kLowPortFirst, kLowPortLast)(seed);
}

// Wraps round: 32767 is followed by 20000.
int NextLowPort(int port) { return port >= kLowPortLast ? kLowPortFirst : port + 1; }

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kelmar-e2e-XXXXXX").string();
  // mkdtemp writes the final name over the X characters in place. On failure path_ stays empty,
  // which callers test for and the destructor skips.
  if (mkdtemp(pattern.data())) path_ = pattern;
}

TempDir::~TempDir() {
  if (path_.empty()) return;
  // With an error code remove_all reports a failure there instead of throwing out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

EnvOverrides OffscreenEnv(const TempDir& runtime) {
  return {
      {"XDG_RUNTIME_DIR", runtime.Path()}, {"QT_QPA_PLATFORM", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}};
}

::testing::AssertionResult ScreenToolsInstalled() {
  if (std::filesystem::exists(kXvfbPath) && std::filesystem::exists(kXdotoolPath))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "needs Xvfb and xdotool (scripts/setup-deps installs them)";
}

std::optional<VirtualScreen> StartVirtualScreen(const TempDir& runtime, double limitSeconds) {
  // Xvfb takes a free display itself and writes its number to fd 3.
  auto server = std::make_unique<ChildProcess>(ChildProcess::Options{
      .Args = {kXvfbPath, "-displayfd", "3", "-nolisten", "tcp", "-screen", "0", "1024x768x24"},
      .Env = {},
      .ExtraWriteFd = 3});
  // The number also tells that the display is ready to use; "7" becomes DISPLAY ":7". Without it
  // the return destroys server, which kills Xvfb.
  const std::optional<std::string> display = server->ReadExtraLine(limitSeconds);
  if (!display) return std::nullopt;
  EnvOverrides env{{"XDG_RUNTIME_DIR", runtime.Path()},
                   {"DISPLAY", ":" + *display},
                   {"QT_QPA_PLATFORM", "xcb"},
                   {"SDL_AUDIODRIVER", "dummy"}};
  return VirtualScreen{std::move(server), std::move(env)};
}

LoopbackListener::LoopbackListener() {
  int port = RandomLowPort();
  for (int i = 0; i < kPortTries; ++i, port = NextLowPort(port)) {
    // Each try takes a fresh socket, and port_ stays 0 until one both binds and listens.
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(fd, 1) == 0) {
      listenFd_ = fd;
      port_ = port;
      return;
    }
    close(fd);
  }
}

LoopbackListener::~LoopbackListener() {
  CloseClient();
  if (listenFd_ >= 0) close(listenFd_);
}

bool LoopbackListener::Accept(double limitSeconds) {
  if (listenFd_ < 0) return false;
  pollfd fd{listenFd_, POLLIN, 0};
  if (poll(&fd, 1, static_cast<int>(limitSeconds * 1000)) != 1) return false;
  // Close-on-exec keeps children started later from holding the connection open after CloseClient.
  clientFd_ = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
  return clientFd_ >= 0;
}

std::vector<std::uint8_t> LoopbackListener::Read(std::size_t count, double limitSeconds) {
  std::vector<std::uint8_t> bytes;
  // One deadline covers the whole call, however many pieces the bytes come in.
  const auto deadline = Deadline(limitSeconds);
  while (clientFd_ >= 0 && bytes.size() < count) {
    pollfd fd{clientFd_, POLLIN, 0};
    if (poll(&fd, 1, MillisecondsUntil(deadline)) != 1) break;
    std::uint8_t buffer[512];
    // Asks for no more than is still missing, so later bytes stay in the socket for the next Read.
    // A count of 600 asks for at most 512 and then, if all came, 88.
    const std::size_t want = std::min(sizeof buffer, count - bytes.size());
    const ssize_t n = read(clientFd_, buffer, want);
    if (n <= 0) break;
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  return bytes;
}

void LoopbackListener::CloseClient() {
  if (clientFd_ >= 0) close(clientFd_);
  // Reset so that the destructor does not close the descriptor a second time.
  clientFd_ = -1;
}

std::unique_ptr<ChildProcess> StartTableServer(const std::vector<std::string>& options,
                                               const EnvOverrides& env, int& port) {
  // Written even when the start fails, so port means something only with a non-null result.
  port = RandomLowPort();
  for (int i = 0; i < kPortTries; ++i, port = NextLowPort(port)) {
    std::vector<std::string> args{kTableServerPath, "--port", std::to_string(port)};
    args.insert(args.end(), options.begin(), options.end());
    auto server = std::make_unique<ChildProcess>(
        ChildProcess::Options{.Args = args, .Env = env, .CaptureStderr = true});
    const std::string listening = "listening on " + std::to_string(port);
    // Waits for this exact line, so the server is listening before a client is started. The wait
    // ends early when the server closes its stdout.
    if (server->WaitForLine(
            ChildProcess::Stream::Out, [&](const std::string& line) { return line == listening; }, 20.0)) {
      return server;
    }
    // A port in use makes it end at once; anything else is no port problem.
    if (!server->WaitForExit(5.0)) return nullptr;
  }
  return nullptr;
}

std::string GotPosted(std::uint32_t msg, int fromPid) {
  char text[64];
  // %#x adds the prefix, so 0x467 from pid 123 gives "got posted 0x467 0 0 from pid 123". Tests
  // compare the whole line, so the format must match the lobby's output exactly.
  std::snprintf(text, sizeof text, "got posted %#x 0 0 from pid %d", msg, fromPid);
  return text;
}

}  // namespace kelmar
