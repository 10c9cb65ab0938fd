#pragma once
// The Bias report: how strongly is each ball favoured? For every ball, the posterior of its
// weight ω against the others (engine/stats/BallWeight.h) from its count of draws among the H
// draws before T: the median, the 95 % credible interval and the chance that ω > 1.1; the
// balls sorted by that chance, a chart of the intervals against 1 and one plain sentence.

#include <QChar>
#include <QJsonObject>
#include <vector>

#include "engine/document/Chart.h"
#include "engine/document/ReportInfo.h"
#include "engine/document/ReportPane.h"
#include "engine/lottery/Lottery.h"
#include "engine/stats/BallWeight.h"

inline constexpr int kBiasHistoryDefault = 1000;
inline constexpr int kBiasHistoryMin = 1;
inline constexpr int kBiasHistoryMax = 99999;

// PanelBias.
struct TBiasParams {
  static constexpr TReportInfo Report{
      u"bias",
      u"how strongly is each ball favoured? the posterior of its weight against the others: "
      u"median, 95 % credible interval and the chance it exceeds 1.1"};
  int NextTira = 1;                   // seNextTira: T, the analysed draw
  int History = kBiasHistoryDefault;  // seBiasHistory: H
  QChar DecimalSeparator = QLatin1Char('.');
};

struct TBallBias {
  int Ball = 0, Drawn = 0;
  TWeightPosterior Weight;
};

struct TBias {
  int Draws = 0, BallsInDraw = 0, MaxBall = 0;
  int64_t First = 0, Last = 0;   // the history's first and last draw
  std::vector<TBallBias> Balls;  // sorted by P(ω > 1.1), highest first, then by ball
  // The balls whose interval does not hold 1, in the order above.
  std::vector<const TBallBias*> NotHoldingOne() const;
};

// The posteriors over the draws T − H … T − 1 of the table's pool (those before the first draw
// are not there; a row that is no draw of K distinct balls of 1..N is left out). H outside its
// range is taken as its nearest bound. No draws: no balls.
TBias BiasOf(const TLottery& lottery, const TBiasParams& params);

// Clears the pane and writes the report.
void ShowBiasReport(const TLottery& lottery, const TBiasParams& params, TReportPane& pane);

// Each ball's median (black tick) in its 95 % interval (grey) against the line at 1, the balls
// in their natural order.
TChartModel BiasChart(const TLottery& lottery, const TBiasParams& params);

// {"draws", "balls": [{"ball", "drawn", "median", "low", "high", "p_over_1_1"}],
//  "not_holding_1": [ball, ...]}, the balls in the report's order.
QJsonObject BiasJson(const TBias& bias);
