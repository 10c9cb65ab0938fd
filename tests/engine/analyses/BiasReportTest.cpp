#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <random>

#include "CliRun.h"
#include "Golden.h"
#include "LotteryFixtures.h"
#include "TestLanguage.h"
#include "engine/analyses/BiasReport.h"
#include "engine/analyses/RandomnessReport.h"
#include "engine/document/ReportRender.h"

using namespace Qt::StringLiterals;

namespace {

// 5 of 20, each draw the next five balls round the circle: every ball drawn exactly as often
// as chance expects.
TLottery Balanced() {
  iArray2D rows;
  for (int d = 1; d <= 200; ++d) {
    iArray row{d};
    for (int i = 0; i < 5; ++i) row.push_back((5 * d + i) % 20 + 1);
    rows.push_back(row);
  }
  return MakeLottery(5, 20, rows);
}

// 5 of 20 drawn one ball at a time in proportion to the weights, ball 7 of weight 3 (in a draw
// with chance 0.56 against 0.25). The picks use the generator's raw numbers only, so the
// history is the same with every standard library.
TLottery Favoured() {
  std::mt19937 rng(11);
  iArray2D rows;
  for (int d = 1; d <= 400; ++d) {
    std::vector<double> weights(21, 1.0);
    weights[0] = 0;
    weights[7] = 3;
    iArray row{d};
    for (int taken = 0; taken < 5; ++taken) {
      double total = 0;
      for (const double w : weights) total += w;
      double u = static_cast<double>(rng()) / 4294967296.0 * total;
      int ball = 20;
      for (int b = 1; b <= 20; ++b) {
        if (weights[static_cast<size_t>(b)] == 0) continue;
        ball = b;
        if (u < weights[static_cast<size_t>(b)]) break;
        u -= weights[static_cast<size_t>(b)];
      }
      row.push_back(ball);
      weights[static_cast<size_t>(ball)] = 0;
    }
    rows.push_back(row);
  }
  return MakeLottery(5, 20, rows);
}

struct TGoldenRow {
  QString Case;
  TLottery (*Lottery)();
  int NextTira, History;
  TLanguage Language;
  QChar Separator = u'.';
};

const TGoldenRow kGolden[] = {
    {u"favoured-en"_s, Favoured, 401, 1000, TLanguage::English},
    {u"favoured-ru"_s, Favoured, 401, 1000, TLanguage::Russian, u','},
    {u"balanced-en"_s, Balanced, 201, 200, TLanguage::English},
    {u"no-draws-ru"_s, Balanced, 1, 100, TLanguage::Russian, u','},
};

class TBiasGolden : public testing::TestWithParam<TGoldenRow> {};

TEST_P(TBiasGolden, ReportText) {
  const TGoldenRow& row = GetParam();
  const TLottery lottery = row.Lottery();
  const TReportPane pane = In(row.Language, [&] {
    TReportPane written;
    ShowBiasReport(lottery, {row.NextTira, row.History, row.Separator}, written);
    return written;
  });
  EXPECT_TRUE(MatchesGolden(u"bias/"_s + row.Case, pane.Texts()));
}

INSTANTIATE_TEST_SUITE_P(Golden, TBiasGolden, testing::ValuesIn(kGolden), TGoldenCaseName{});

// A strongly favoured ball comes first, its interval above 1, bold red and named in the last
// line; in a history where every ball is drawn as often as chance expects, every interval
// holds 1 and the last line says so.
TEST(BiasReport, FavouredBallIsNamedAndFairOnesHoldOne) {
  const struct {
    TLottery Lottery;
    TLanguage Language;
    QString Closing;  // the last line, or its start when it names balls
  } cases[] = {
      {Balanced(), TLanguage::English,
       u"Every ball's interval holds 1: no ball is shown to be favoured."_s},
      {Balanced(), TLanguage::Russian,
       u"Интервал каждого шара содержит 1: ни один шар не оказался предпочтительным."_s},
      {Favoured(), TLanguage::English, u"Balls whose interval does not hold 1: 7 (above 1)"_s},
      {Favoured(), TLanguage::Russian, u"Шары, чей интервал не содержит 1: 7 (выше 1)"_s},
  };
  for (const auto& c : cases) {
    const TBias bias = BiasOf(c.Lottery, {c.Lottery.NewTira, 1000});
    ASSERT_EQ(bias.Balls.size(), 20u);
    const bool favoured = c.Closing.contains(u'7');
    EXPECT_EQ(bias.NotHoldingOne().empty(), !favoured);
    if (favoured) {
      EXPECT_EQ(bias.Balls.front().Ball, 7);
      EXPECT_GT(bias.Balls.front().Weight.Low, 1.5);
      EXPECT_LT(bias.Balls.front().Weight.Low, 3);
      EXPECT_GT(bias.Balls.front().Weight.High, 3);
    }
    TReportPane pane;
    In(c.Language, [&] { ShowBiasReport(c.Lottery, {c.Lottery.NewTira, 1000}, pane); });
    const QString last = pane.Line(pane.LineCount() - 1);
    EXPECT_TRUE(favoured ? last.startsWith(c.Closing) : last == c.Closing) << last.toStdString();
    const auto runs = ResolveRuns(pane.LineAt(6));  // the first ball's row
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.front().Color.value_or(clLeave), favoured ? clRed : clLeave);
  }
}

// Each ball's count is its count over the H draws before T that are draws of the game; the
// balls are sorted by the chance that ω > 1.1.
TEST(BiasReport, CountsTheDrawsBeforeTAndSortsByTheChanceOfFavour) {
  TLottery lottery = Favoured();
  lottery.Tirazhi[3] = {4, 1, 2, 3, 4, 21};  // a ball above N
  lottery.Tirazhi[5] = {6, 1, 2, 3, 4, 4};   // a repeated ball
  lottery.Tirazhi[7] = {8, 1, 2, 3, 4};      // too few balls
  const struct {
    int NextTira, History, Draws;
  } cases[] = {{401, 1000, 397}, {401, 10, 10}, {11, 1000, 7}, {1, 5, 0}, {401, 0, 1}};
  for (const auto& c : cases) {
    const TBias bias = BiasOf(lottery, {c.NextTira, c.History});
    EXPECT_EQ(bias.Draws, c.Draws) << c.NextTira << ' ' << c.History;
    if (c.Draws == 0) {
      EXPECT_TRUE(bias.Balls.empty());
      continue;
    }
    std::vector<int> counts(21, 0);
    for (int64_t d = bias.First; d <= bias.Last; ++d)
      if (IsDraw(lottery.DrawBallsView(d), 5, 20))
        for (const int32_t b : lottery.DrawBallsView(d)) ++counts[static_cast<size_t>(b)];
    for (size_t i = 0; i < bias.Balls.size(); ++i) {
      const TBallBias& b = bias.Balls[i];
      EXPECT_EQ(b.Drawn, counts[static_cast<size_t>(b.Ball)]) << b.Ball;
      EXPECT_LE(b.Weight.Low, b.Weight.Median);
      EXPECT_LE(b.Weight.Median, b.Weight.High);
      if (i > 0) {
        EXPECT_GE(bias.Balls[i - 1].Weight.Favoured, b.Weight.Favoured);
      }
    }
  }
}

// A row is bold red exactly when the interval it shows misses 1, also when an end lies a hair
// from 1 (Lotto Max's balls 28 and 39 start at 1.0002).
TEST(BiasReport, ShownIntervalsAgreeWithTheMark) {
  for (const QString& file : {u"7x49 canada lotto max.txt"_s, u"5x69 powerball.txt"_s}) {
    const TLottery lottery = LoadExample(file);
    TReportPane pane;
    ShowBiasReport(lottery, {lottery.NewTira, 1000}, pane);
    int marked = 0;
    for (int line = 6; line < 6 + lottery.MaxBall; ++line) {
      const QStringList ends = pane.Line(line).mid(23, 20).split(u" – "_s);
      ASSERT_EQ(ends.size(), 2) << pane.Line(line).toStdString();
      const bool holds = ends[0].trimmed().toDouble() <= 1 && ends[1].trimmed().toDouble() >= 1;
      const auto runs = ResolveRuns(pane.LineAt(line));
      const bool red = !runs.empty() && runs.front().Color.value_or(clLeave) == clRed;
      EXPECT_EQ(red, !holds) << file.toStdString() << ": " << pane.Line(line).toStdString();
      marked += red ? 1 : 0;
    }
    EXPECT_GT(marked, 0) << file.toStdString();
  }
}

// The chart: each ball in its order, its median in its interval, against the line at 1.
TEST(BiasReport, ChartShowsEachIntervalAgainstOne) {
  const TLottery lottery = Favoured();
  const TChartModel chart = BiasChart(lottery, {401, 1000});
  const iArray balls = Range(1, 20);
  EXPECT_EQ(chart.BarValues, (std::vector<int64_t>(balls.begin(), balls.end())));
  EXPECT_EQ(chart.Reference, 1);
  const TBias bias = BiasOf(lottery, {401, 1000});
  for (const TBallBias& b : bias.Balls) {
    const auto i = static_cast<size_t>(b.Ball - 1);
    EXPECT_EQ(chart.Expected[i], b.Weight.Median);
    EXPECT_EQ(chart.BandLow[i], b.Weight.Low);
    EXPECT_EQ(chart.BandHigh[i], b.Weight.High);
  }
  EXPECT_TRUE(RenderChartSvg(chart).contains(u"stroke=\"#ff0000\" stroke-dasharray"_s));
}

// lotrix-cli's json holds every ball's posterior beside the report's lines, for either pool.
TEST(BiasReport, CliJsonHasEveryBall) {
  const struct {
    QString File, Pool;
    int Balls;
  } cases[] = {{u"6x45 korea lotto.txt"_s, u"1"_s, 45}, {u"5x69+1x26 powerball.txt"_s, u"2"_s, 26}};
  for (const auto& c : cases) {
    const TCliRun run = RunCli({u"report"_s, u"bias"_s, Example(c.File), u"--pool"_s, c.Pool,
                                u"--history"_s, u"500"_s, u"--format"_s, u"json"_s});
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(run.Out.toUtf8()).object();
    EXPECT_EQ(json.keys(), (QStringList{u"balls"_s, u"draws"_s, u"lines"_s, u"not_holding_1"_s}));
    EXPECT_EQ(json[u"draws"].toInt(), 500);
    const QJsonArray balls = json[u"balls"].toArray();
    ASSERT_EQ(balls.size(), c.Balls);
    QJsonArray apart;
    double before = 2;
    for (const QJsonValue& value : balls) {
      const QJsonObject ball = value.toObject();
      EXPECT_EQ(ball.keys(), (QStringList{u"ball"_s, u"drawn"_s, u"high"_s, u"low"_s, u"median"_s,
                                          u"p_over_1_1"_s}));
      const double low = ball[u"low"].toDouble(), high = ball[u"high"].toDouble();
      EXPECT_LE(low, ball[u"median"].toDouble());
      EXPECT_LE(ball[u"median"].toDouble(), high);
      EXPECT_LE(ball[u"p_over_1_1"].toDouble(), before);
      before = ball[u"p_over_1_1"].toDouble();
      if (low > 1 || high < 1) apart.append(ball[u"ball"]);
    }
    EXPECT_EQ(json[u"not_holding_1"].toArray(), apart);
  }
}

}  // namespace
