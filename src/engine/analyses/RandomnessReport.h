#pragma once
// The Randomness report: is the history of the H draws before T consistent with fair draws?
// The battery of engine/stats/Randomness.h, one line per test (statistic, degrees of freedom,
// p, Holm-adjusted p, how p was computed), what each test measured, and the verdict at the 5 %
// level on the Holm-adjusted p-values.

#include <QChar>
#include <QJsonObject>
#include <span>

#include "engine/document/ReportInfo.h"
#include "engine/document/ReportPane.h"
#include "engine/lottery/Lottery.h"
#include "engine/stats/Randomness.h"

inline constexpr int kRandomnessHistoryDefault = 1000;
inline constexpr int kRandomnessHistoryMin = 1;
inline constexpr int kRandomnessHistoryMax = 99999;

// PanelRandomness.
struct TRandomnessParams {
  static constexpr TReportInfo Report{
      u"randomness",
      u"is the history consistent with fair draws? tests of the balls, pairs, gaps, even counts, "
      u"sums and repeats with Holm-adjusted p-values"};
  int NextTira = 1;                         // seNextTira: T, the analysed draw
  int History = kRandomnessHistoryDefault;  // seRandomnessHistory: H
  QChar DecimalSeparator = QLatin1Char('.');
};

// Whether a row of the table is a draw of the game: K distinct balls of 1..N.
bool IsDraw(std::span<const int32_t> balls, int k, int n);

// The battery over the draws T − H … T − 1 of the table's main pool (those before the first
// draw are not there; a row that is no draw of K distinct balls of 1..N is left out). H
// outside its range is taken as its nearest bound.
TRandomness RandomnessOf(const TLottery& lottery, const TRandomnessParams& params);

// Clears the pane and writes the report.
void ShowRandomnessReport(const TLottery& lottery, const TRandomnessParams& params,
                          TReportPane& pane);

// {"tests": [{"name", "statistic", "dof", "p", "p_holm"}], "verdict": "fair" | "not fair"}; a
// test the history is too short for has null figures, a test without degrees of freedom a
// null dof, and the verdict is null when no test ran.
QJsonObject RandomnessJson(const TRandomness& result);
