/*
 * Builds the per-ball bias analysis and renders it three ways. BiasOf counts each ball over the
 * valid draws of the clamped history window, asks TWeightGrid for each ball's weight posterior,
 * and orders the balls by P(ω > 1.1). ShowBiasReport, BiasChart and BiasJson each turn a TBias
 * into a text table, a chart or JSON. ShowBiasReport and BiasChart compute BiasOf themselves,
 * while BiasJson takes a TBias from its caller. The closing sentence and the JSON list both take
 * their balls from NotHoldingOne, and the red rows use the same Holds(1) test.
 */
#include "engine/analyses/BiasReport.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QString>
#include <algorithm>
#include <cmath>

#include "engine/analyses/AgainstChance.h"
#include "engine/analyses/RandomnessReport.h"
#include "engine/base/NumbersInText.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Bias)
};

// The table's columns: ball, drawn, median, the interval, P(ω > 1.1).
constexpr int kBallWidth = 6, kDrawnWidth = 8, kMedianWidth = 9, kIntervalWidth = 20,
              kChanceWidth = 13;

// A weight: three decimals, two above 10 (the grid ends at 100). An interval's ends are rounded
// inwards, so that an end a hair above or below 1 never shows as 1.000 on a line that says
// the interval misses 1.
enum class TEnd { None, Low, High };
QString WeightText(double weight, QChar separator, TEnd end = TEnd::None) {
  const int decimals = weight < 10 ? 3 : 2;
  const double scale = std::pow(10.0, decimals), scaled = weight * scale;
  const double rounded = end == TEnd::Low    ? std::ceil(scaled)
                         : end == TEnd::High ? std::floor(scaled)
                                             : std::round(scaled);
  return DecimalText(rounded / scale, decimals, separator);
}

// This is written before the draw count is checked, so an empty history still gets its heading and
// model lines.
void AddHeading(const TBiasParams& params, const TBias& bias, TReportPane& pane) {
  const QString n = QString::number(bias.MaxBall), k = QString::number(bias.BallsInDraw);
  pane.AddLine(TText::tr("Bias of each ball"));
  pane.AddLine(HistoryLine(bias.Draws, bias.First, bias.Last, params.NextTira, bias.BallsInDraw,
                           bias.MaxBall));
  // Each arg replaces every occurrence of the lowest remaining placeholder. %1 (twice) becomes N −
  // 1 and %2 becomes K − 1. The two-argument arg then fills %3 with K and %4 with N, giving 6/49
  // for 6 of 49.
  pane.AddLine(TText::tr("Model: a draw takes its balls one by one, each in proportion to its "
                         "weight; a ball of weight ω against %1 of weight 1 is drawn with chance "
                         "1 − ∏ (%1 − j)/(%1 − j + ω), j = 0 … %2, which is %3/%4 at ω = 1.")
                   .arg(bias.MaxBall - 1)
                   .arg(bias.BallsInDraw - 1)
                   .arg(k, n));
  pane.AddLine(TText::tr("Each ball's count of draws gives the posterior of its ω (binomial "
                         "likelihood, prior flat on log ω from %1 to %2 in %3 cells); a fair "
                         "game has ω = 1 for every ball.")
                   .arg(DecimalText(kWeightLow, 2, params.DecimalSeparator))
                   .arg(kWeightHigh)
                   .arg(kWeightCells));
  pane.AddLine(QString());
}

// Each field is right-aligned in its column's width, so rows line up under the header written by
// ShowBiasReport.
QString BallLine(const TBallBias& b, QChar sep) {
  const TWeightPosterior& w = b.Weight;
  return PadLeft(kBallWidth, QString::number(b.Ball)) +
         PadLeft(kDrawnWidth, QString::number(b.Drawn)) +
         PadLeft(kMedianWidth, WeightText(w.Median, sep)) +
         PadLeft(kIntervalWidth, WeightText(w.Low, sep, TEnd::Low) + u" – "_s +
                                     WeightText(w.High, sep, TEnd::High)) +
         PadLeft(kChanceWidth, DecimalText(w.Favoured, 4, sep));
}

// One plain sentence: every interval holds 1, or which do not, and how many chance gives.
QString ClosingLine(const TBias& bias, QChar sep) {
  const std::vector<const TBallBias*> apart = bias.NotHoldingOne();
  if (apart.empty())
    return TText::tr("Every ball's interval holds 1: no ball is shown to be favoured.");
  QStringList named;
  for (const TBallBias* b : apart)
    named.append(
        (b->Weight.Low > 1 ? TText::tr("%1 (above 1)") : TText::tr("%1 (below 1)")).arg(b->Ball));
  // The chance count is 5 % of the ball count, so 80 balls give 4.0.
  return TText::tr(
             "Balls whose interval does not hold 1: %1. Of %2 balls of a fair game, about "
             "%3 miss 1 by chance alone.")
      .arg(named.join(u", "_s))
      .arg(bias.MaxBall)
      .arg(DecimalText(0.05 * bias.MaxBall, 1, sep));
}

}  // namespace

// The pointers point into Balls, so they stay valid only while that vector is not changed or
// moved. They keep its order.
std::vector<const TBallBias*> TBias::NotHoldingOne() const {
  std::vector<const TBallBias*> apart;
  for (const TBallBias& b : Balls)
    if (!b.Weight.Holds(1)) apart.push_back(&b);
  return apart;
}

TBias BiasOf(const TLottery& lottery, const TBiasParams& params) {
  // A history outside its bounds is clamped: 0 becomes 1 and 150000 becomes 99999.
  const int64_t h = std::clamp(params.History, kBiasHistoryMin, kBiasHistoryMax);
  TBias bias{.BallsInDraw = lottery.BallsInDraw, .MaxBall = lottery.MaxBall};
  // The window ends before T and before the newest draw. With NextTira 500, NewTira 600, FirstTira
  // 1 and H 1000, it runs from draw 1 to 499.
  bias.Last = std::min<int64_t>(params.NextTira, lottery.NewTira) - 1;
  bias.First = std::max<int64_t>(int64_t{params.NextTira} - h, lottery.FirstTira);
  // The counts are indexed directly by ball number, so slot 0 stays unused.
  std::vector<int> counts(static_cast<size_t>(lottery.MaxBall) + 1, 0);
  for (int64_t d = bias.First; d <= bias.Last; ++d) {
    const std::span<const int32_t> balls = lottery.DrawBallsView(d);
    // Rows that fail the draw check are skipped before their balls are used as indices, and they
    // are not counted in Draws.
    if (!IsDraw(balls, lottery.BallsInDraw, lottery.MaxBall)) continue;
    ++bias.Draws;
    for (const int32_t b : balls) ++counts[static_cast<size_t>(b)];
  }
  // With no valid draws, Balls stays empty, so the report shows only its heading and the chart and
  // JSON get no balls.
  if (bias.Draws == 0) return bias;
  const TWeightGrid grid(lottery.BallsInDraw, lottery.MaxBall);
  for (int ball = 1; ball <= lottery.MaxBall; ++ball) {
    const int drawn = counts[static_cast<size_t>(ball)];
    bias.Balls.push_back({ball, drawn, grid.Posterior(drawn, bias.Draws)});
  }
  // Balls are pushed in ascending ball order, so the stable sort keeps equal chances ordered by
  // ball.
  std::stable_sort(
      bias.Balls.begin(), bias.Balls.end(),
      [](const TBallBias& a, const TBallBias& b) { return a.Weight.Favoured > b.Weight.Favoured; });
  return bias;
}

void ShowBiasReport(const TLottery& lottery, const TBiasParams& params, TReportPane& pane) {
  const TBias bias = BiasOf(lottery, params);
  const QChar sep = params.DecimalSeparator;
  pane.Clear();
  AddHeading(params, bias, pane);
  if (bias.Draws == 0) return;
  pane.AddLine(PadLeft(kBallWidth, TText::tr("Ball")) + PadLeft(kDrawnWidth, TText::tr("Drawn")) +
               PadLeft(kMedianWidth, TText::tr("Median")) +
               PadLeft(kIntervalWidth, TText::tr("95 % interval")) +
               PadLeft(kChanceWidth, TText::tr("P(ω > 1.1)")));
  for (const TBallBias& b : bias.Balls) {
    const int line = pane.AddLine(BallLine(b, sep));
    // A row whose interval misses 1 is shown bold red on white across its whole length.
    if (!b.Weight.Holds(1))
      pane.HighlightSpan(line, 0, static_cast<int>(pane.Line(line).size()), clRed, clWhite, fsBold);
  }
  pane.AddLine(QString());
  pane.AddLine(ClosingLine(bias, sep));
}

TChartModel BiasChart(const TLottery& lottery, const TBiasParams& params) {
  TBias bias = BiasOf(lottery, params);
  // The chart needs natural ball order, so this copy is re-sorted by ball number.
  std::sort(bias.Balls.begin(), bias.Balls.end(),
            [](const TBallBias& a, const TBallBias& b) { return a.Ball < b.Ball; });
  TChartModel chart;
  chart.Title = TText::tr("Each ball's weight: median and 95 % interval against 1");
  chart.Reference = 1;
  for (const TBallBias& b : bias.Balls) {
    chart.BarValues.push_back(b.Ball);
    // Bars stay at zero: the chart draws only the median as Expected and the interval as the band
    // around Reference 1.
    chart.Bars.push_back(0);
    chart.Expected.push_back(b.Weight.Median);
    chart.BandLow.push_back(b.Weight.Low);
    chart.BandHigh.push_back(b.Weight.High);
  }
  return chart;
}

QJsonObject BiasJson(const TBias& bias) {
  QJsonArray balls, apart;
  for (const TBallBias& b : bias.Balls)
    balls.append(QJsonObject{{u"ball"_s, b.Ball},
                             {u"drawn"_s, b.Drawn},
                             {u"median"_s, b.Weight.Median},
                             {u"low"_s, b.Weight.Low},
                             {u"high"_s, b.Weight.High},
                             {u"p_over_1_1"_s, b.Weight.Favoured}});
  for (const TBallBias* b : bias.NotHoldingOne()) apart.append(b->Ball);
  return {{u"draws"_s, bias.Draws}, {u"balls"_s, balls}, {u"not_holding_1"_s, apart}};
}
