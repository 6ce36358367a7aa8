// One frame of the full 1024 x 768 table, offscreen: the goal is a median
// under 5 ms. Run: bench_render_frame (reports the median of 100 frames).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include "host/form_painter.h"
#include "host/label_text.h"
#include "host/qt_event_loop.h"
#include "host/qt_forms_host.h"
#include "platform/forms/forms.h"
#include "sample_table.h"
#include "qt_benchmark_main.h"

namespace kelmar {
namespace {

// PaintForm into an image, as a window's backing store is painted.
void BM_TableFrameToImage(benchmark::State& state) {
  SampleTable table;
  ApplyAutoSize(table);
  QImage frame(1024, 768, QImage::Format_RGB32);
  const QRect all(0, 0, 1024, 768);
  {
    QPainter warm(&frame);  // pictures converted and fonts loaded once
    PaintForm(warm, table, all, true);
  }
  for (auto _ : state) {
    QPainter painter(&frame);
    PaintForm(painter, table, all, true);
    painter.end();
    benchmark::DoNotOptimize(frame.constBits());
  }
}
BENCHMARK(BM_TableFrameToImage)
    ->Iterations(1)
    ->Repetitions(100)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

struct PaintCounter : QObject {
  int Count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Count;
    return false;
  }
};

// The whole path of a window: repaint of the table's top-level window with
// its real child widgets, on the offscreen platform.
void BM_TableWindowRepaint(benchmark::State& state) {
  QtEventLoop loop;
  QtFormsHost host;
  Forms forms(loop, &host);
  SampleTable& table = forms.Get<SampleTable>();
  table.Show();
  host.Sync();
  QWidget* window = host.WindowOf(table);
  // Until the window is exposed, a repaint paints nothing.
  while (!window->windowHandle()->isExposed()) loop.DoEvents();
  PaintCounter painted;
  window->installEventFilter(&painted);
  window->repaint();
  for (auto _ : state) {
    window->repaint();
  }
  if (painted.Count < 1 + static_cast<int>(state.iterations()))
    state.SkipWithError("the window did not paint");
}
BENCHMARK(BM_TableWindowRepaint)
    ->Iterations(1)
    ->Repetitions(100)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// Bringing the windows in step when nothing changed: what every turn of
// the event loop costs.
void BM_TableSyncUnchanged(benchmark::State& state) {
  QtEventLoop loop;
  QtFormsHost host;
  Forms forms(loop, &host);
  forms.Get<SampleTable>().Show();
  host.Sync();
  for (auto _ : state) host.Sync();
}
BENCHMARK(BM_TableSyncUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelmar

int main(int argc, char** argv) { return kelmar::RunBenchmarksOnQt(argc, argv); }
