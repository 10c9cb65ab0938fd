/*
 * Computes, for each draw of a stretch of history, Win (how many of its balls occur in its source
 * group of earlier draws) and Total (the size of that group's ball set). The Repeats report and
 * chart are built from that series. RepeatsHistory slides one running ball count over the groups.
 * When ball values are negative or too large for a dense array, it falls back to RepeatsOf draw by
 * draw. The report and the chart both clamp the parameters first, take one series of H + 1 values
 * whose element 0 is draw T, and compare the other H values with a hypergeometric law mixed over
 * their Totals.
 */
#include "engine/analyses/Repeats.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>
#include <span>
#include <vector>

#include "engine/analyses/AgainstChance.h"
#include "engine/stats/Frequency.h"
#include "engine/stats/HotWarmCold.h"
#include "engine/stats/MarkovChains.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Repeats)
};

const QString kDashes(79, u'-');

// A draw number moved by an offset, kept inside the int range (far outside the table either way).
int Shifted(int draw, int64_t offset) {
  // The sum is formed in 64 bits and clamped, so shifting a draw near the int limits cannot
  // overflow; for example, INT_MIN + 2 shifted by −5 stays at INT_MIN.
  return static_cast<int>(std::clamp<int64_t>(
      int64_t(draw) + offset, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Ball values beyond this are not counted in a plain array (only a table filled by hand holds
// them); the values are then found draw by draw.
constexpr int64_t kDenseBallLimit = 1 << 16;

// Pads Win to two characters, adds a dot and Total, then pads right to five; Win 3 with Total 12
// becomes " 3.12".
QString Cell(const TRepeatsValue& value) {
  return PadRight(5, IntPadLeft(2, value.Win) + u'.' + QString::number(value.Total));
}

// The parameters within their bounds, T within the table.
TRepeatsParams Clamped(const TLottery& lottery, TRepeatsParams params) {
  // T is held between the first and newest draw numbers, but it can still lack balls, which the
  // callers check as known.
  params.NextTira = std::clamp(params.NextTira, lottery.FirstTira, lottery.NewTira);
  params.History = std::clamp(params.History, kRepeatsHistoryMin, kRepeatsHistoryMax);
  params.Count = std::clamp(params.Count, kRepeatsCountMin, kRepeatsCountMax);
  params.Otstup = std::clamp(params.Otstup, kRepeatsOtstupMin, kRepeatsOtstupMax);
  return params;
}

// Element 0 is draw T, element i draw T − i.
TRepeatsSeries SeriesFromT(const TLottery& lottery, const TRepeatsParams& clamped) {
  // History + 1 values are asked for so that element 0 is T itself and elements 1…H are its
  // history; History 100 covers draws T … T − 100.
  return RepeatsHistory(lottery, clamped.NextTira, clamped.History + 1, clamped.Count,
                        clamped.Otstup);
}

// Win of a draw is hypergeometric given the Total of its group (the group's balls are other
// draws', so a fair draw does not depend on them); the law compared is the mean over the draws.
TChanceSection RepeatsChance(const TLottery& lottery, const TRepeatsParams& clamped,
                             const TRepeatsSeries& all) {
  const int K = lottery.BallsInDraw, N = lottery.MaxBall;
  TChanceSection section;
  chance::TMixture<int> byTotal;
  // The loop starts at 1 so that T's own Win is never part of the values compared with chance.
  for (size_t i = 1; i < all.Wins.size(); ++i) {
    // Draws with no balls are left out, so that neither their Win nor their Total enters the law.
    if (lottery.DrawBallsView(int64_t{clamped.NextTira} - static_cast<int64_t>(i)).empty())
      continue;
    const int total = all.Totals[i];
    // Each kept draw adds the law of Win given its own Total: K balls drawn from N, of which Total
    // belong to the group.
    byTotal.Add(total, [&] { return chance::CountLaw(total, K, N); });
    section.Values.push_back(all.Wins[i]);
  }
  section.Law = byTotal.Law();
  // When every kept draw had the same Total, the mixture is a single hypergeometric law, so the
  // plain fair-draw null is named.
  section.Null = byTotal.Distinct() <= 1 ? FairDrawNull(K, N, ExactByHypergeometric())
                                         : FairDrawMixtureNull(K, N, ExactByHypergeometric());
  // For C ≥ 2 the report's Markov table is Win by Total rather than Win after Win, so the chain
  // comparison is replaced by a note.
  section.Markov = clamped.Count == 1;
  if (!section.Markov) section.MarkovNote = TotalWinMarkovNote();
  return section;
}

}  // namespace

TRepeatsValue RepeatsOf(const TLottery& lottery, int draw, int count, int otstup) {
  // The source group is the count draws ending at draw − otstup; Total is the size of the array
  // BallsOfDraws returns, and Win is how many of the draw's balls are in it.
  const iArray source = BallsOfDraws(lottery, Shifted(draw, -int64_t(otstup)), count, true);
  TRepeatsValue value;
  value.Total = static_cast<int>(source.size());
  value.Win = CountCommon(lottery.DrawBalls(draw), source);
  return value;
}

TRepeatsSeries RepeatsHistory(const TLottery& lottery, int newest, int length, int count,
                              int otstup) {
  TRepeatsSeries series;
  // A non-positive length returns empty vectors; the report reads front(), which SeriesFromT keeps
  // valid because History is at least 1.
  if (length <= 0) return series;
  series.Wins.reserve(static_cast<size_t>(length));
  series.Totals.reserve(static_cast<size_t>(length));
  const int64_t oldest = int64_t(newest) - length + 1;
  // A negative count is treated as 0, an empty group, so every Win and Total stays 0.
  const int64_t C = std::max(count, 0);
  const int64_t O = otstup;

  // The span of ball values over every draw the walk reads.
  const int64_t first = std::min(oldest, oldest - O - C + 1);
  const int64_t last = std::max<int64_t>(newest, int64_t(newest) - O);
  // The count array always covers 0…MaxBall; the scan only widens it for hand-filled balls outside
  // that range.
  int64_t lo = 0, hi = lottery.MaxBall;
  // The first draw number is read from the first cell of the first row; an empty table gives 0 and
  // an upper bound of −1, so nothing is scanned.
  const int64_t firstRow =
      lottery.Tirazhi.empty() || lottery.Tirazhi.front().empty() ? 0 : lottery.Tirazhi.front()[0];
  for (int64_t d = std::max(first, firstRow);
       d <= std::min<int64_t>(last, firstRow + int64_t(lottery.Tirazhi.size()) - 1); ++d)
    for (int32_t ball : lottery.DrawBallsView(d)) {
      lo = std::min<int64_t>(lo, ball);
      hi = std::max<int64_t>(hi, ball);
    }

  // A negative ball or one above kDenseBallLimit cannot index the array, so each value is computed
  // alone, reading C draws per value instead of two.
  if (lo < 0 || hi > kDenseBallLimit) {
    for (int64_t d = newest; d >= oldest; --d) {
      const TRepeatsValue value = RepeatsOf(lottery, static_cast<int>(d), count, otstup);
      series.Wins.push_back(value.Win);
      series.Totals.push_back(value.Total);
    }
    return series;
  }

  // A running count of every ball over the source group d − O − C + 1 … d − O: moving from d
  // to d − 1 drops draw d − O and takes in draw d − O − C.
  std::vector<int> occurrences(static_cast<size_t>(hi) + 1, 0);
  int distinct = 0;
  auto add = [&](int64_t d) {
    for (int32_t ball : lottery.DrawBallsView(d))
      if (At(occurrences, ball)++ == 0) ++distinct;
  };
  auto drop = [&](int64_t d) {
    for (int32_t ball : lottery.DrawBallsView(d))
      if (--At(occurrences, ball) == 0) --distinct;
  };
  // Seeds the group of the newest draw, draws newest − O down to newest − O − C + 1; a draw
  // without balls adds nothing.
  for (int64_t s = newest - O; s > newest - O - C; --s) add(s);
  for (int64_t d = newest; d >= oldest; --d) {
    int win = 0;
    for (int32_t ball : lottery.DrawBallsView(d)) win += At(occurrences, ball) > 0 ? 1 : 0;
    series.Wins.push_back(win);
    series.Totals.push_back(distinct);
    // No slide follows the oldest draw; with C = 2 and O = 1, moving from 500 to 499 drops draw
    // 499 and adds 497, leaving 497…498.
    if (C > 0 && d > oldest) {
      drop(d - O);
      add(d - O - C);
    }
  }
  return series;
}

TChartModel RepeatsChart(const TLottery& lottery, const TRepeatsParams& params) {
  const TRepeatsParams clamped = Clamped(lottery, params);
  const TRepeatsSeries all = SeriesFromT(lottery, clamped);
  // The Win of T is marked only when T has balls; otherwise its 0 would look like a real result.
  const bool known = !lottery.DrawBalls(clamped.NextTira).empty();
  TChartModel chart = SeriesChart(TText::tr("Repeats", "chart title"), clamped.NextTira,
                                  iArray(all.Wins.begin() + 1, all.Wins.end()),
                                  known ? std::optional<int64_t>(all.Wins.front()) : std::nullopt);
  AddExpectedBars(chart, RepeatsChance(lottery, clamped, all));
  return chart;
}

void ShowRepeatsReport(const TLottery& lottery, const TRepeatsParams& params, TReportPane& pane) {
  pane.Clear();
  const TRepeatsParams clamped = Clamped(lottery, params);
  const int T = clamped.NextTira, H = clamped.History, C = clamped.Count, O = clamped.Otstup;
  const TRepeatsSeries all = SeriesFromT(lottery, clamped);
  const iArray ballsOfT = lottery.DrawBalls(T);
  const bool known = !ballsOfT.empty();
  // Element 0 is T; wins and totals hold the H history values, draw T − 1 first.
  const TRepeatsValue valueOfT{all.Wins.front(), all.Totals.front()};
  const iArray wins(all.Wins.begin() + 1, all.Wins.end());
  const iArray totals(all.Totals.begin() + 1, all.Totals.end());

  // One draw has a sentence of its own in English.
  pane.AddLine(C == 1 ? TText::tr("Repeats of the previous draw.")
                      : TText::tr("Repeats of the previous %1 draws.").arg(C));
  pane.AddLine(QString());
  pane.AddLine(QString(25, u' ') + TText::tr("Win.Total     Balls for draw #%1").arg(T));
  const QString label = TText::tr("Repeats:");
  const QString head = PadRight(11, label) + Cell(valueOfT) + u"  ...  "_s;
  // The balls of T's source group follow the head, and T's balls are red among them only when T is
  // drawn, so the repeated balls stand out.
  const QString source = NumbersToText(0, BallsOfDraws(lottery, T - O, C, true));
  const int line4 = pane.AddLine(head + source);
  if (known) HighlightNumbers(ballsOfT, line4, static_cast<int>(head.size()), source, clRed, pane);
  pane.AddLine(QString());
  pane.AddLine(kDashes);

  const QString arrows(29, u' ');
  pane.AddLine(arrows + TText::tr("<-- <-- # %1 - %2. History Win.Total").arg(T - 1).arg(T - H));
  QString cells = PadRight(13, label);
  // Each cell is five characters plus two spaces, seven per draw.
  cells.reserve(cells.size() + 7 * H);
  for (int i = 0; i < H; ++i) {
    cells += Cell({At(wins, i), At(totals, i)});
    cells += u"  "_s;
  }
  pane.AddLine(cells);
  pane.AddLine(QString());
  pane.AddLine(
      arrows +
      TText::tr("<-- <-- # %1 - %2. History Win. Indent = %3").arg(T - 1).arg(T - H).arg(O));
  QString winLine = PadRight(12, label);
  winLine.reserve(winLine.size() + 3 * H);
  for (int32_t win : wins) winLine += IntPadLeft(3, win);
  pane.AddLine(winLine);
  pane.AddLine(QString());
  pane.AddLine(QString());
  pane.AddLine(kDashes);

  PrintFrequencyTable(pane, wins,
                      {.TableTitle = TText::tr("Frequency of \"Repeats\"."),
                       .ValueTitle = u"Win"_s,
                       .DelZero = false,
                       .PrintSeries = true,
                       .SelectRed = known ? iArray{valueOfT.Win} : iArray{}},
                      params.DecimalSeparator);
  pane.AddLine(QString());
  pane.AddLine(kDashes);

  TOtborMarkovTable markov{.TableTitle = TText::tr("Markov Table."),
                           .ShowNext = {.Show = true},
                           .ShowWin = {.Show = known, .Value = known ? valueOfT.Win : 0}};
  // For C = 1 the table is Win after Win; otherwise it is Win by Total, with ShowNext pointed at
  // T's Total.
  if (C == 1) {
    markov.NameMaster = u"Previous"_s;
    markov.NameSlave = u"Next"_s;
    PrintMarkovTable(pane, wins, std::move(markov));
  } else {
    markov.NameMaster = u"Total"_s;
    markov.NameSlave = u"Win"_s;
    markov.ShowNext.Value = valueOfT.Total;
    PrintMarkovTable(pane, totals, wins, std::move(markov));
  }
  pane.AddLine(QString());
  pane.AddLine(kDashes);
  // This is the same chance section the chart's expected bars come from.
  WriteAgainstChance(pane, {RepeatsChance(lottery, clamped, all)}, params.DecimalSeparator);
}
