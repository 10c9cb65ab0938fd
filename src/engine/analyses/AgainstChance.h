#pragma once
// The comparison of a one-number report's history with chance, appended after the report's
// own text under "Against chance": per cell of the value's exact law the
// observed and the expected share and their distance in standard errors, Pearson's test of the
// fit (tails pooled until each cell expects 5 draws) and, where the report has a Markov table of
// consecutive values, Pearson's test of their independence. The same numbers go to the pane's
// json keys ("chance") and, as expected bars with their 95 % band, to the report's charts.

#include <QChar>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Arrays.h"
#include "engine/document/Chart.h"
#include "engine/document/ReportPane.h"
#include "engine/lottery/Lottery.h"
#include "engine/stats/Chance.h"
#include "engine/stats/ValueLaws.h"

// One comparison: a value series against its law.
struct TChanceSection {
  QString Name;         // the section's heading in a report of several; empty in a report of one
  QString Null;         // the null hypothesis and how its law was found, one line
  chance::TLaw Law;     // P(value) under the null; empty: no law applies, no fit
  iArray Values;        // the values of the drawn draws of the history, newest first
  bool Markov = false;  // the report's Markov table pairs each value with the next: test it
  QString MarkovNote;   // said instead, when the report's Markov table gets no test
  std::function<QString(int)> Label;  // a value's text; its number when not set
};

// The outcome of one comparison.
struct TChanceOutcome {
  chance::TPearson Fit;
  std::vector<double> Observed, Expected;  // per pooled cell of Fit: counts
  std::vector<int> CellValues;             // the values of the cells Fit's groups index
  std::optional<chance::TPearson> Markov;  // with TChanceSection::Markov
  size_t DistinctValues = 0;               // of the series; too many get no Markov test
};
TChanceOutcome CompareWithChance(const TChanceSection& section);

// One test a block made: what a small p would say, in plain words, and its p (NaN: no test).
struct TChanceTest {
  QString Finding;
  double P = 0;
};

// Appends the block (an empty line, the heading, each section, the closing sentence) to the
// pane and sets its json key "chance": for one section {"null", "n" (the values compared),
// "expected": {value: p}, "fit_statistic", "fit_dof", "fit_p", "markov_p"}, for several
// {"sections": [the same with "name" and "fit_p_holm"]}; a p-value that cannot be found is null.
void WriteAgainstChance(TReportPane& pane, const std::vector<TChanceSection>& sections,
                        QChar decimalSeparator);
// The same in steps, for a block that holds a test of its own beside the sections: the heading;
// the sections and the json key "chance", giving their tests; the closing sentence over every
// test of the block (those the pane's ChanceP then holds as well).
void BeginAgainstChance(TReportPane& pane);
std::vector<TChanceTest> WriteChanceSections(TReportPane& pane,
                                             const std::vector<TChanceSection>& sections,
                                             QChar decimalSeparator);
void EndAgainstChance(TReportPane& pane, const std::vector<TChanceTest>& tests,
                      QChar decimalSeparator);

// The sentence a block of tests ends with, in words a player reads: it looks like chance, or
// what is unusual at the 5 % level and how often chance alone gives as much. `familyP` is the
// chance that a fair history gives a p as small as `smallest` among the block's `tests` (the
// smallest p adjusted for the tests), `findings` what it finds unusual.
QString ChanceSentence(int tests, double smallest, double familyP, const QString& findings,
                       QChar decimalSeparator);

// The values of the draws of the table among T − 1 … T − H, newest first: the history a report
// compares with chance (a draw outside the table is no draw, whatever value a report shows).
iArray DrawnHistory(const TLottery& lottery, int64_t T, int H,
                    const std::function<int(iArray balls)>& value);

// The line naming that history: `draws` draws, `first` … `last`, before draw `next`, of a game
// of `drawn` of `balls` balls.
QString HistoryLine(int draws, int64_t first, int64_t last, int64_t next, int drawn, int balls);

// The null of the reports: a fair draw of `drawn` of `balls` balls; `method` says how the
// law was found.
QString FairDrawNull(int drawn, int balls, const QString& method);
// The same where each draw's value has its own law given what the report read before it (the
// repeats of a group, the classes at the draw): the law compared is the mean of the draws' laws.
QString FairDrawMixtureNull(int drawn, int balls, const QString& method);
// The nulls of the difference codes (simulated) and of the pooled gaps (exact, but the gaps of
// one draw are not independent, so the test is approximate).
QString DifferenceCodesNull(int drawn, int balls, int sets, uint64_t seed);
QString DifferenceGapsNull(int drawn, int balls);
// The null of a typed series (the Range statistic), which has no law: only the independence of
// its consecutive values is tested.
QString TypedSeriesNull();
// Said of a Markov table of Total against Win, which chance alone makes dependent.
QString TotalWinMarkovNote();
// The methods' names.
QString ExactByHypergeometric();
QString ExactByCounting();

// The chart's expected count of each bar's value for the section's n draws and the 95 % band,
// count ± 1.96·sqrt(n·p·(1 − p)).
void AddExpectedBars(TChartModel& chart, const TChanceSection& section);
