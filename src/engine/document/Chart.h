#pragma once
// The chart beside a one-number report, as engine data: the value series of the history
// (oldest left, the analysed draw's value marked when it is known) and the frequency bars of
// its values (the analysed value's bar marked). The window draws it; lotrix-cli writes it as
// SVG.

#include <QString>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/base/Arrays.h"

struct TChartModel {
  QString Title;
  std::vector<int> Draws;  // the draw of each value, oldest first
  std::vector<int64_t> Values;
  int MarkedValue = -1;        // index of the analysed draw's value; -1 when not known
  std::vector<int> HitValues;  // indices of further marked values (the backtest's hits)
  // What chance gives for each value, with its 95 % band: a dashed line in a grey band under
  // the series (each as long as Values; empty: none).
  std::vector<double> SeriesExpected, SeriesLow, SeriesHigh;
  // The median of what chance gives, where it differs from the mean: a dotted line (empty: none).
  std::vector<double> SeriesMedian;
  std::vector<int64_t> BarValues;  // the distinct values, ascending
  std::vector<int64_t> Bars;       // how often each occurs in the history
  int MarkedBar = -1;              // the analysed value's bar; -1 when none
  // Each bar's colour (0xRRGGBB) when the bars come in classes (hot, warm, cold); empty: one
  // colour, the marked bar red.
  std::vector<uint32_t> BarColors;
  // What the classes' colours mean, for a legend.
  struct TKey {
    uint32_t Color;
    QString Name;
  };
  std::vector<TKey> Legend;
  // Per bar: its value's expected count under chance for the history's draws and the 95 %
  // band around it; empty when the chart is not compared with chance.
  std::vector<double> Expected, BandLow, BandHigh;
  // A level across the bars, drawn as a red dashed line; NaN: none. With it the bars may be
  // empty (0) and Expected with its band a value and its interval, as each ball's weight
  // against 1.
  double Reference = std::numeric_limits<double>::quiet_NaN();
};

// A report's charts: one for most reports; the first/last report has one per ball, the
// intervals one per interval, the slices one per slice shown.
using TCharts = std::vector<TChartModel>;

// The legend's names of what chance gives: the expected line (or ticks) and its 95 % band, in
// the language of the interface. Every chart that shows them names them.
QString ExpectedLegend();
QString BandLegend();

// The colours of the classes of balls.
inline constexpr uint32_t kChartHot = 0xD62728, kChartWarm = 0xFF9F1C, kChartCold = 0x1F5FBF;

// The chart of a report whose history is `newestFirst` (the values of the draws T-1, T-2, ...
// as the report lists them) and whose analysed draw T has `analysed` (none for a draw not
// drawn yet). The bars count the history's values.
TChartModel SeriesChart(const QString& title, int nextTira, const iArray& newestFirst,
                        std::optional<int64_t> analysed);

// The ticks of an axis over [low, high]: a step of 1, 2 or 5 times a power of ten, the
// smallest that leaves at most `mostSteps` steps (at least 1: the axes count whole numbers),
// and the first tick, the lowest multiple of the step not below `low` (so 0 is a tick whenever
// the axis holds it: -50, -100, -150, never -49, -98, -147).
struct TAxisTicks {
  double Step = 1;
  double First = 0;
};
TAxisTicks RoundTicks(double low, double high, int mostSteps);

// A standalone SVG picture: per chart the title on top, the series (a polyline, the marked
// point red), the bars below (the marked bar red) with the expected counts as black ticks in
// grey 95 % bands, and a legend naming the classes and what chance gives; several charts stand
// one under another.
QString RenderChartSvg(const TCharts& charts);
inline QString RenderChartSvg(const TChartModel& chart) { return RenderChartSvg(TCharts{chart}); }
