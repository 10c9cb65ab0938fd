// The backtest: every draw's counters equal a forecast run for that draw, the hit and the
// first rejecting filter of the real draw, the survivors' matches, the summary and cancel.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <numeric>

#include "LotteryFixtures.h"
#include "TestHost.h"
#include "TestLanguage.h"
#include "engine/forecast/Backtest.h"
#include "engine/forecast/ForecastRun.h"
#include "engine/forecast/ForecastWalk.h"

using namespace Qt::StringLiterals;

namespace {

// A host that stops the work at its n-th progress call.
class TStoppingHost : public TTestHost {
public:
  explicit TStoppingHost(int calls) : m_calls(calls) {}
  bool Progress(int64_t, int64_t) override { return --m_calls > 0; }

private:
  int m_calls;
};

TPrognozFields SomeFilters() {
  TPrognozFields fields;
  fields.Chetnie = {true, u" 1 .. 4"_s};
  fields.SumBalls = {true, u" 40 .. 140"_s};
  fields.HotCold = {true, u"X1X X2X"_s};
  fields.AnyRange[3] = {true, u"1 .. 18"_s};
  fields.AnyRangeWin[3] = u"1 .. 4"_s;
  return fields;
}

}  // namespace

TEST(Backtest, EveryDrawCountsAsAForecastRunForIt) {
  const TLottery lottery = RandomLottery(5, 30, 80, 3);
  TBacktestParams params;
  params.From = 70;
  params.To = 80;
  params.Fields = SomeFilters();
  for (int ball = 1; ball <= 28; ++ball) params.AvailableBalls += QString::number(ball) + u' ';
  TBacktest backtest(lottery, params);
  ASSERT_TRUE(backtest.Run());
  const TBacktestResult& result = backtest.Result();
  ASSERT_EQ(result.Draws.size(), 11u);
  for (const TBacktestDraw& draw : result.Draws) {
    TForecastParams forecast;
    forecast.NextTira = draw.Draw;
    forecast.Fields = params.Fields;
    forecast.AvailableBalls = params.AvailableBalls;
    forecast.Seed = 1;
    TForecastState state;
    TReportPane pane;
    TTestHost host;
    RunForecast(lottery, forecast, state, pane, host);
    const TMainPrognoz& prognoz = state.MainPrognoz;
    EXPECT_EQ(draw.Total, prognoz.NumCombTotal);
    EXPECT_EQ(draw.Filtered, prognoz.NumCombFiltered);
    for (const int filter : kBacktestFilters)  // (0 is the report's overall line)
      EXPECT_EQ(draw.Filters[static_cast<size_t>(filter)],
                prognoz.FiltersStatistics[static_cast<size_t>(filter)])
          << draw.Draw << " " << filter;
    // The survivors against the real draw, one by one.
    const iArray balls = lottery.DrawBalls(draw.Draw);
    iArray matches(6, 0);
    bool among = false;
    for (int64_t r = 0; r < prognoz.PrognozTable.RowCount(); ++r) {
      const iArray row = prognoz.PrognozTable.RowArray(r);
      const int shared = CountCommon(row, balls);
      ++matches[static_cast<size_t>(shared)];
      among = among || shared == 5;
    }
    EXPECT_EQ(draw.Matches, matches) << draw.Draw;
    EXPECT_EQ(draw.Hit, among) << draw.Draw;  // a hit is the draw among the survivors
    EXPECT_EQ(draw.Hit, draw.RejectedBy == 0 &&
                            std::ranges::all_of(balls, [](int32_t b) { return b <= 28; }));
  }
  // Its charts: the survivors per draw, the hits marked; the hits so far inside chance's band.
  const TCharts charts = BacktestCharts(result);
  ASSERT_EQ(charts.size(), 2u);
  const TChartModel& chart = charts[0];
  const TChartModel& cumulative = charts[1];
  EXPECT_EQ(chart.Title, u"Backtest: survivors"_s);
  EXPECT_EQ(cumulative.Title, u"Backtest: hits against chance"_s);
  const TCharts russian = In(TLanguage::Russian, [&] { return BacktestCharts(result); });
  EXPECT_EQ(russian[0].Title, u"Бэктест: оставшиеся комбинации (Backtest: survivors)"_s);
  EXPECT_EQ(russian[1].Title,
            u"Бэктест: попадания против случая (Backtest: hits against chance)"_s);
  int64_t sofar = 0;
  double expected = 0;
  for (size_t i = 0; i < 11; ++i) {
    sofar += result.Draws[i].Hit;
    // A draw with a ball not available expects nothing (no selection could hold it).
    if (result.Draws[i].InSpace)
      expected += static_cast<double>(result.Draws[i].Filtered) / result.Draws[i].Total;
    EXPECT_EQ(cumulative.Values[i], sofar);
    EXPECT_NEAR(cumulative.SeriesExpected[i], expected, 1e-12);
    EXPECT_LE(cumulative.SeriesLow[i], cumulative.SeriesExpected[i]);
    EXPECT_GE(cumulative.SeriesHigh[i], cumulative.SeriesExpected[i]);
  }
  ASSERT_EQ(chart.Values.size(), 11u);
  EXPECT_EQ(chart.Draws.front(), 70);
  for (size_t i = 0; i < 11; ++i) EXPECT_EQ(chart.Values[i], result.Draws[i].Filtered);
  std::vector<int> hits;
  for (int i = 0; i < 11; ++i)
    if (result.Draws[static_cast<size_t>(i)].Hit) hits.push_back(i);
  EXPECT_EQ(chart.HitValues, hits);
  EXPECT_EQ(RenderChartSvg(chart).count(u"#ff0000"_s), static_cast<qsizetype>(hits.size()));
}

TEST(Backtest, TheFirstFilterThatThrowsTheDrawOut) {
  // Draw 3 is 2 4 6 8 9: four even balls, sum 29, one consecutive pair.
  const TLottery lottery = MakeLottery(
      5, 20, {{1, 1, 3, 5, 7, 11}, {2, 2, 3, 10, 15, 20}, {3, 2, 4, 6, 8, 9}, {4, 1, 2, 3, 4, 5}});
  TBacktestParams params;
  params.From = params.To = 3;
  auto run = [&] {
    TBacktest backtest(lottery, params);
    EXPECT_TRUE(backtest.Run());
    return backtest.Result().Draws.at(0);
  };
  params.Fields.Chetnie = {true, u"4"_s};
  params.Fields.SumBalls = {true, u"29"_s};
  TBacktestDraw draw = run();
  EXPECT_TRUE(draw.Hit);
  EXPECT_EQ(draw.RejectedBy, 0);
  params.Fields.SumBalls = {true, u"30 .. 90"_s};
  draw = run();
  EXPECT_FALSE(draw.Hit);
  EXPECT_EQ(draw.RejectedBy, 3);
  params.Fields.Chetnie = {true, u"0 .. 3"_s};  // the even filter comes first
  EXPECT_EQ(run().RejectedBy, 1);
  params.Fields = {};
  params.Fields.AnyRange[7] = {true, u"1 .. 5"_s};
  params.Fields.AnyRangeWin[7] = u"0"_s;
  EXPECT_EQ(run().RejectedBy, 17);
  params.Fields = {};
  params.AvailableBalls = u"1 2 3 4 5 6 7 8"_s;  // ball 9 is not available: no filter, no hit
  draw = run();
  EXPECT_FALSE(draw.Hit);
  EXPECT_EQ(draw.RejectedBy, 0);
  // Nor is a filter that would throw it out charged with it: it was never in the space walked.
  params.Fields.Chetnie = {true, u"0 .. 3"_s};
  draw = run();
  EXPECT_FALSE(draw.Hit);
  EXPECT_EQ(draw.RejectedBy, 0);
  EXPECT_EQ(SummarizeBacktest({draw}).Filters.front().Rejected, 0);
}

TEST(Backtest, TheRangeTheSummaryAndCancel) {
  const TLottery lottery = RandomLottery(5, 25, 150, 9);
  TBacktestParams params;
  EXPECT_EQ(BacktestRange(lottery, params), (std::pair{51, 150}));  // the last 100 draws
  params.From = 140;
  params.To = 999;
  EXPECT_EQ(BacktestRange(lottery, params), (std::pair{140, 150}));
  params.From = 5;
  params.To = 2;
  EXPECT_EQ(BacktestRange(lottery, params), (std::pair{5, 2}));  // empty

  std::vector<TBacktestDraw> draws(4);
  for (size_t i = 0; i < draws.size(); ++i) {
    draws[i].Total = 1000;
    draws[i].Filtered = 100;
    draws[i].Hit = i == 0;
    draws[i].RejectedBy = i == 0 ? 0 : 3;
    draws[i].Filters[3] = {25, 75};  // denied 25 of 100
  }
  const TBacktestSummary summary = SummarizeBacktest(draws);
  EXPECT_EQ(summary.Hits, 1);
  EXPECT_DOUBLE_EQ(summary.HitRate, 0.25);
  EXPECT_DOUBLE_EQ(summary.MeanKeptShare, 0.1);
  EXPECT_DOUBLE_EQ(summary.Lift, 2.5);
  EXPECT_DOUBLE_EQ(summary.MeanSurvivors, 100);
  EXPECT_EQ(summary.Filters[2].Filter, 3);
  EXPECT_EQ(summary.Filters[2].Rejected, 3);
  EXPECT_DOUBLE_EQ(summary.Filters[2].MeanDenyShare, 0.25);

  params = {};
  params.From = 100;
  params.To = 110;
  TStoppingHost host(5);
  TBacktest backtest(lottery, params);
  EXPECT_FALSE(backtest.Run(&host));
  EXPECT_TRUE(backtest.Result().Draws.empty());  // no half result
  TReportPane pane;
  TBacktestResult none;
  In(u"eng"_s, [&] { return WriteBacktestReport(none, u'.', pane); });
  EXPECT_EQ(pane.Line(2), u"Draws tested:               0"_s);
}

// 20 of 80 has about 3.5e18 combinations: the backtest refuses it with the forecast's message
// before walking, and a walk of such a space, which lists no chunks, hears Cancel at once.
TEST(Backtest, AKenoHistoryIsRefusedAndItsWalkHearsCancel) {
  const TLottery keno = RandomLottery(20, 80, 30, 4);
  TTestHost host;
  TBacktest backtest(keno, {});
  EXPECT_FALSE(In(u"eng"_s, [&] { return backtest.Run(&host); }));
  EXPECT_TRUE(backtest.Result().Draws.empty());
  EXPECT_EQ(host.Messages, QStringList{u"20 of 80 has 3,535,316,142,212,174,320 combinations; "
                                       "the forecast is offered below 100,000,000"_s});

  iArray all(80);
  std::iota(all.begin(), all.end(), 1);
  EXPECT_FALSE(TForecastWalk::Takes(20, all));
  EXPECT_TRUE(TForecastWalk::Takes(7, iArray(all.begin(), all.begin() + 49)));  // 85,900,584
  TMainPrognoz prognoz;
  prognoz.NextTira = 30;
  prognoz.CombiSize = 20;
  prognoz.SourceRange = all;
  TPrognozFields fields;
  prognoz.SetFilters(keno, fields);
  int calls = 0;
  prognoz.Progress = [&calls](int64_t, int64_t) { return ++calls < 3; };
  EXPECT_FALSE(prognoz.Walk(nullptr));
  EXPECT_EQ(calls, 3);
}

TEST(Backtest, TheSurvivorsRangeIsThatOfEveryFairDraw) {
  // 5 of 20 on balls 1 .. 12 with a sum filter: at every draw the survivors (at most 792, all of
  // them counted) against each of the 15,504 draws of the game; the draws' variances add.
  const TLottery lottery = RandomLottery(5, 20, 40, 11);
  TBacktestParams params;
  params.From = 35;
  params.To = 40;
  params.AvailableBalls = u"1 2 3 4 5 6 7 8 9 10 11 12"_s;
  params.Fields.SumBalls = {true, u" 20 .. 40"_s};
  TBacktest backtest(lottery, params);
  ASSERT_TRUE(backtest.Run());
  std::vector<uint32_t> draws;
  for (uint32_t mask = 0; mask < (1u << 20); ++mask)
    if (std::popcount(mask) == 5) draws.push_back(mask);
  std::vector<double> mean(6, 0), variance(6, 0);
  for (const TBacktestDraw& draw : backtest.Result().Draws) {
    TForecastParams forecast;
    forecast.NextTira = draw.Draw;
    forecast.Fields = params.Fields;
    forecast.AvailableBalls = params.AvailableBalls;
    TForecastState state;
    TReportPane pane;
    TTestHost host;
    RunForecast(lottery, forecast, state, pane, host);
    std::vector<uint32_t> survivors;
    for (const iArray& row : state.MainPrognoz.PrognozTable.ToRows()) {
      uint32_t mask = 0;
      for (const int32_t ball : row) mask |= 1u << (ball - 1);
      survivors.push_back(mask);
    }
    ASSERT_EQ(static_cast<int64_t>(survivors.size()), draw.Filtered);
    std::vector<double> sum(6, 0), squares(6, 0);
    for (const uint32_t fair : draws) {
      std::vector<double> atLeast(6, 0);
      for (const uint32_t survivor : survivors)
        for (int j = 1; j <= std::popcount(survivor & fair); ++j) ++atLeast[static_cast<size_t>(j)];
      for (size_t j = 1; j <= 5; ++j) {
        sum[j] += atLeast[j];
        squares[j] += atLeast[j] * atLeast[j];
      }
    }
    const auto n = static_cast<double>(draws.size());
    for (size_t j = 1; j <= 5; ++j) {
      mean[j] += sum[j] / n;
      variance[j] += squares[j] / n - (sum[j] / n) * (sum[j] / n);
    }
  }
  const std::vector<TMatchLevel>& levels = backtest.Result().Summary.Chance.Matches;
  ASSERT_EQ(levels.size(), 5u);
  for (size_t j = 1; j <= 5; ++j) {
    const TMatchLevel& level = levels[j - 1];
    const double half = 1.959964 * std::sqrt(variance[j]) / 6;
    EXPECT_NEAR(level.Expected, mean[j] / 6, 1e-9 * mean[j]) << j;
    EXPECT_NEAR(level.Low, std::max(0.0, mean[j] / 6 - half), 1e-6 * (1 + mean[j])) << j;
    EXPECT_NEAR(level.High, mean[j] / 6 + half, 1e-6 * (1 + mean[j])) << j;
  }
  EXPECT_EQ(backtest.Result().Summary.Chance.NullSimulated, 0);
}

TEST(Backtest, TooManySurvivorsToKeepGiveNoRange) {
  // 6 of 49 unfiltered: 13,983,816 survivors, past kMatchNullMostSurvivors; their matches are
  // counted by the walk all the same, and the report says why it has no range.
  const TLottery lottery = RandomLottery(6, 49, 20, 5);
  TBacktestParams params;
  params.From = 20;
  TBacktest backtest(lottery, params);
  ASSERT_TRUE(backtest.Run());
  ASSERT_EQ(backtest.Result().Draws.size(), 1u);
  const TBacktestDraw& draw = backtest.Result().Draws.front();
  EXPECT_EQ(draw.Filtered, 13'983'816);
  EXPECT_FALSE(draw.Null);
  ASSERT_TRUE(draw.Matches);
  EXPECT_EQ(std::accumulate(draw.Matches->begin(), draw.Matches->end(), int64_t{0}), 13'983'816);
  const std::vector<TMatchLevel>& levels = backtest.Result().Summary.Chance.Matches;
  ASSERT_EQ(levels.size(), 6u);
  EXPECT_TRUE(std::isnan(levels.front().Low));
}
