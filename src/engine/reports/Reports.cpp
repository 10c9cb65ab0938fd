/*
 * Builds a compile-time table of report definitions from the alternatives of TReportParams, and
 * uses std::visit to route a params variant to its report, its charts and its priced tickets.
 * Whether a report is charted or priced is decided by which ChartsOf and TicketsOf overloads
 * accept its params, so adding an overload changes its definition. Each entry point first compares
 * the lottery's balls with BallsNeeded.
 */
#include "engine/reports/Reports.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <climits>

namespace {

// Works on a copy: it sorts and counts the unique values, so a row naming a ball twice counts it
// once.
int DistinctCount(iArray balls) {
  std::sort(balls.begin(), balls.end());
  return static_cast<int>(std::unique(balls.begin(), balls.end()) - balls.begin());
}

// An overload set: one callable inherits every lambda's call operator, so std::visit picks the
// lambda by parameter type.
template <typename... TFunctions>
struct TOverloaded : TFunctions... {
  using TFunctions::operator()...;
};
template <typename... TFunctions>
TOverloaded(TFunctions...) -> TOverloaded<TFunctions...>;

// The charts of each charted report; a report with no overload here has none.
TCharts ChartsOf(const TLottery& l, const THotWarmColdParams& p) {
  return {HotWarmColdChart(l, p)};
}
TCharts ChartsOf(const TLottery& l, const TEvenParams& p) { return {EvenChart(l, p)}; }
TCharts ChartsOf(const TLottery& l, const TConsecutiveParams& p) {
  return {ConsecutiveChart(l, p)};
}
TCharts ChartsOf(const TLottery& l, const TFirstLastBallParams& p) {
  return FirstLastBallCharts(l, p);
}
TCharts ChartsOf(const TLottery& l, const TSumParams& p) { return {SumChart(l, p)}; }
TCharts ChartsOf(const TLottery& l, const TSumForBetsParams& p) { return {SumForBetsChart(l, p)}; }
TCharts ChartsOf(const TLottery& l, const TRepeatsParams& p) { return {RepeatsChart(l, p)}; }
TCharts ChartsOf(const TLottery& l, const TIntervalsParams& p) { return IntervalsCharts(l, p); }
TCharts ChartsOf(const TLottery& l, const TSliceParams& p) { return SliceCharts(l, p); }
// This overload takes a pointer and needs no lottery, so it can be called when none is given.
TCharts ChartsOf(const TLottery*, const TRangeStatParams& p) { return {RangeStatChart(p)}; }
TCharts ChartsOf(const TLottery& l, const TBiasParams& p) { return {BiasChart(l, p)}; }

// Exactly this record's overload (a derived record does not borrow its base's charts).
template <typename TParams>
constexpr bool kChartedAlone = requires {
  static_cast<TCharts (*)(const TLottery*, const TParams&)>(&ChartsOf);
};
// Casting &ChartsOf to an exact function-pointer type selects only an overload whose parameter is
// exactly TParams, so a derived params type is not charted through its base.
template <typename TParams>
constexpr bool kCharted = kChartedAlone<TParams> || requires {
  static_cast<TCharts (*)(const TLottery&, const TParams&)>(&ChartsOf);
};

// The tickets of each report that shows a set of them; a report with no overload shows none.
TShownTickets TicketsOf(const TLottery& l, const TPoolParams& p) {
  // A keno pool with no listed tickets counts as PoolSize tickets of its spots.
  if (p.Spots > 0 && !p.Tickets) return {p.PoolSize, p.Spots};
  if (!p.Tickets) {
    const int second = l.Second.Has() ? l.Second.BallsInDraw : 0;
    // Each generated row of RangeSize main balls is taken with a full second pool. RangeSize 8 in
    // a 6-ball game gives 28 tickets a row; with PoolSize 5 that is 140, saturating at INT64_MAX.
    const int64_t each = RowTickets(l, p.RangeSize, second);
    return {each > INT64_MAX / p.PoolSize ? INT64_MAX : each * p.PoolSize, 0};
  }
  TShownTickets shown{0, p.Spots};
  for (size_t i = 0; i < p.Tickets->Main.size(); ++i) {
    // Rows past the end of the second-pool list count 0 second balls. Rows are counted by distinct
    // balls and summed with AddTickets.
    const int second = i < p.Tickets->Second.size() ? DistinctCount(p.Tickets->Second[i]) : 0;
    shown.Count =
        AddTickets(shown.Count, RowTickets(l, DistinctCount(p.Tickets->Main[i]), second, p.Spots));
  }
  return shown;
}
TShownTickets TicketsOf(const TLottery& l, const TPastMatchesParams& p) {
  TShownTickets shown{0, p.Spots};
  if (p.Tables)
    for (const iArray& row : p.Tables->FilteredTable)
      shown.Count = AddTickets(shown.Count, RowTickets(l, DistinctCount(row), 0, p.Spots));
  return shown;
}

// A report is priced when a TicketsOf call compiles. Unlike the chart test, this goes through
// ordinary overload resolution, so a params type that converts to TPoolParams or
// TPastMatchesParams also counts.
template <typename TParams>
constexpr bool kPriced = requires(const TLottery& l, const TParams& p) {
  TicketsOf(l, p);
};

template <typename... TParams>
constexpr auto MakeDefs(const std::variant<TParams...>*) {
  // One TReportDef per variant alternative, in variant order, so params.index() finds the same
  // report's definition.
  return std::to_array<TReportDef>(
      {{TParams::Report.Name, TParams::Report.Summary, TParams::Report.Needs == TNeeds::Lottery,
        kCharted<TParams>, TParams::Report.MinBalls, TParams::Report.Needs == TNeeds::Game,
        kPriced<TParams>}...});
}
// The null pointer only carries the variant type for deduction and is never dereferenced.
constexpr auto kReports = MakeDefs(static_cast<const TReportParams*>(nullptr));

}  // namespace

std::span<const TReportDef> ReportDefs() { return kReports; }

const TReportDef* FindReport(QStringView name) {
  // The name match is exact and case-sensitive; nullptr when no report has the name.
  for (const TReportDef& def : kReports)
    if (QStringView(def.Name) == name) return &def;
  return nullptr;
}

const TReportDef& ReportOf(const TReportParams& params) { return kReports[params.index()]; }

int BallsNeeded(const TReportParams& params) {
  return std::visit(
      []<typename TParams>(const TParams& p) {
        int needed = TParams::Report.MinBalls;
        // Reports with a FotonType also need at least that kind's Porog balls, on top of MinBalls.
        if constexpr (requires { p.FotonType; })
          needed = std::max(needed, FotonKindOf(p.FotonType).Porog);
        return needed;
      },
      params);
}

QString TooFewBallsMessage(int needed, int balls) {
  return QCoreApplication::translate(
             "Reports",
             "This report reads draws of at least %1 balls; these draws hold %2: it has "
             "nothing to show.")
      .arg(needed)
      .arg(balls);
}

void WriteReport(const TLottery* lottery, const TReportParams& params, TReportPane& pane,
                 THost* host) {
  // The check applies only when a lottery is given. The pane is cleared first, so only the message
  // remains.
  if (const int needed = BallsNeeded(params); lottery != nullptr && lottery->BallsInDraw < needed) {
    pane.Clear();
    pane.AddLine(TooFewBallsMessage(needed, lottery->BallsInDraw));
    return;
  }
  // The lambdas that pass *lottery need a non-null lottery. Only the range statistic, calculator,
  // martingale, deviation and past-matches-source reports do without one.
  std::visit(
      TOverloaded{
          [&](const THotWarmColdParams& p) { ShowHotWarmColdReport(*lottery, p, pane); },
          [&](const TEvenParams& p) { ShowEvenReport(*lottery, p, pane); },
          [&](const TConsecutiveParams& p) { ShowConsecutiveReport(*lottery, p, pane); },
          [&](const TFirstLastBallParams& p) { ShowFirstLastBallReport(*lottery, p, pane); },
          [&](const TSumParams& p) { ShowSumReport(*lottery, p, pane); },
          [&](const TSumForBetsParams& p) { ShowSumForBetsReport(*lottery, p, pane); },
          [&](const TDifferencesParams& p) { ShowDifferencesReport(*lottery, p, pane); },
          [&](const TRepeatsParams& p) { ShowRepeatsReport(*lottery, p, pane); },
          [&](const TRangeStatParams& p) { ShowRangeStatistic(p, pane); },
          [&](const TIntervalsParams& p) { ShowIntervalsReport(*lottery, p, pane); },
          [&](const TSliceParams& p) { ShowSlices(*lottery, p, pane); },
          [&](const TSliceTotalWinParams& p) { ShowSliceTotalWinHistory(*lottery, p, pane); },
          [&](const TTripletsParams& p) { ShowTriplets(*lottery, p, pane); },
          [&](const TTiraMapParams& p) { ShowDrawsMap(*lottery, p, pane); },
          [&](const TSkipsParams& p) { ShowSkipsList(*lottery, p, pane, host); },
          [&](const TSkipsFrequencyParams& p) { ShowSkipsFrequency(*lottery, p, pane, host); },
          [&](const TFlashListingParams& p) { ShowFlashListing(*lottery, p, pane); },
          [&](const TParsecParams& p) { ShowParsec(*lottery, p, pane); },
          [&](const TCalculatorParams& p) { ShowCombinationsCalculator(p, pane); },
          [&](const TMartingaleParams& p) { ShowMartingale(p, pane, host); },
          [&](const TPoolParams& p) { GenerateRandomPool(*lottery, p, pane, host); },
          [&](const TDeviationParams& p) { ShowDeviation(p, pane); },
          [&](const TPastMatchesSourceParams& p) { ShowPastMatchesSource(p, pane); },
          [&](const TPastMatchesParams& p) { ShowPastMatches(*lottery, p, pane, host); },
          [&](const TPastMatchesHistoryParams& p) { ShowPastMatchesHistory(*lottery, p, pane); },
          [&](const TRandomnessParams& p) { ShowRandomnessReport(*lottery, p, pane); },
          [&](const TBiasParams& p) { ShowBiasReport(*lottery, p, pane); },
          [&](const TOddsParams& p) { ShowOdds(*lottery, p, pane); },
      },
      params);
}

TCharts ReportCharts(const TLottery* lottery, const TReportParams& params) {
  if (lottery != nullptr && lottery->BallsInDraw < BallsNeeded(params)) return {};
  return std::visit(
      [lottery]<typename TParams>(const TParams& p) -> TCharts {
        // The pointer overload is called even with a null lottery. The reference overload is
        // called only when a lottery exists; otherwise there are no charts.
        if constexpr (kChartedAlone<TParams>)
          return ChartsOf(lottery, p);
        else if constexpr (kCharted<TParams>)
          return lottery != nullptr ? ChartsOf(*lottery, p) : TCharts{};
        else
          return {};
      },
      params);
}

std::optional<TShownTickets> ReportTickets(const TLottery& lottery, const TReportParams& params) {
  return std::visit(
      [&lottery]<typename TParams>(const TParams& p) -> std::optional<TShownTickets> {
        if constexpr (kPriced<TParams>)
          return TicketsOf(lottery, p);
        else
          return std::nullopt;
      },
      params);
}

void ShowReportValue(const TLottery& lottery, const TReportParams& params, const TSetMoney& money,
                     TReportPane& pane) {
  // An unpriced report shows nothing, and ShowSetValue itself shows nothing without a prize table.
  if (const std::optional<TShownTickets> shown = ReportTickets(lottery, params))
    ShowSetValue(lottery, money, shown->Count, shown->Spots, pane);
}
