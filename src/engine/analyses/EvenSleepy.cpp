/*
 * Computes two per-draw values, the count of even balls and the count of neighbouring-number
 * pairs, and builds one shared report and chart for each. The public value functions work on a
 * ball span without allocating, with lottery-draw forms that fetch and, for pairs, sort the balls
 * first. ShowTwinReport and TwinChart take a flag that picks the value, while TTwinTexts supplies
 * the only wording that differs. The report runs in a fixed order: recent draws, the value of T,
 * the history series, frequency and Markov tables, then the comparison against chance from
 * TwinChance.
 */
#include "engine/analyses/EvenSleepy.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <limits>

#include "engine/analyses/AgainstChance.h"
#include "engine/lottery/DrawChart.h"
#include "engine/lottery/Lottery.h"
#include "engine/stats/Frequency.h"
#include "engine/stats/MarkovChains.h"

using namespace Qt::StringLiterals;

int EvenCount(std::span<const int32_t> balls) {
  int count = 0;
  for (int32_t ball : balls)
    if (ball % 2 == 0) ++count;
  return count;
}

// Counts each ascending neighbour pair once, so a run 3 4 5 gives 2. The subtraction is done in 64
// bits so extreme ball values cannot overflow. Equal balls differ by 0 and never count. Example
// with maxBall 36 and balls 1 2 17 36: the pair (1,2) gives 1, and the wrap from 36 to 1 adds 1,
// for a total of 2.
int SleepyCount(std::span<const int32_t> sortedBalls, int maxBall) {
  if (sortedBalls.empty()) return 0;
  int count = 0;
  for (size_t i = 1; i < sortedBalls.size(); ++i)
    if (int64_t(sortedBalls[i]) - sortedBalls[i - 1] == 1) ++count;
  if (sortedBalls.front() == 1 && sortedBalls.back() == maxBall) ++count;
  return count;
}

// Sorts a copy because the input order is free. A ball in two pairs is pushed twice, and the final
// sort keeps the wrap's 1 and maxBall in ascending order with the rest.
iArray SleepyBalls(std::span<const int32_t> balls, int maxBall) {
  iArray sorted(balls.begin(), balls.end());
  std::sort(sorted.begin(), sorted.end());
  iArray result;
  for (size_t i = 1; i < sorted.size(); ++i)
    if (int64_t(sorted[i]) - sorted[i - 1] == 1) {
      result.push_back(sorted[i - 1]);
      result.push_back(sorted[i]);
    }
  if (!sorted.empty() && sorted.front() == 1 && sorted.back() == maxBall) {
    result.push_back(1);
    result.push_back(maxBall);
  }
  std::sort(result.begin(), result.end());
  return result;
}

int EvenCount(const TLottery& lottery, int draw) { return EvenCount(lottery.DrawBalls(draw)); }

// Sorting is needed because the span form expects ascending balls, while the table may hold them
// in draw order.
int SleepyCount(const TLottery& lottery, int draw) {
  iArray balls = lottery.DrawBalls(draw);
  std::sort(balls.begin(), balls.end());
  return SleepyCount(balls, lottery.MaxBall);
}

namespace {

// Gives tr() the translation context EvenConsecutive, which both reports share.
struct TText {
  Q_DECLARE_TR_FUNCTIONS(EvenConsecutive)
};

// The two twin reports differ only in these texts and in the balls' order and marks.
struct TTwinTexts {
  QString Title;         // line 1: %1-%2 the draws listed
  QString ValueHeading;  // end of the table heading, 8 characters
  QString NextValue;     // %1 the draw, %2 its value
  // Empty for the consecutive report.
  QString HistoryEnd;    // end of the history line
  QString SeriesTitle;   // start of the series line, padded to 27
  QString TableTitle;    // frequency table
  QString ValueTitle;
};

// In the language of the moment, never kept: the report may run again in another.
TTwinTexts EvenTexts() {
  return {
      TText::tr("Statistics of \"Even\" balls. Draws # %1-%2"),
      TText::tr("    Even", "column head, 8 characters"),
      TText::tr("Number of \"Even\" balls in the next draw #%1: %2"),
      u" <-- <--"_s,
      TText::tr("Even:"),
      TText::tr("Frequency of even balls."),
      TText::tr("Even", "frequency column head"),
  };
}

TTwinTexts ConsecutiveTexts() {
  return {
      TText::tr("Statistics of \"Consecutive\" pairs. Draws # %1-%2"),
      TText::tr("   Pairs", "column head, 8 characters"),
      TText::tr("Number of \"Consecutive\" pairs in the next draw #%1: %2"),
      QString(),
      TText::tr("Consecutive:"),
      TText::tr("Frequency of consecutive pairs."),
      TText::tr("Pairs", "frequency column head"),
  };
}

// A draw number computed from T may leave the int range; such a draw has no balls.
iArray BallsOf(const TLottery& lottery, int64_t draw) {
  // T − 20 or T − 1 − i can fall below the int minimum when T is near it.
  if (draw < std::numeric_limits<int>::min() || draw > std::numeric_limits<int>::max()) return {};
  return lottery.DrawBalls(static_cast<int>(draw));
}

// The value of a draw with these balls (any order).
int TwinValue(iArray balls, bool even, int maxBall) {
  if (even) return EvenCount(balls);
  std::sort(balls.begin(), balls.end());
  return SleepyCount(balls, maxBall);
}

// The even balls are N / 2 of the N: hypergeometric; the neighbours' law is counted.
TChanceSection TwinChance(const TLottery& lottery, int64_t T, int H, bool even) {
  // For even counts the law uses N / 2 even numbers; with N = 45 that gives 22, which matches the
  // even numbers 2 to 44.
  const int K = lottery.BallsInDraw, N = lottery.MaxBall;
  return {.Null = FairDrawNull(K, N, even ? ExactByHypergeometric() : ExactByCounting()),
          .Law = even ? chance::CountLaw(N / 2, K, N)
                      : chance::NeighbourPairsLaw(chance::AllBalls(N), K, N),
          .Values = DrawnHistory(
              lottery, T, H, [&](iArray balls) { return TwinValue(std::move(balls), even, N); }),
          .Markov = true};
}

void ShowTwinReport(const TLottery& lottery, int nextTira, int history, QChar decimalSeparator,
                    bool even, const TTwinTexts& texts, TReportPane& pane) {
  const int64_t T = nextTira;
  // Out-of-range H is taken as the nearest bound, for example 0 becomes 1 and 20000 becomes 9999.
  const int H = std::clamp(history, kEvenSleepyHistoryMin, kEvenSleepyHistoryMax);
  auto value = [&](iArray balls) { return TwinValue(std::move(balls), even, lottery.MaxBall); };

  pane.Clear();
  pane.AddLine(texts.Title.arg(T - kEvenSleepyListedDraws).arg(T - 1));
  pane.AddLine(QString());
  // The padding gives five characters per ball, matching the IntPadLeft(5) cells below, and
  // std::max keeps the width from going negative.
  pane.AddLine(TText::tr("Draw         Balls  ", "column heads, 20 characters") +
               QString(5 * std::max(lottery.BallsInDraw, 0), u' ') + texts.ValueHeading);

  for (int64_t d = T - kEvenSleepyListedDraws; d < T; ++d) {
    iArray balls = BallsOf(lottery, d);
    // The two reports use different sort modes here, so the balls appear in a different order in
    // each.
    ArraySort(balls, even ? 0 : 1);
    const QString prefix = IntPadLeft(6, d) + u"    "_s;
    QString ballsText;
    for (int32_t ball : balls) ballsText += IntPadLeft(5, ball);
    const int line =
        pane.AddLine(prefix + ballsText + QString(12, u' ') + IntPadLeft(4, value(balls)));
    iArray marked;
    if (even) {
      for (int32_t ball : balls)
        if (ball % 2 == 0) marked.push_back(ball);
    } else {
      marked = SleepyBalls(balls, lottery.MaxBall);
      ArrayUnique(marked);  // a ball in two pairs is marked once
    }
    // The prefix length offsets the marks to where ballsText starts within the line.
    HighlightNumbers(marked, line, static_cast<int>(prefix.size()), ballsText, clBlue, pane);
  }

  pane.AddLine(QString());
  const iArray ballsOfT = BallsOf(lottery, T);
  const bool known = !ballsOfT.empty();
  const int valueOfT = value(ballsOfT);
  QString valueText = u"???"_s;
  // The even count is padded to three characters, while the pair count is printed bare.
  if (known) valueText = even ? IntPadLeft(3, valueOfT) : QString::number(valueOfT);
  pane.AddLine(texts.NextValue.arg(T).arg(valueText));
  pane.AddLine(QString());
  pane.AddLine(QString());
  pane.AddLine(QString(79, u'-'));
  pane.AddLine(QString(29, u' ') + TText::tr("<-- <-- # %1 - %2. History").arg(T - 1).arg(T - H) +
               texts.HistoryEnd);

  iArray series;
  series.reserve(static_cast<size_t>(H));
  // Element i is the value of draw T − 1 − i, newest first. A draw outside the table has no balls
  // and contributes 0.
  for (int i = 0; i < H; ++i) series.push_back(value(BallsOf(lottery, T - 1 - i)));
  QString seriesLine = PadRight(27, texts.SeriesTitle);
  seriesLine += NumbersToText(3, series);
  pane.AddLine(seriesLine);
  pane.AddLine(QString());
  pane.AddLine(QString());

  PrintFrequencyTable(pane, series,
                      {.TableTitle = texts.TableTitle,
                       .ValueTitle = texts.ValueTitle,
                       .DelZero = false,
                       .PrintSeries = true,
                       .SelectRed = known ? iArray{valueOfT} : iArray{}},
                      decimalSeparator);

  pane.AddLine(QString());
  pane.AddLine(QString(79, u'-'));

  PrintMarkovTable(pane, series,
                   {.TableTitle = TText::tr("Markov Table."),
                    .NameMaster = u"Previous"_s,
                    .NameSlave = u"Next"_s,
                    .ShowNext = {.Show = true},
                    .ShowWin = {.Show = known, .Value = known ? valueOfT : 0}});

  pane.AddLine(QString());
  pane.AddLine(QString(45, u'-'));
  WriteAgainstChance(pane, {TwinChance(lottery, T, H, even)}, decimalSeparator);
}

}  // namespace

void ShowEvenReport(const TLottery& lottery, const TEvenParams& params, TReportPane& pane) {
  ShowTwinReport(lottery, params.NextTira, params.History, params.DecimalSeparator, true,
                 EvenTexts(), pane);
}

void ShowConsecutiveReport(const TLottery& lottery, const TConsecutiveParams& params,
                           TReportPane& pane) {
  ShowTwinReport(lottery, params.NextTira, params.History, params.DecimalSeparator, false,
                 ConsecutiveTexts(), pane);
}

namespace {

TChartModel TwinChart(const TLottery& lottery, const QString& title, int nextTira, int history,
                      bool even) {
  // Clamped the same way as the report, so the chart and the report cover the same H draws.
  const int H = std::clamp(history, kEvenSleepyHistoryMin, kEvenSleepyHistoryMax);
  TChartModel chart = DrawValueChart(lottery, title, nextTira, H, [&](iArray balls) {
    return TwinValue(std::move(balls), even, lottery.MaxBall);
  });
  AddExpectedBars(chart, TwinChance(lottery, nextTira, H, even));
  return chart;
}

}  // namespace

TChartModel EvenChart(const TLottery& lottery, const TEvenParams& params) {
  return TwinChart(lottery, TText::tr("Even", "chart title"), params.NextTira, params.History,
                   true);
}

TChartModel ConsecutiveChart(const TLottery& lottery, const TConsecutiveParams& params) {
  return TwinChart(lottery, TText::tr("Consecutive", "chart title"), params.NextTira,
                   params.History, false);
}
