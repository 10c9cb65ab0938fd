// Measures how the result pane shows a long listing (376,992 lines by default) written through
// the long-work path as a report writes one: line by line, telling the host its progress every
// 4,096 lines. Prints, for each run, when the first lines were on screen after the job wrote
// its first line, and when the whole listing was on screen after the job ended; then the
// longest time the GUI thread was busy; then how long a scroll to the end and back and a find
// of the last line's number (from the start: every line searched) take; how long painting a
// screen of highlighted lines takes; and the peak memory.
// Run by hand: QT_QPA_PLATFORM=offscreen build/tools/lotrix_render_timing [LINES [WIDTH [RUNS]]]
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <atomic>
#include <cstdio>

#include "ScriptedHost.h"
#include "engine/document/ReportPane.h"
#include "gui/app/MainWindow.h"
#include "gui/controller/Controller.h"
#include "gui/result/PanelShowResult.h"
#include "gui/result/ReportView.h"

using namespace Qt::StringLiterals;

namespace {

// Times an action with the repaint it causes, in milliseconds.
template <class TAction>
double Timed(TReportView& view, TAction action) {
  QElapsedTimer clock;
  clock.start();
  action();
  view.repaint();
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

void TimeScrollAndFind(TReportView& view, int lines) {
  const double toEnd = Timed(view, [&] { view.ScrollToLine(lines - 1); });
  const double back = Timed(view, [&] { view.ScrollToLine(0); });
  view.Select({}, {});
  bool found = false;
  const double find = Timed(view, [&] { found = view.Find(QString::number(lines)); });
  std::printf("scroll to the end %.1f ms, back %.1f ms; find in the last line %.1f ms (%s)\n",
              toEnd, back, find, found ? "found" : "NOT FOUND");
}

// Paints a screen of 120-column lines with ten highlighted values each (bold red, blue,
// underlined, as the reports mark them) fifty times and prints the time of one.
void TimePaint() {
  TReportPane pane;
  const TFontStyles styles[] = {fsBold, TFontStyles{},
                                static_cast<TFontStyles>(fsBold | fsUnderline)};
  const TColor colors[] = {clRed, clBlue, clLeave};
  for (int line = 0; line < 200; ++line) {
    QString text;
    for (int i = 0; i < 30; ++i) text += IntPadLeft(4, (line * 31 + i * 7) % 50);
    pane.AddLine(text);
    for (int i = 0; i < 10; ++i)
      pane.HighlightSpan(line, 12 * i + 2, 2, colors[i % 3], clWhite, styles[i % 3]);
  }
  TReportView view(nullptr);
  view.resize(1280, 900);
  view.SetPane(std::make_shared<const TReportPane>(std::move(pane)));
  QImage image(view.viewport()->size(), QImage::Format_RGB32);
  view.viewport()->render(&image);  // fonts and glyphs cached
  constexpr int kPaints = 50;
  QElapsedTimer clock;
  clock.start();
  for (int i = 0; i < kPaints; ++i) view.viewport()->render(&image);
  std::printf("paint a screen of %d highlighted lines: %.2f ms\n",
              view.viewport()->height() / view.LineHeight(),
              static_cast<double>(clock.nsecsElapsed()) / 1e6 / kPaints);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int lines = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 376'992;
  const int width = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 32;
  int runs = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 1;
  TScriptedHost host;
  TfrmMain form;
  TController controller(form, host);
  form.resize(1280, 900);
  form.PanelShowResult->show();
  form.LayoutPanels();
  const TReportView* view = form.PanelShowResult->RichEditShowResult;

  // The clock of a run; the job notes when it wrote its first line and when it ended.
  QElapsedTimer total;
  std::atomic<qint64> firstWritten{-1}, jobEnded{-1};
  qint64 firstShown = -1;
  // The GUI thread's longest stall: a 1 ms timer notes the largest gap between its ticks, and
  // when the first lines are on screen.
  QElapsedTimer sinceTick;
  qint64 longestStall = 0, longestStallAt = 0;
  QTimer ticker;
  ticker.setInterval(1);
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    if (const qint64 gap = sinceTick.restart(); gap > longestStall) {
      longestStall = gap;
      longestStallAt = total.elapsed();
    }
    if (firstShown < 0 && view->Pane().LineCount() > 0) firstShown = total.elapsed();
  });

  auto run = [&] {
    firstWritten = jobEnded = -1;
    firstShown = -1;
    total.restart();
    controller.RunReport(
        [&, lines, width](THost& jobHost, TReportPane& pane) {
          for (int i = 0; i < lines; ++i) {
            pane.AddLine(PadRight(width, IntPadLeft(8, i + 1) + u"   3  11  17  25  30  36"_s));
            if (i == 0) firstWritten = total.elapsed();
            if (i % 4096 == 0) jobHost.Progress(i, lines);
          }
          jobEnded = total.elapsed();
        },
        nullptr);
  };
  QObject::connect(&controller.Work(), &TLongWork::Finished, [&] {
    // The report is in the view; let it paint once before stopping the clock.
    QTimer::singleShot(0, [&] {
      form.PanelShowResult->RichEditShowResult->repaint();
      std::printf(
          "first lines on screen %lld ms after the first was written; all %lld ms after "
          "the job ended (job %lld ms)\n",
          static_cast<long long>(firstShown - firstWritten),
          static_cast<long long>(total.elapsed() - jobEnded),
          static_cast<long long>(jobEnded.load()));
      if (--runs > 0) {
        run();
        return;
      }
      QTimer::singleShot(1000, [&] {  // keep watching for stalls, then scroll and find
        ticker.stop();
        TimeScrollAndFind(*form.PanelShowResult->RichEditShowResult, lines);
        TimePaint();
        QApplication::quit();
      });
    });
  });
  QTimer::singleShot(0, [&] {
    sinceTick.start();
    ticker.start();
    run();
  });
  QApplication::exec();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf(
      "lines: %d\nlongest GUI stall: %lld ms (ending %lld ms into its run)\npeak memory: %ld MB\n",
      view->Pane().LineCount(), static_cast<long long>(longestStall),
      static_cast<long long>(longestStallAt), usage.ru_maxrss / 1024);
  return 0;
}
