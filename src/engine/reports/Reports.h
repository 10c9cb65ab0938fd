#pragma once
// Every report of the engine in one registry. The window's panels turn their controls and
// lotrix-cli's `report NAME` its options into a TReportParams; WriteReport runs the report
// that record is for. So the map from a report to its function and its parameter record
// exists here only: a new report is its engine file, one alternative of the variant and
// one row of the table.

#include <QStringView>
#include <optional>
#include <span>
#include <variant>

#include "engine/analyses/BiasReport.h"
#include "engine/analyses/Differences.h"
#include "engine/analyses/EvenSleepy.h"
#include "engine/analyses/FirstLastSum.h"
#include "engine/analyses/Fotons.h"
#include "engine/analyses/HotColdReport.h"
#include "engine/analyses/Intervals.h"
#include "engine/analyses/RandomnessReport.h"
#include "engine/analyses/RangeStat.h"
#include "engine/analyses/Repeats.h"
#include "engine/analyses/Slice.h"
#include "engine/analyses/TiraMap.h"
#include "engine/analyses/Triplets.h"
#include "engine/forecast/PastMatches.h"
#include "engine/money/Odds.h"
#include "engine/money/SetValue.h"
#include "engine/tools/Calculators.h"
#include "engine/tools/Pool.h"

// The parameter record of one report run; its type says which report.
using TReportParams =
    std::variant<THotWarmColdParams, TEvenParams, TConsecutiveParams, TFirstLastBallParams,
                 TSumParams, TSumForBetsParams, TDifferencesParams, TRepeatsParams,
                 TRangeStatParams, TIntervalsParams, TSliceParams, TSliceTotalWinParams,
                 TTripletsParams, TTiraMapParams, TSkipsParams, TSkipsFrequencyParams,
                 TFlashListingParams, TParsecParams, TCalculatorParams, TMartingaleParams,
                 TPoolParams, TDeviationParams, TPastMatchesSourceParams, TPastMatchesParams,
                 TPastMatchesHistoryParams, TRandomnessParams, TBiasParams, TOddsParams>;

struct TReportDef {
  const char16_t* Name;     // as lotrix-cli names it: "hot-cold"
  const char16_t* Summary;  // one line for the help
  bool NeedsLottery;        // false: the report reads a typed series, not a draws file
  bool Charted = false;     // it has charts beside its text (ReportCharts)
  int MinBalls = 1;         // the fewest balls per draw it has anything to show for
  bool NeedsGame = false;   // it reads a game's shape from a name, not a draws file
  bool Priced = false;      // it shows a set of tickets a prize table prices (ShowReportValue)
};

// Every report, in the order of the variant's alternatives (the order matters nowhere).
std::span<const TReportDef> ReportDefs();
// The report of this name, or nullptr.
const TReportDef* FindReport(QStringView name);
// The report these parameters are for.
const TReportDef& ReportOf(const TReportParams& params);
// Writes that report into the pane (cleared by the report). `lottery` may be null only for
// a report that needs none; `host` (when given) hears the progress of the long ones and may
// stop them. Draws of fewer balls than the report reads (BallsNeeded: a one-ball second pool
// has no neighbour pairs) give a line that says so instead of empty tables.
void WriteReport(const TLottery* lottery, const TReportParams& params, TReportPane& pane,
                 THost* host = nullptr);
// The fewest balls per draw the report with these parameters reads: its MinBalls, or the
// threshold of its kind of foton (a foton of kind "Double" needs two balls of one draw).
int BallsNeeded(const TReportParams& params);
// "This report reads draws of at least 2 balls; these draws hold 1: it has nothing to show."
QString TooFewBallsMessage(int needed, int balls);

// The charts beside the report these parameters are for; none for most reports.
TCharts ReportCharts(const TLottery* lottery, const TReportParams& params);

// The tickets the report with these parameters showed, for their cost and expected value:
// the pool's ranges or your tickets (each row the tickets of the game it holds, RowTickets),
// the past-matches' kept rows; none for a report that shows no tickets.
std::optional<TShownTickets> ReportTickets(const TLottery& lottery, const TReportParams& params);
// After the report (a Priced one), the cost and expected value of its tickets: ShowSetValue.
void ShowReportValue(const TLottery& lottery, const TReportParams& params, const TSetMoney& money,
                     TReportPane& pane);
