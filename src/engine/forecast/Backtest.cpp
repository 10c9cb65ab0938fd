/*
 * Runs the forecast's filter chain once for each draw of a range, as if that draw were the next,
 * and compares the survivors with what the draw really held. Run checks the lottery, the filter
 * fields and the available balls before anything is walked, fixes the ball pool once in m_source,
 * and calls TestDraw per draw. TestDraw walks the space, replays the real draw through the same
 * filters, and counts the survivors' matches and their null. SummarizeBacktest folds the draws
 * into means and the chance judgement, which WriteBacktestReport and BacktestCharts render.
 */
#include "engine/forecast/Backtest.h"

#include <QCoreApplication>
#include <algorithm>

#include "engine/base/NumbersInText.h"
#include "engine/forecast/AvailableBallsFault.h"
#include "engine/forecast/ForecastRun.h"
#include "engine/forecast/LotteryMenus.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Backtest)
};

}  // namespace

std::pair<int, int> BacktestRange(const TLottery& lottery, const TBacktestParams& params) {
  const int first = lottery.FirstTira, last = lottery.NewTira - 1;
  // A To past the table is cut to the last stored draw, and a From before it is raised to the
  // first. With draws 1 .. 250 stored (NewTira 251) and both at 0: to = 250, from = max(1, 151) =
  // 151, the last 100 draws. From = 300 gives 300 .. 250, an empty range and no draw tested.
  const int to = params.To > 0 ? std::min(params.To, last) : last;
  const int from = params.From > 0 ? std::max(params.From, first)
                                   : std::max(first, to - kBacktestDefaultDraws + 1);
  return {from, to};
}

TBacktest::TBacktest(const TLottery& lottery, TBacktestParams params)
    : m_lottery(lottery), m_params(std::move(params)) {}

bool TBacktest::Run(THost* host) {
  // Cleared first, so every refusal or cancel below leaves Result() empty.
  m_result = {};
  if (const std::optional<QString> refusal = ForecastRefusal(m_lottery)) {
    if (host != nullptr) host->ShowMessage(*refusal);
    return false;
  }
  if (const std::optional<TFilterFault> fault = FilterFieldsFault(m_params.Fields)) {
    if (host != nullptr) host->ShowMessage(FilterFaultMessage(*fault));
    return false;  // no draw is tested with a field misread
  }
  if (const std::optional<QString> fault =
          AvailableBallsFault(m_params.AvailableBalls, m_lottery.MaxBall, m_lottery.BallsInDraw)) {
    if (host != nullptr) host->ShowMessage(TText::tr("Available balls: %1.").arg(*fault));
    return false;
  }
  // Taken only after the text passed AvailableBallsFault, and reused by every TestDraw.
  m_source = AvailableBalls(m_params.AvailableBalls, m_lottery.MaxBall, nullptr);
  const auto [from, to] = BacktestRange(m_lottery, m_params);
  bool cancelled = false;
  // A cancelled draw is not kept, and the loop stops at once.
  for (int draw = from; draw <= to && !cancelled; ++draw) {
    TBacktestDraw tested = TestDraw(draw, draw - from, to - from + 1, host, &cancelled);
    if (!cancelled) m_result.Draws.push_back(std::move(tested));
  }
  if (cancelled) {
    m_result = {};  // no half result
    return false;
  }
  // The summary is made only over a complete range.
  m_result.Summary = SummarizeBacktest(m_result.Draws, m_params.Tries);
  return true;
}

TBacktestDraw TBacktest::TestDraw(int draw, int64_t index, int64_t count, THost* host,
                                  bool* cancelled) {
  iArray balls = m_lottery.DrawBalls(draw);
  // The draw's balls in ascending order; the same vector is the walk's MatchDraw and the
  // combination TestCombi replays below.
  std::sort(balls.begin(), balls.end());
  TMainPrognoz prognoz;
  prognoz.NextTira = draw;
  prognoz.CombiSize = m_lottery.BallsInDraw;
  prognoz.SourceRange = m_source;
  // A copy for this draw, so whatever SetFilters does with it stays with this draw.
  TPrognozFields fields = m_params.Fields;
  // A cut range marks the whole result, but the draw is still tested.
  if (!prognoz.SetFilters(m_lottery, fields)) m_result.RangeCut = true;
  prognoz.Threads = m_params.Threads;
  // The walk counts the survivors' matches with the draw itself and keeps the survivors (up to
  // kMatchNullMostSurvivors) for their null; a space it walks one by one compares them below.
  prognoz.MatchDraw = &balls;
  prognoz.StoreRows = true;
  prognoz.MaxRows = kMatchNullMostSurvivors;
  // The bar runs over the whole range: draw `index` of `count`, this walk's share within it.
  prognoz.Progress = [host, index, count](int64_t done, int64_t total) {
    if (host == nullptr) return true;
    const int64_t within = total > 0 ? done * 1000 / total : 0;
    return host->Progress(index * 1000 + within, count * 1000);
  };
  // A walk stopped by the host and a refused final tick at (index + 1) * 1000 are both a cancel;
  // the empty draw returned is dropped by Run.
  if (!prognoz.Walk(nullptr) ||
      (host != nullptr && !host->Progress((index + 1) * 1000, count * 1000))) {
    *cancelled = true;
    return {};
  }

  TBacktestDraw result;
  result.Draw = draw;
  result.Total = prognoz.NumCombTotal;
  result.Filtered = prognoz.NumCombFiltered;
  result.Filters = prognoz.FiltersStatistics;

  // The real draw through the same chain, with counters of its own: the first filter that
  // denies it is the one whose denied count moved.
  prognoz.FiltersStatistics = {};
  const bool passes = prognoz.TestCombi(balls);
  result.PoolBalls = static_cast<int>(prognoz.SourceRange.size());
  result.DrawnInPool = static_cast<int>(std::ranges::count_if(
      balls, [&](int32_t ball) { return SortedContains(prognoz.SourceRange, ball); }));
  // True only when every drawn ball is in the pool.
  result.InSpace = result.DrawnInPool == static_cast<int>(balls.size());
  result.Hit = passes && result.InSpace;
  // A draw with a ball that is not available was never in the walked space: no filter threw
  // it out.
  if (!passes && result.InSpace)
    for (const int filter : kBacktestFilters)
      if (At(prognoz.FiltersStatistics, filter).Denied > 0) {
        result.RejectedBy = filter;
        break;
      }

  // The walk counted the matches itself; otherwise, if every survivor was stored, they are counted
  // here, and else Matches stays empty.
  if (!prognoz.Matches.empty()) {
    result.Matches = iArray(prognoz.Matches.begin(), prognoz.Matches.end());
  } else if (prognoz.PrognozTable.RowCount() == prognoz.NumCombFiltered) {
    // Walked one by one: every stored survivor against the draw.
    bool drawn[256] = {};
    for (const int32_t ball : balls)
      if (ball >= 0 && ball < 256) drawn[ball] = true;
    iArray matches(static_cast<size_t>(m_lottery.BallsInDraw) + 1, 0);
    for (int64_t r = 0; r < prognoz.PrognozTable.RowCount(); ++r) {
      int shared = 0;
      // Draw {3, 7, 12} against row {3, 8, 12}: shared = 2, so matches[2] grows by one.
      for (const uint8_t ball : prognoz.PrognozTable.Row(r)) shared += drawn[ball];
      ++At(matches, shared);
    }
    result.Matches = std::move(matches);
  }
  // Every survivor kept (up to kMatchNullMostSurvivors): their null; else none (the report then
  // gives no range).
  if (prognoz.PrognozTable.RowCount() == prognoz.NumCombFiltered) {
    // The bar stays at the draw's end; only the cancel is heard.
    const auto going = [host, index, count] {
      return host == nullptr || host->Progress((index + 1) * 1000, count * 1000);
    };
    result.Null = MatchNull(prognoz.PrognozTable, m_lottery.MaxBall, draw, count, going);
    // An empty null from MatchNull is taken as the host's cancel, like a stopped walk.
    if (!result.Null) {
      *cancelled = true;
      return {};
    }
  }
  return result;
}

TBacktestSummary SummarizeBacktest(const std::vector<TBacktestDraw>& draws, int tries) {
  TBacktestSummary summary;
  summary.Draws = static_cast<int>(draws.size());
  // Every filter is listed with zeros first, so an empty range still reports them all; the early
  // return then avoids dividing by n = 0.
  for (const int filter : kBacktestFilters) summary.Filters.push_back({filter, 0, 0.0});
  if (draws.empty()) return summary;
  double survivors = 0, kept = 0;
  for (const TBacktestDraw& draw : draws) {
    summary.Hits += draw.Hit;
    survivors += static_cast<double>(draw.Filtered);
    // The mean of per-draw shares, not the ratio of sums: 10 of 100 kept and 90 of 100 kept give
    // 0.5.
    kept +=
        draw.Total > 0 ? static_cast<double>(draw.Filtered) / static_cast<double>(draw.Total) : 0.0;
    for (TBacktestFilterSummary& filter : summary.Filters) {
      const TFilterCount& count = At(draw.Filters, filter.Filter);
      filter.Rejected += draw.RejectedBy == filter.Filter;
      // A draw where no combination reached this filter adds 0 to its share but still counts in n.
      const int64_t reached = count.Accepted + count.Denied;
      filter.MeanDenyShare +=
          reached > 0 ? static_cast<double>(count.Denied) / static_cast<double>(reached) : 0.0;
    }
  }
  const double n = summary.Draws;
  summary.HitRate = summary.Hits / n;
  summary.MeanSurvivors = survivors / n;
  summary.MeanKeptShare = kept / n;
  for (TBacktestFilterSummary& filter : summary.Filters) filter.MeanDenyShare /= n;
  summary.Chance = JudgeBacktest(draws, tries);
  // The lift stays 0 when no hit was expected at all.
  summary.Lift = summary.Chance.ExpectedHits > 0 ? summary.Hits / summary.Chance.ExpectedHits : 0.0;
  return summary;
}

void WriteBacktestReport(const TBacktestResult& result, QChar decimalSeparator, TReportPane& pane) {
  pane.Clear();
  const TBacktestSummary& s = result.Summary;
  // Empty when no draw was tested, so the heading ends after "Draws".
  const QString range = result.Draws.empty()
                            ? QString()
                            : QString::number(result.Draws.front().Draw) + u" - "_s +
                                  QString::number(result.Draws.back().Draw);
  pane.AddLine(TText::tr("Backtest of the forecast filters. Draws ") + range);
  pane.AddLine(QString());
  pane.AddLine(TText::tr("Draws tested:               ") + QString::number(s.Draws));
  pane.AddLine(TText::tr("Draw among the survivors:   ") + QString::number(s.Hits) + u" ("_s +
               DecimalText(100 * s.HitRate, 1, decimalSeparator) + u" %)"_s);
  pane.AddLine(TText::tr("Mean survivors:             ") +
               DecimalText(s.MeanSurvivors, 1, decimalSeparator));
  pane.AddLine(TText::tr("Mean kept share:            ") +
               DecimalText(100 * s.MeanKeptShare, 3, decimalSeparator) + u" %"_s);
  pane.AddLine(TText::tr("Lift (hits / expected hits): ") +
               DecimalText(s.Lift, 3, decimalSeparator));
  WriteBacktestChance(s.Chance, s.Hits, decimalSeparator, pane);
  pane.AddLine(QString());
  // Each filter by its number and its name, as the filter statistics call it.
  pane.AddLine(TText::tr("Filter                           draws rejected  mean deny share"));
  for (const TBacktestFilterSummary& filter : s.Filters)
    pane.AddLine(
        IntPadLeft(6, filter.Filter) + u"  "_s + PadRight(22, FilterName(filter.Filter)) +
        IntPadLeft(17, filter.Rejected) +
        PadLeft(16, DecimalText(100 * filter.MeanDenyShare, 2, decimalSeparator) + u" %"_s));
  pane.AddLine(QString());
  pane.AddLine(TText::tr("  Draw      Survivors   Kept, %  Hit    Filter   Matches 0, 1, ..."));
  for (const TBacktestDraw& draw : result.Draws) {
    const double share = draw.Total > 0 ? 100.0 * static_cast<double>(draw.Filtered) /
                                              static_cast<double>(draw.Total)
                                        : 0.0;
    QString line = IntPadLeft(6, draw.Draw) + IntPadLeft(15, draw.Filtered) +
                   PadLeft(10, DecimalText(share, 3, decimalSeparator)) +
                   (draw.Hit ? u"  +     "_s : u"  -     "_s) +
                   PadRight(9, draw.Hit ? QString() : QString::number(draw.RejectedBy));
    // Matches is empty only when the survivors were neither counted by the walk nor all stored.
    if (draw.Matches)
      for (const int32_t count : *draw.Matches) line += u' ' + QString::number(count);
    else
      line += TText::tr(" (not counted: more than 16,000,000 survivors)");
    pane.AddLine(line);
  }
}

TCharts BacktestCharts(const TBacktestResult& result) {
  TChartModel chart;
  chart.Title = TText::tr("Backtest: survivors");
  for (const TBacktestDraw& draw : result.Draws) {
    // HitValues holds the positions in Values of the draws that hit.
    if (draw.Hit) chart.HitValues.push_back(static_cast<int>(chart.Values.size()));
    chart.Draws.push_back(draw.Draw);
    chart.Values.push_back(draw.Filtered);
  }
  return {chart, CumulativeHitsChart(result.Draws)};
}
