/*
 * Builds the Intervals report and its charts. Each of the twelve texts is parsed into a set of
 * balls within 1 .. MaxBall, and an empty set is skipped everywhere. For every other set, the
 * report prints its balls with those of draw T in red, the Win.Total of T, and the Win history of
 * the H draws before T. PrintWinTables then adds the frequency table and, on request, the Markov
 * table. A chance section is collected per interval and written once after the loop. The charts
 * reuse the same Win history and chance section, and the texts are loaded and saved per numbered
 * set of the settings store.
 */
#include "engine/analyses/Intervals.h"

#include <QCoreApplication>
#include <algorithm>

#include "engine/analyses/AgainstChance.h"
#include "engine/base/NumberList.h"
#include "engine/base/Settings.h"
#include "engine/stats/Frequency.h"
#include "engine/stats/MarkovChains.h"

using namespace Qt::StringLiterals;

namespace {

// Gives the file's strings their translation context for tr.
struct TText {
  Q_DECLARE_TR_FUNCTIONS(Intervals)
};

const QString kSeparator(110, u'-');

QString IntervalName(int k) { return TText::tr("Interval %1").arg(IntPadLeft(2, k)); }

// The balls of a draw in an interval of m of the N balls: hypergeometric.
TChanceSection IntervalChance(const TLottery& lottery, const TIntervalsParams& params, int k,
                              const iArray& interval) {
  // K balls of N per draw and an interval of m balls give the hypergeometric count law. H is
  // clamped exactly as the report clamps it, so the chance values cover the same draws as the
  // printed history.
  const int K = lottery.BallsInDraw, N = lottery.MaxBall;
  return {
      .Name = IntervalName(k),
      .Null = FairDrawNull(K, N, ExactByHypergeometric()),
      .Law = chance::CountLaw(static_cast<int>(interval.size()), K, N),
      .Values = DrawnHistory(lottery, params.NextTira,
                             std::clamp(params.History, kIntervalsHistoryMin, kIntervalsHistoryMax),
                             [&](const iArray& balls) { return CountCommon(balls, interval); }),
      .Markov = params.Markov};
}

}  // namespace

iArray IntervalBalls(const QString& text, int maxBall) {
  // Ranges stop at MaxBall before they are listed; numbers beyond it are dropped.
  iArray balls = ParseNumberList(text, nullptr, std::max(maxBall, 0));
  // The parser's ceiling is raised to 0 for a negative maxBall. Anything outside 1 .. maxBall is
  // then dropped, so such a lottery always yields an empty set, which callers treat as no
  // interval.
  std::erase_if(balls, [maxBall](int32_t ball) { return ball < 1 || ball > maxBall; });
  return balls;
}

QString CanonicalInterval(const QString& text, int maxBall) {
  return FormatNumberList(IntervalBalls(text, maxBall));
}

iArray IntervalWinHistory(const TLottery& lottery, const iArray& interval, int64_t d, int history) {
  iArray wins;
  if (history <= 0) return wins;
  // The membership table covers balls 0 .. 255. A ball outside it is never marked and never
  // counted, so At stays in range; with interval {1, 2, 3} and draw {2, 5, 9}, Win is 1.
  std::vector<bool> in(256, false);
  for (const int32_t ball : interval)
    if (ball >= 0 && ball < 256) At(in, ball) = true;
  // Exactly history entries are pushed, the first for draw d and the last for d - history + 1.
  wins.reserve(static_cast<size_t>(history));
  for (int k = 0; k < history; ++k) {
    int win = 0;
    for (const int32_t ball : lottery.DrawBallsView(d - k))
      win += ball >= 0 && ball < 256 && At(in, ball);
    wins.push_back(win);
  }
  return wins;
}

void PrintWinTables(TReportPane& pane, const iArray& wins, const QString& title,
                    std::optional<int> winT, bool markov, QChar decimalSeparator) {
  PrintFrequencyTable(pane, wins,
                      {.TableTitle = title,
                       .ValueTitle = u"Win"_s,
                       .SortSteps = false,
                       .PrintSeries = true,
                       .SelectRed = winT ? iArray{*winT} : iArray{}},
                      decimalSeparator);
  // Without markov only the frequency table is printed, with no trailing empty lines.
  if (!markov) return;
  pane.AddLine(QString());
  PrintMarkovTable(pane, wins,
                   {.TableTitle = TText::tr("Markov Table."),
                    .NameMaster = u"Previous"_s,
                    .NameSlave = u"Next"_s,
                    .ShowNext = {.Show = true},
                    .ShowWin = {.Show = winT.has_value(), .Value = winT.value_or(0)}});
  pane.AddLine(QString());
}

void ShowIntervalsReport(const TLottery& lottery, const TIntervalsParams& params,
                         TReportPane& pane) {
  const int64_t T = params.NextTira;
  const int H = std::clamp(params.History, kIntervalsHistoryMin, kIntervalsHistoryMax);
  const iArray drawT = lottery.DrawBalls(params.NextTira);
  // When draw T is not in the table, drawT is empty: nothing is highlighted, Win.Total prints 0,
  // and no Win is marked in the tables.
  const bool known = !drawT.empty();
  // With MaxBall 90 each ball takes three places; from 100 on it takes four, so 100 and 101 stay
  // apart.
  const int width = lottery.MaxBall >= 100 ? 4 : 3;  // three-digit balls would run together
  pane.Clear();
  pane.AddLine(TText::tr("Intervals of balls. Draw # %1").arg(T));
  pane.AddLine(QString());
  pane.AddLine(kSeparator);
  pane.AddLine(QString());
  std::vector<TChanceSection> chance;
  for (int k = 1; k <= kIntervalCount; ++k) {
    const iArray interval = IntervalBalls(At(params.Texts, k - 1), lottery.MaxBall);
    if (interval.empty()) continue;
    chance.push_back(IntervalChance(lottery, params, k, interval));
    const QString head = PadRight(30, TText::tr("\"Interval %1\":").arg(IntPadLeft(2, k)));
    QString balls;
    for (const int32_t ball : interval) balls += IntPadLeft(width, ball);
    const int line = pane.AddLine(head + balls);
    // The offset is the padded head's length, so the highlighted spans fall on the ball columns.
    HighlightNumbers(drawT, line, static_cast<int>(head.size()), balls, clRed, pane);
    const int winT = CountCommon(drawT, interval);
    pane.AddLine(u"Win.Total:  "_s + QString::number(winT) + u'.' +
                 QString::number(interval.size()));
    pane.AddLine(QString());
    pane.AddLine(QString(29, u' ') +
                 TText::tr("<-- <-- # %1 - %2. Win History").arg(T - 1).arg(T - H));
    // The history starts at T - 1, so T never counts in its own history, and its H entries match
    // the heading's range T - 1 .. T - H.
    const iArray wins = IntervalWinHistory(lottery, interval, T - 1, H);
    QString history = PadRight(27, IntervalName(k) + u':');
    for (const int32_t win : wins) history += IntPadLeft(3, win);
    pane.AddLine(history);
    pane.AddLine(QString());
    pane.AddLine(QString());
    PrintWinTables(pane, wins, TText::tr("Frequency of Win in the interval."),
                   known ? std::optional(winT) : std::nullopt, params.Markov,
                   params.DecimalSeparator);
    pane.AddLine(QString());
    pane.AddLine(kSeparator);
    pane.AddLine(QString());
  }
  // Written only when at least one interval held balls.
  if (!chance.empty()) WriteAgainstChance(pane, chance, params.DecimalSeparator);
}

TCharts IntervalsCharts(const TLottery& lottery, const TIntervalsParams& params) {
  const int H = std::clamp(params.History, kIntervalsHistoryMin, kIntervalsHistoryMax);
  const iArray drawT = lottery.DrawBalls(params.NextTira);
  TCharts charts;
  for (int k = 1; k <= kIntervalCount; ++k) {
    const iArray interval = IntervalBalls(At(params.Texts, k - 1), lottery.MaxBall);
    if (interval.empty()) continue;
    charts.push_back(SeriesChart(
        IntervalName(k), params.NextTira,
        IntervalWinHistory(lottery, interval, int64_t{params.NextTira} - 1, H),
        drawT.empty() ? std::nullopt : std::optional<int64_t>(CountCommon(drawT, interval))));
    // The expected bars come from the same chance section that the report's chance table uses.
    AddExpectedBars(charts.back(), IntervalChance(lottery, params, k, interval));
  }
  return charts;
}

TIntervalTexts LoadIntervalSet(const TSettings& settings, int set) {
  TIntervalTexts texts;
  for (int k = 1; k <= kIntervalCount; ++k)
    At(texts, k - 1) = settings.ReadSettingAt(IntervalSetKeyPath(set), IntervalValueName(k));
  return texts;
}

void SaveIntervalSet(TSettings& settings, int set, const TIntervalTexts& texts) {
  for (int k = 1; k <= kIntervalCount; ++k)
    settings.WriteSettingAt(IntervalSetKeyPath(set), IntervalValueName(k), At(texts, k - 1));
}
