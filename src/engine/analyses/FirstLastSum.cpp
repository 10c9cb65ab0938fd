/*
 * Computes three per-draw values, the smallest ball, the largest ball and the ball sum, and builds
 * the First/Last, Sum and Sum for Bets reports and charts from them. Each report fetches balls
 * through BallsOf, builds the history series with HistorySeries, prints it along with a frequency
 * table, and ends with a comparison against chance. That comparison comes from FirstLastChance,
 * SumChance or SumForBetsChance, and the charts reuse the same helpers. Sum for Bets reduces each
 * sum to 1 or 0 through SumForBetsHit, and its chance law is the sum's law mapped through the same
 * test.
 */
#include "engine/analyses/FirstLastSum.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <limits>

#include "engine/analyses/AgainstChance.h"
#include "engine/lottery/DrawChart.h"
#include "engine/lottery/Lottery.h"
#include "engine/stats/Frequency.h"

using namespace Qt::StringLiterals;

int FirstBall(std::span<const int32_t> balls) {
  return balls.empty() ? 0 : *std::min_element(balls.begin(), balls.end());
}

int LastBall(std::span<const int32_t> balls) {
  return balls.empty() ? 0 : *std::max_element(balls.begin(), balls.end());
}

// Sums in 64 bits and then clamps, so a sum past the int limits returns the nearest limit instead
// of wrapping.
int SumOfBalls(std::span<const int32_t> balls) {
  int64_t sum = 0;
  for (int32_t ball : balls) sum += ball;
  return static_cast<int>(
      std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int FirstBall(const TLottery& lottery, int draw) { return FirstBall(lottery.DrawBalls(draw)); }
int LastBall(const TLottery& lottery, int draw) { return LastBall(lottery.DrawBalls(draw)); }
int SumOfBalls(const TLottery& lottery, int draw) { return SumOfBalls(lottery.DrawBalls(draw)); }

// The level is inclusive on both sides. With level 82, a sum of 82 is a hit whether High is set or
// not. A sum of 90 is a hit only when High is set, and a sum of 70 only when it is not.
int SumForBetsHit(int sum, int level, bool high) {
  return (high ? sum >= level : sum <= level) ? 1 : 0;
}

namespace {

// Two translation contexts, one for the first/last report and one for both sum reports.
struct TFirstLastText {
  Q_DECLARE_TR_FUNCTIONS(FirstLastBall)
};
struct TSumText {
  Q_DECLARE_TR_FUNCTIONS(Sum)
};

// Built once, when the file's statics are initialised, and shared by every report.
const QString kHyphens79(79, u'-');
const QString kEquals79(79, u'=');

// A draw number computed from T may leave the int range; such a draw has no balls.
iArray BallsOf(const TLottery& lottery, int64_t draw) {
  if (draw < std::numeric_limits<int>::min() || draw > std::numeric_limits<int>::max()) return {};
  return lottery.DrawBalls(static_cast<int>(draw));
}

// S[i] = value of draw T − 1 − i, i = 0 … H − 1.
template <typename TValue>
iArray HistorySeries(const TLottery& lottery, int64_t T, int H, TValue value) {
  // A draw outside the table yields empty balls, which every value function here turns into 0.
  iArray series;
  series.reserve(static_cast<size_t>(H));
  for (int i = 0; i < H; ++i) series.push_back(value(BallsOf(lottery, T - 1 - i)));
  return series;
}

int ClampHistory(int history) {
  return std::clamp(history, kFirstLastSumHistoryMin, kFirstLastSumHistoryMax);
}

// "<-- <-- # T−1 - T−H. History", 29 spaces first; `text` holds the two draws as %1 and %2.
QString HistoryLine(const QString& text, int64_t T, int H) {
  return QString(29, u' ') + text.arg(T - 1).arg(T - H);
}

// The value of the analysed draw, or "???" when it is below 1 (the draw is not in the table).
QString ValueOrUnknown(int value) { return value >= 1 ? QString::number(value) : u"???"_s; }

// Follows the same rule as ValueOrUnknown, so the frequency table marks T's value in red only when
// T's draw is known.
iArray RedWhenKnown(int value) { return value >= 1 ? iArray{value} : iArray{}; }

// One section of the first/last report: lines 1 … 11 (or 12 … 23 after the blank pair).
void FirstLastSection(const TLottery& lottery, const TFirstLastBallParams& params, int64_t T, int H,
                      bool last, TReportPane& pane) {
  // The same section code serves both balls, and the flag picks min or max throughout.
  auto value = [last](const iArray& balls) { return last ? LastBall(balls) : FirstBall(balls); };
  const int valueOfT = value(BallsOf(lottery, T));
  pane.AddLine(kEquals79);
  pane.AddLine(QString());
  pane.AddLine((last ? TFirstLastText::tr("Last ball of draw #%1 : %2")
                     : TFirstLastText::tr("First ball of draw #%1 : %2"))
                   .arg(T)
                   .arg(ValueOrUnknown(valueOfT)));
  pane.AddLine(QString());
  pane.AddLine(kHyphens79);
  pane.AddLine(HistoryLine(TFirstLastText::tr("<-- <-- # %1 - %2. History"), T, H));
  const iArray series = HistorySeries(lottery, T, H, value);
  pane.AddLine(
      PadRight(27, last ? TFirstLastText::tr("Last Ball:") : TFirstLastText::tr("First Ball:")) +
      NumbersToText(3, series));
  pane.AddLine(QString());
  pane.AddLine(QString());

  // Sort and Series come from the panel, while the frequency-order listing is always printed.
  PrintFrequencyTable(pane, series,
                      {.TableTitle = last ? TFirstLastText::tr("Frequency of the last ball.")
                                          : TFirstLastText::tr("Frequency of the first ball."),
                       .ValueTitle = TFirstLastText::tr("Ball"),
                       .Sort = params.Sort,
                       .PrintSeries = params.Series,
                       .PrintFreqOrder = true,
                       .SelectRed = RedWhenKnown(valueOfT)},
                      params.DecimalSeparator);
}

// A chart's and a chance section's title.
QString FirstLastTitle(bool last) {
  return last ? TFirstLastText::tr("Last Ball", "title")
              : TFirstLastText::tr("First Ball", "title");
}

// The smallest and the largest of K of the N balls: their laws by counting the sets.
TChanceSection FirstLastChance(const TLottery& lottery, int64_t T, int H, bool last) {
  const int K = lottery.BallsInDraw, N = lottery.MaxBall;
  const iArray balls = chance::AllBalls(N);
  // Only this section carries a Name, because the first/last report compares two laws side by side
  // and the titles tell them apart.
  return {.Name = FirstLastTitle(last),
          .Null = FairDrawNull(K, N, ExactByCounting()),
          .Law = last ? chance::LargestLaw(balls, K) : chance::SmallestLaw(balls, K),
          .Values = DrawnHistory(lottery, T, H, [last](const iArray& drawn) {
            return last ? LastBall(drawn) : FirstBall(drawn);
          })};
}

// Converts the ball list to std::vector<int>, the type WeightedSumLaw takes, with each ball in a
// draw counted once.
chance::TLaw SumLaw(const TLottery& lottery) {
  const iArray balls = chance::AllBalls(lottery.MaxBall);
  return chance::WeightedSumLaw(std::vector<int>(balls.begin(), balls.end()), lottery.BallsInDraw);
}

TChanceSection SumChance(const TLottery& lottery, int64_t T, int H) {
  return {
      .Null = FairDrawNull(lottery.BallsInDraw, lottery.MaxBall, ExactByCounting()),
      .Law = SumLaw(lottery),
      .Values = DrawnHistory(lottery, T, H, [](const iArray& balls) { return SumOfBalls(balls); })};
}

// A hit is 1 with the chance that the sum's law gives the level's side.
TChanceSection SumForBetsChance(const TLottery& lottery, const TSumForBetsParams& params, int64_t T,
                                int H) {
  // The same hit test drives both the law and the observed values, so the two stay on the same
  // side of the level.
  auto hit = [&params](int sum) { return SumForBetsHit(sum, params.Level, params.High); };
  return {.Null = FairDrawNull(lottery.BallsInDraw, lottery.MaxBall, ExactByCounting()),
          .Law = chance::MapLaw(SumLaw(lottery), hit),
          .Values = DrawnHistory(lottery, T, H,
                                 [&hit](const iArray& balls) { return hit(SumOfBalls(balls)); })};
}

}  // namespace

void ShowFirstLastBallReport(const TLottery& lottery, const TFirstLastBallParams& params,
                             TReportPane& pane) {
  const int64_t T = params.NextTira;
  const int H = ClampHistory(params.History);
  pane.Clear();
  // The first ball's section comes before the last ball's, and the chance sections are passed in
  // that same order.
  pane.AddLine(QString());
  FirstLastSection(lottery, params, T, H, false, pane);
  pane.AddLine(QString());
  pane.AddLine(QString());
  FirstLastSection(lottery, params, T, H, true, pane);
  WriteAgainstChance(pane,
                     {FirstLastChance(lottery, T, H, false), FirstLastChance(lottery, T, H, true)},
                     params.DecimalSeparator);
}

void ShowSumReport(const TLottery& lottery, const TSumParams& params, TReportPane& pane) {
  const int64_t T = params.NextTira;
  const int H = ClampHistory(params.History);
  auto sum = [](const iArray& balls) { return SumOfBalls(balls); };
  pane.Clear();
  // Lists kSumListedDraws draws before T, oldest first, ending with T − 1.
  pane.AddLine(TSumText::tr("Sum of balls of draws # %1-%2").arg(T - kSumListedDraws).arg(T - 1));
  pane.AddLine(QString());
  pane.AddLine(TSumText::tr("Draw         Balls  ", "column heads, 20 characters") +
               QString(5 * std::max(lottery.BallsInDraw, 0), u' ') +
               TSumText::tr("    Sum", "column head, 7 characters"));
  for (int64_t d = T - kSumListedDraws; d < T; ++d) {
    iArray balls = BallsOf(lottery, d);
    // Balls with fewer than two values leave the first cell narrower. A missing draw prints only
    // its number and a sum of 0.
    ArraySort(balls, 1);
    pane.AddLine(IntPadLeft(6, d) + u"    "_s + NumbersToText(5, balls) + QString(12, u' ') +
                 IntPadLeft(4, SumOfBalls(balls)));
  }
  pane.AddLine(QString());
  const int sumOfT = SumOfBalls(BallsOf(lottery, T));
  pane.AddLine(
      TSumText::tr("Sum of balls in the next draw # %1: %2").arg(T).arg(ValueOrUnknown(sumOfT)));
  pane.AddLine(QString());
  pane.AddLine(kHyphens79);
  pane.AddLine(HistoryLine(TSumText::tr("<-- <-- # %1 - %2. History"), T, H));
  const iArray series = HistorySeries(lottery, T, H, sum);
  // Width 0 is passed here, unlike the width 3 used for first and last balls, since sums can
  // exceed three digits.
  pane.AddLine(PadRight(27, TSumText::tr("Sum:")) + NumbersToText(0, series));
  for (int i = 0; i < 4; ++i) pane.AddLine(QString());

  PrintFrequencyTable(pane, series,
                      {.TableTitle = TSumText::tr("Frequency of \"Sum of balls of a draw\"."),
                       .ValueTitle = TSumText::tr("Sum"),
                       .Sort = params.Sort,
                       .PrintSeries = true,
                       .PrintFreqOrder = true,
                       .SelectRed = RedWhenKnown(sumOfT)},
                      params.DecimalSeparator);
  WriteAgainstChance(pane, {SumChance(lottery, T, H)}, params.DecimalSeparator);
}

void ShowSumForBetsReport(const TLottery& lottery, const TSumForBetsParams& params,
                          TReportPane& pane) {
  const int64_t T = params.NextTira;
  const int H = ClampHistory(params.History);
  // Hits are derived one for one from the sums, so index i in both arrays is draw T − 1 − i.
  const iArray sums =
      HistorySeries(lottery, T, H, [](const iArray& balls) { return SumOfBalls(balls); });
  iArray hits;
  hits.reserve(sums.size());
  for (int32_t s : sums) hits.push_back(SumForBetsHit(s, params.Level, params.High));
  // The closing parenthesis ends the "(" that opens each of the two history headings below.
  const QString range = QString::number(T - 1) + u" - "_s + QString::number(T - H) + u')';

  pane.Clear();
  // The heading runs from T − H up to T − 1, oldest first, while the history lines run from newest
  // to oldest.
  pane.AddLine(u"The \"Sum For Bets\" analisys and statistic for the draws # "_s +
               QString::number(T - H) + u'-' + QString::number(T - 1));
  pane.AddLine(QString());
  pane.AddLine(QString());
  pane.AddLine(QString(75, u'-'));
  pane.AddLine(u"The History of the \"Sum\" <-- <-- ("_s + range);
  pane.AddLine(u"Sum:            "_s + NumbersToText(0, sums));
  pane.AddLine(QString());
  pane.AddLine(u"The Win/Lost History <-- <-- ("_s + range);
  pane.AddLine(u"Win/Lost Seria: "_s + NumbersToText(0, hits));
  pane.AddLine(QString());
  // A fixed '.' is used because TSumForBetsParams has no decimal separator field.
  WriteAgainstChance(pane, {SumForBetsChance(lottery, params, T, H)}, QLatin1Char('.'));
}

TCharts FirstLastBallCharts(const TLottery& lottery, const TFirstLastBallParams& params) {
  const int H = ClampHistory(params.History);
  // Index 0 holds the first ball and index 1 the last, and the expected bars below follow that
  // order.
  TCharts charts = {DrawValueChart(lottery, FirstLastTitle(false), params.NextTira, H,
                                   [](const iArray& balls) { return FirstBall(balls); }),
                    DrawValueChart(lottery, FirstLastTitle(true), params.NextTira, H,
                                   [](const iArray& balls) { return LastBall(balls); })};
  AddExpectedBars(charts[0], FirstLastChance(lottery, params.NextTira, H, false));
  AddExpectedBars(charts[1], FirstLastChance(lottery, params.NextTira, H, true));
  return charts;
}

TChartModel SumChart(const TLottery& lottery, const TSumParams& params) {
  // Clamped as in the reports, so each chart shows the same H draws its report lists.
  const int H = ClampHistory(params.History);
  TChartModel chart = DrawValueChart(lottery, TSumText::tr("Sum", "chart title"), params.NextTira,
                                     H, [](const iArray& balls) { return SumOfBalls(balls); });
  AddExpectedBars(chart, SumChance(lottery, params.NextTira, H));
  return chart;
}

TChartModel SumForBetsChart(const TLottery& lottery, const TSumForBetsParams& params) {
  const int H = ClampHistory(params.History);
  // The lambda keeps only a reference to params.
  TChartModel chart = DrawValueChart(
      lottery, u"Sum for Bets"_s, params.NextTira, H, [&params](const iArray& balls) {
        return SumForBetsHit(SumOfBalls(balls), params.Level, params.High);
      });
  AddExpectedBars(chart, SumForBetsChance(lottery, params, params.NextTira, H));
  return chart;
}
