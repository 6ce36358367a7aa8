// Preloaded into a Qt Widgets program (LD_PRELOAD) by bench/compare, so the
// client, the setup program and the plain window are timed alike, none of
// them changed: at the first event of the kind asked for that reaches a
// window, and once it has been handled, writes CLOCK_MONOTONIC in
// nanoseconds and a newline to the descriptor given, and with
// KELMAR_PROBE_EXIT=1 ends the process at once.
//   KELMAR_PROBE_FD     the descriptor to write to (nothing happens without it)
//   KELMAR_PROBE_EVENT  paint (the end of a top-level widget's first paint,
//                       the default) or expose (a window is first on screen)
#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long long NowNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

class FirstEventProbe final : public QObject {
 public:
  FirstEventProbe(int fd, bool expose, bool exit) : fd_(fd), expose_(expose), exit_(exit) {}

  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (!reported_ && Wanted(receiver, event)) {
      reported_ = true;
      // Queued: it runs once the event, and the paint with its flush, are done.
      QMetaObject::invokeMethod(
          this, [this] { Report(); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  bool Wanted(QObject* receiver, QEvent* event) const {
    if (expose_) {
      return event->type() == QEvent::Expose && receiver->isWindowType() &&
             static_cast<QWindow*>(receiver)->isExposed();
    }
    return event->type() == QEvent::Paint && receiver->isWidgetType() &&
           static_cast<QWidget*>(receiver)->isWindow();
  }
  void Report() {
    char line[32];
    const int n = std::snprintf(line, sizeof line, "%lld\n", NowNs());
    if (n > 0 && ::write(fd_, line, static_cast<size_t>(n)) < 0) std::perror("first_paint_probe");
    if (exit_) std::_Exit(0);
  }

  int fd_;
  bool expose_;
  bool exit_;
  bool reported_ = false;
};

void InstallProbe() {
  const char* fd = std::getenv("KELMAR_PROBE_FD");
  if (!fd || !*fd) return;
  const char* event = std::getenv("KELMAR_PROBE_EVENT");
  const char* exit = std::getenv("KELMAR_PROBE_EXIT");
  auto* probe = new FirstEventProbe(std::atoi(fd), event && std::strcmp(event, "expose") == 0,
                                    exit && std::strcmp(exit, "1") == 0);
  QCoreApplication::instance()->installEventFilter(probe);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
