/*
 * Prepares the environment variables Qt reads at start-up and controls what is printed if its
 * window system fails. A WindowSystemStart installs HoldOrFail, which queues messages until
 * Started() restores the former handler and replays them in order. A fatal message meanwhile ends
 * the process with one line. The state is global, so only one such object may be active at a time.
 */
#include "host/display_platform.h"

#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <string>
#include <vector>

namespace kelmar {

namespace {

// The status of a failed start.
constexpr int kWindowSystemFailedStatus = 1;
// Enough of Qt's reasons to name the failure on one line.
constexpr std::size_t kLongestReason = 400;

// Owns copies of the category and text, since the context's pointers need not outlive the handler
// call.
struct HeldMessage {
  QtMsgType Type;
  std::string Category;
  QString Text;
};

// Not null exactly while messages are being held.
const char* startingProgram = nullptr;
QtMessageHandler passOn = nullptr;
std::vector<HeldMessage> held;

std::string FirstLine(const QString& text) {
  const QString line = text.section(QLatin1Char('\n'), 0, 0).trimmed();
  return line.toStdString();
}

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    held.push_back({type, context.category ? context.category : "", text});
    return;
  }
  // The platform plug-in's own complaints name the cause; Qt's last words
  // are only advice, unless nothing came before them.
  std::string reason;
  // Joins the first lines of the platform messages: two of them, A and B, give "A; B".
  for (const HeldMessage& message : held) {
    if (!message.Category.starts_with("qt.qpa")) continue;
    reason += (reason.empty() ? "" : "; ") + FirstLine(message.Text);
  }
  if (reason.empty()) reason = FirstLine(text);
  if (reason.size() > kLongestReason) reason.resize(kLongestReason);
  std::fprintf(stderr, "%s: start-up failed: the window system could not be started: %s\n", startingProgram,
               reason.c_str());
  std::fflush(stderr);
  _exit(kWindowSystemFailedStatus);
}

}  // namespace

WindowSystemStart::WindowSystemStart(const char* program) {
  startingProgram = program;
  passOn = qInstallMessageHandler(HoldOrFail);
}

WindowSystemStart::~WindowSystemStart() { Started(); }

void WindowSystemStart::Started() {
  // Makes a second call harmless, as when the destructor follows an explicit Started().
  if (!startingProgram) return;
  startingProgram = nullptr;
  qInstallMessageHandler(passOn);
  std::vector<HeldMessage> messages;
  messages.swap(held);
  for (const HeldMessage& message : messages) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.Category.c_str());
    passOn(message.Type, context, message.Text);
  }
}

void ChooseDisplayPlatform() {
  const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                       qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
  // xcb needs an X server, so it is chosen only when DISPLAY names one.
  if (wayland && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "xcb");
  if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING")) qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

}  // namespace kelmar
