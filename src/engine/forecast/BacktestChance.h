#pragma once
// A backtest set against chance. The survivors' matches have a null of their own (MatchNull.h).
// The hits' null: at every draw, as many combinations as the chain
// kept, taken at random from the combinations it walked (the available balls). The chance
// s_i that such a selection holds draw i is survivors / total (none when a ball of the draw is
// not available: no selection from those balls holds it), so the hits are a Poisson-binomial
// sum of the s_i, whose tails are exact. A backtest is descriptive: a chain whose hits this
// null explains has shown nothing, whatever its lift.

#include <QChar>
#include <QString>
#include <cstdint>
#include <vector>

#include "engine/document/Chart.h"
#include "engine/document/ReportPane.h"

struct TBacktestDraw;

enum class TVerdict { Chance, Better, Worse };

// Survivors sharing at least j balls with the draw, mean per draw, against the null.
struct TMatchLevel {
  int AtLeast = 0;
  double Observed = 0, Expected = 0;
  // The 95 % range of the mean under the null (normal approximation); NaN with the expected
  // mean when some draw kept more survivors than the forecast keeps (no range is given then).
  double Low = 0, High = 0;
};

struct TBacktestChance {
  double ExpectedHits = 0;
  double PBetter = 1, PWorse = 1, PTwoSided = 1;  // P(X >= hits), P(X <= hits) under the null
  double LiftLow = 0, LiftHigh = 0;  // Wilson's 95 % interval of the hit rate / mean chance
  int Tries = 1;                     // distinct chains tried, this one among them
  // Two-sided, allowing for the tries: 2·(1 − (1 − min(PBetter, PWorse))^Tries), at most 1;
  // below 5 % the verdict is Better or Worse (2.5 % a side).
  double PAdjusted = 1;
  TVerdict Verdict = TVerdict::Chance;
  std::vector<TMatchLevel> Matches;  // j = 1 .. K, over the draws whose matches were counted
  int NullSimulated = 0;  // the fewest fair draws simulated for a draw that kept many (0: none)
};

// The chance s_i of the null holding draw i.
double ChanceOfHit(const TBacktestDraw& draw);

// The backtest's draws against the null; `tries` below 1 counts as 1.
TBacktestChance JudgeBacktest(const std::vector<TBacktestDraw>& draws, int tries);

// "chance", "better", "worse": the verdict's name in lotrix-cli's JSON and CSV.
QString VerdictKey(TVerdict verdict);
// The verdict in plain words: "Better than a random selection (two-sided p = 0.003, after 4
// tries)".
QString VerdictText(const TBacktestChance& chance, QChar decimalSeparator);
// One sentence a player reads at once: chance, or how rarely chance does what the chain did.
QString VerdictSentence(const TBacktestChance& chance);
// A p-value as the verdicts print it: two decimals, three below 0.01, "< 0.001" below that.
QString PValueText(double p, QChar decimalSeparator);

// The block of the report: the expectation, the interval, the tails, the verdict, the null
// and the survivors' matches against theirs.
void WriteBacktestChance(const TBacktestChance& chance, int hits, QChar decimalSeparator,
                         TReportPane& pane);

// The hits so far, draw by draw, against those the null expects, with the null's 95 % band
// (its exact 2.5 % and 97.5 % quantiles at every draw).
TChartModel CumulativeHitsChart(const std::vector<TBacktestDraw>& draws);
