/*
 * Turns draw statistics into chart models, and chart models into one SVG image. SeriesChart builds
 * a model from a newest-first series: a line of values in draw order plus bars counting how often
 * each value occurred, with an optional analysed value marked in both. RoundTicks picks round axis
 * steps. RenderChartSvg stacks one 900×520 frame per model and fills each through ChartSvg, which
 * appends the title, series, bars, class keys and chance keys in that order, so later parts paint
 * over earlier ones.
 */
#include "engine/document/Chart.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// Serves only to give tr() the translation context "Chart" for the two legend texts.
struct TChartText {
  Q_DECLARE_TR_FUNCTIONS(Chart)
};

}  // namespace

QString ExpectedLegend() { return TChartText::tr("Expected by chance"); }

QString BandLegend() { return TChartText::tr("95 % band by chance"); }

// newestFirst[i] belongs to draw nextTira - 1 - i, and the loop runs from the oldest value. With
// nextTira 100 and three values, Draws are 97, 98, 99 holding newestFirst[2], [1], [0]. An
// analysed value is then added as draw 100 and becomes MarkedValue 3.
TChartModel SeriesChart(const QString& title, int nextTira, const iArray& newestFirst,
                        std::optional<int64_t> analysed) {
  TChartModel chart;
  chart.Title = title;
  const int h = static_cast<int>(newestFirst.size());
  for (int i = h - 1; i >= 0; --i) {
    chart.Draws.push_back(nextTira - 1 - i);
    chart.Values.push_back(At(newestFirst, i));
  }
  if (analysed) {
    chart.Draws.push_back(nextTira);
    chart.Values.push_back(*analysed);
    chart.MarkedValue = static_cast<int>(chart.Values.size()) - 1;
  }
  // The ordered map lists the bars by ascending value, and MarkedBar is the analysed value's
  // position among them.
  std::map<int64_t, int64_t> frequency;
  for (const int32_t v : newestFirst) ++frequency[v];
  if (analysed) frequency.try_emplace(*analysed, 0);  // its bar exists, if only of height 0
  for (const auto& [value, count] : frequency) {
    if (analysed && value == *analysed) chart.MarkedBar = static_cast<int>(chart.Bars.size());
    chart.BarValues.push_back(value);
    chart.Bars.push_back(count);
  }
  return chart;
}

TAxisTicks RoundTicks(double low, double high, int mostSteps) {
  // The step is the smallest 1, 2 or 5 times a power of ten that splits the span into at most
  // mostSteps parts (at least 1). With span 37 and 5 steps: 1, 2 and 5 give too many parts, 10
  // gives 3.7, so the step is 10. Low 13 then puts First at 20. The step is never below 1.
  const double span = std::abs(high - low), most = std::max(1, mostSteps);
  const auto step = [&] {
    for (int power = 0; power < 300; ++power)
      for (const double times : {1.0, 2.0, 5.0})
        if (const double size = std::pow(10.0, power) * times; span / size <= most) return size;
    return 1e300;
  };
  if (!std::isfinite(span) || !std::isfinite(low)) return {};
  TAxisTicks ticks{.Step = step()};
  ticks.First = std::ceil(std::min(low, high) / ticks.Step) * ticks.Step;
  return ticks;
}

namespace {

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

QString Number(double value) { return QString::number(value, 'f', 1); }

// A whole number as it is, else with one decimal.
QString Label(double value) {
  return value == std::floor(value) ? QString::number(static_cast<int64_t>(value)) : Number(value);
}

// Colour 0x1f5fbf becomes "#1f5fbf"; values with fewer than six hex digits are zero-padded.
QString Hex(uint32_t color) { return u"#%1"_s.arg(color, 6, 16, QLatin1Char('0')); }

// Each frame's geometry: the plot runs from x 50 to 880, the series fills y 40..250 and the bars y
// 290..490, with y growing downward.
constexpr int kWidth = 900, kHeight = 520, kLeft = 50, kRight = 20;
constexpr int kSeriesTop = 40, kSeriesBottom = 250, kBarsTop = 290, kBarsBottom = 490;

constexpr double kPlotWidth = kWidth - kLeft - kRight;

// The series: values scaled between their minimum and maximum (the band's too), the marked
// ones red, over the expected line and its band when there is one.
QString SeriesSvg(const TChartModel& chart) {
  const size_t n = chart.Values.size();
  // The band is drawn, and widens the scale, only when its three arrays match the series point for
  // point.
  const bool band = chart.SeriesExpected.size() == n && chart.SeriesLow.size() == n &&
                    chart.SeriesHigh.size() == n;
  const auto [low, high] = std::minmax_element(chart.Values.begin(), chart.Values.end());
  double lo = static_cast<double>(*low), hi = static_cast<double>(*high);
  if (band) {
    lo = std::min(lo, *std::min_element(chart.SeriesLow.begin(), chart.SeriesLow.end()));
    hi = std::max(hi, *std::max_element(chart.SeriesHigh.begin(), chart.SeriesHigh.end()));
  }
  // The span is at least 1, so a flat series never divides by zero: all values 7 give lo = hi = 7,
  // and every point lands on the bottom line y = 250.
  const double span = std::max(1.0, hi - lo);
  // With n = 5 the points sit at x = 50, 257.5, 465, 672.5 and 880; a single point sits in the
  // middle at 465.
  auto x = [&](size_t i) { return kLeft + (n > 1 ? kPlotWidth * i / (n - 1) : kPlotWidth / 2); };
  auto y = [&](double v) { return kSeriesBottom - (kSeriesBottom - kSeriesTop) * (v - lo) / span; };
  QString svg = uR"(<text x="4" y="%1">%2</text><text x="4" y="%3">%4</text>)"_s.arg(y(hi) + 4)
                    .arg(Label(hi))
                    .arg(y(lo) + 4)
                    .arg(Label(lo)) +
                u'\n';
  if (band) {
    QString area, line;
    for (size_t i = 0; i < n; ++i)
      area += Number(x(i)) + u',' + Number(y(chart.SeriesHigh[i])) + u' ';
    // The polygon runs along the upper edge from left to right, then back along the lower edge
    // from right to left, which closes the band.
    for (size_t i = n; i-- > 0;) area += Number(x(i)) + u',' + Number(y(chart.SeriesLow[i])) + u' ';
    for (size_t i = 0; i < n; ++i)
      line += Number(x(i)) + u',' + Number(y(chart.SeriesExpected[i])) + u' ';
    svg += uR"(<polygon fill="#d8d8d8" points="%1"/>)"_s.arg(area.trimmed()) + u'\n' +
           uR"(<polyline fill="none" stroke="#555555" stroke-dasharray="6,4" points="%1"/>)"_s.arg(
               line.trimmed()) +
           u'\n';
    if (chart.SeriesMedian.size() == n) {
      QString median;
      for (size_t i = 0; i < n; ++i)
        median += Number(x(i)) + u',' + Number(y(chart.SeriesMedian[i])) + u' ';
      svg +=
          uR"(<polyline fill="none" stroke="#222222" stroke-dasharray="2,3" points="%1"/>)"_s.arg(
              median.trimmed()) +
          u'\n';
    }
  }
  QString points;
  for (size_t i = 0; i < n; ++i)
    points += Number(x(i)) + u',' + Number(y(static_cast<double>(chart.Values[i]))) + u' ';
  svg += uR"(<polyline fill="none" stroke="#1f5fbf" stroke-width="1.5" points="%1"/>)"_s.arg(
             points.trimmed()) +
         u'\n';
  // The hit indices and the marked value get red dots; indices outside the series are skipped.
  std::vector<int> marked = chart.HitValues;
  if (chart.MarkedValue >= 0) marked.push_back(chart.MarkedValue);
  for (const int index : marked) {
    if (index < 0 || static_cast<size_t>(index) >= n) continue;
    const size_t m = static_cast<size_t>(index);
    svg += uR"(<circle cx="%1" cy="%2" r="4" fill="#ff0000"/>)"_s.arg(Number(x(m)))
               .arg(Number(y(static_cast<double>(chart.Values[m])))) +
           u'\n';
  }
  svg += uR"(<text x="%1" y="%2">%3</text><text x="%4" y="%2" text-anchor="end">%5</text>)"_s
             .arg(kLeft)
             .arg(kSeriesBottom + 16)
             .arg(chart.Draws.front())
             .arg(kWidth - kRight)
             .arg(chart.Draws.back()) +
         u'\n';
  return svg;
}

// A bar's expected count under chance (a black tick) and its 95 % band (a grey box behind);
// `scale` turns counts into pixels.
QString ExpectedSvg(const TChartModel& chart, size_t i, double slot, double scale) {
  // The grey box covers the middle half of the slot and the tick covers 80 %, so both stay within
  // the bar; the box runs from BandHigh down to BandLow.
  const double x = kLeft + slot * static_cast<double>(i);
  const double low = kBarsBottom - scale * chart.BandLow[i];
  const double high = kBarsBottom - scale * chart.BandHigh[i];
  const double expected = kBarsBottom - scale * chart.Expected[i];
  return uR"(<rect x="%1" y="%2" width="%3" height="%4" fill="#000000" fill-opacity="0.12"/>)"_s
             .arg(Number(x + slot * 0.25))
             .arg(Number(high))
             .arg(Number(slot * 0.5))
             .arg(Number(low - high)) +
         uR"(<line x1="%1" y1="%2" x2="%3" y2="%2" stroke="#000000" stroke-width="1.5"/>)"_s
             .arg(Number(x + slot * 0.1))
             .arg(Number(expected))
             .arg(Number(x + slot * 0.9)) +
         u'\n';
}

// The bars of the frequency table. Bars alone (per-ball counts) take the whole frame; every
// k-th value is labelled when more than 30 would run together.
QString BarsSvg(const TChartModel& chart) {
  QString svg;
  // The scale covers the tallest bar, the band's top and the reference line, and is at least 1, so
  // none of them leaves the frame.
  double tallest = std::max<double>(1, *std::max_element(chart.Bars.begin(), chart.Bars.end()));
  if (!chart.BandHigh.empty())
    tallest = std::max(tallest, *std::max_element(chart.BandHigh.begin(), chart.BandHigh.end()));
  const double slot = kPlotWidth / static_cast<double>(chart.Bars.size());
  const int top = chart.Values.empty() ? kSeriesTop : kBarsTop;
  // Every k-th bar is labelled, with k = ceil(bars / 30): 49 bars give k = 2, while 30 bars give k
  // = 1.
  const size_t labelStep = std::max<size_t>(1, (chart.Bars.size() + 29) / 30);
  if (!std::isnan(chart.Reference)) tallest = std::max(tallest, chart.Reference);
  for (size_t i = 0; i < chart.Bars.size(); ++i) {
    const double height = (kBarsBottom - top) * static_cast<double>(chart.Bars[i]) / tallest;
    const bool marked = static_cast<int>(i) == chart.MarkedBar;
    // A colour given for the bar takes precedence over the marked red.
    const QString fill = i < chart.BarColors.size() ? Hex(chart.BarColors[i])
                                                    : (marked ? u"#ff0000"_s : u"#7f9fcf"_s);
    svg += uR"(<rect x="%1" y="%2" width="%3" height="%4" fill="%5"/>)"_s
               .arg(Number(kLeft + slot * static_cast<double>(i) + slot * 0.1))
               .arg(Number(kBarsBottom - height))
               .arg(Number(slot * 0.8))
               .arg(Number(height))
               .arg(fill) +
           u'\n';
    // Only bars with an expected count get the chance mark; ExpectedSvg also reads BandLow and
    // BandHigh at this index.
    if (i < chart.Expected.size())
      svg += ExpectedSvg(chart, i, slot, (kBarsBottom - top) / tallest);
    if (i % labelStep != 0) continue;
    svg += uR"(<text x="%1" y="%2" text-anchor="middle">%3</text>)"_s
               .arg(Number(kLeft + slot * (static_cast<double>(i) + 0.5)))
               .arg(kBarsBottom + 16)
               .arg(chart.BarValues[i]) +
           u'\n';
  }
  if (!std::isnan(chart.Reference)) {
    // The reference is drawn as a dashed red line across the plot and labelled at the left edge.
    const double y = kBarsBottom - (kBarsBottom - top) * chart.Reference / tallest;
    svg += uR"(<line x1="%1" y1="%2" x2="%3" y2="%2" stroke="#ff0000" stroke-dasharray="6,4"/>)"_s
               .arg(kLeft)
               .arg(Number(y))
               .arg(kWidth - kRight) +
           uR"(<text x="4" y="%1">%2</text>)"_s.arg(Number(y + 4)).arg(Label(chart.Reference)) +
           u'\n';
  }
  return svg;
}

// The legend of the classes, top right.
QString LegendSvg(const TChartModel& chart) {
  QString svg;
  const int keys = static_cast<int>(chart.Legend.size());
  for (int k = 0; k < keys; ++k) {
    // Keys are right-aligned, 140 pixels apart: with two keys they start at x = 600 and 740.
    const int x = kWidth - kRight - 140 * (keys - k);
    svg +=
        uR"(<rect x="%1" y="12" width="10" height="10" fill="%2"/><text x="%3" y="22">%4</text>)"_s
            .arg(x)
            .arg(Hex(At(chart.Legend, k).Color))
            .arg(x + 14)
            .arg(Escaped(At(chart.Legend, k).Name)) +
        u'\n';
  }
  return svg;
}

// What chance gives, named: the expected line (dashed under a series, solid over bars) and
// the grey band, top right, under the classes' keys when there are any.
QString ChanceLegendSvg(const TChartModel& chart) {
  const bool series = !chart.SeriesExpected.empty();
  if (!series && chart.Expected.empty()) return {};
  // The chance keys go one row below the class keys when there are any. The band's key starts at x
  // 710 and the line's at 540.
  const int y = chart.Legend.empty() ? 12 : 28, band = kWidth - kRight - 170, line = band - 170;
  // The line key is styled as drawn: dashed grey when a series carries the expectation, otherwise
  // the solid black tick of the bars.
  return uR"(<line x1="%1" y1="%2" x2="%3" y2="%2" stroke="%4" stroke-width="1.5"%5/>)"_s.arg(line)
             .arg(y + 5)
             .arg(line + 16)
             .arg(series ? u"#555555"_s : u"#000000"_s)
             .arg(series ? uR"( stroke-dasharray="6,4")"_s : QString()) +
         uR"(<text x="%1" y="%2">%3</text>)"_s.arg(line + 20).arg(y + 10).arg(
             Escaped(ExpectedLegend())) +
         uR"(<rect x="%1" y="%2" width="10" height="10" fill="#d8d8d8"/>)"_s.arg(band).arg(y) +
         uR"(<text x="%1" y="%2">%3</text>)"_s.arg(band + 14).arg(y + 10).arg(
             Escaped(BandLegend())) +
         u'\n';
}

// One chart's elements, in a frame of kWidth × kHeight from the origin.
QString ChartSvg(const TChartModel& chart) {
  return uR"(<text x="%1" y="22" font-size="15">%2</text>)"_s.arg(kLeft).arg(Escaped(chart.Title)) +
         u'\n' + (chart.Values.empty() ? QString() : SeriesSvg(chart)) +
         (chart.Bars.empty() ? QString() : BarsSvg(chart)) + LegendSvg(chart) +
         ChanceLegendSvg(chart);
}

}  // namespace

QString RenderChartSvg(const TCharts& charts) {
  // The image is one 520-pixel band per chart and at least one band, so an empty list still gives
  // a blank 900×520 page.
  const int height = kHeight * std::max<int>(1, static_cast<int>(charts.size()));
  QString svg =
      uR"(<?xml version="1.0" encoding="UTF-8"?>)"_s + u'\n' +
      uR"(<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="%2" viewBox="0 0 %1 %2" font-family="DejaVu Sans, sans-serif" font-size="12">)"_s
          .arg(kWidth)
          .arg(height) +
      u'\n';
  // The white background comes first so that every chart paints over it.
  svg += uR"(<rect width="100%" height="100%" fill="white"/>)"_s + u'\n';
  // Each chart is drawn at the origin and shifted down by 520 times its index.
  for (size_t i = 0; i < charts.size(); ++i)
    svg += uR"svg(<g transform="translate(0,%1)">)svg"_s.arg(kHeight * static_cast<int64_t>(i)) +
           u'\n' + ChartSvg(charts[i]) + u"</g>\n"_s;
  svg += u"</svg>\n"_s;
  return svg;
}
