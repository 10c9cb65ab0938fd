// Tickets judged over past draws: the wheel history of two pools ("main + second"), keno tickets
// of k spots against hand-made draws and over the real keno history (against a count of the
// test's own and the hypergeometric law), and past matches of k-spot rows.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "LotteryFixtures.h"
#include "engine/base/NumbersInText.h"
#include "engine/forecast/PastMatches.h"
#include "engine/lottery/Spots.h"
#include "engine/stats/Chance.h"
#include "engine/wheels/WheelReport.h"

using namespace Qt::StringLiterals;

namespace {

// 20 of 80, draw 1 holding 1 … 20 and draw 2 holding 41 … 60.
TLottery HandMadeKeno() {
  iArray2D rows = {{1}, {2}};
  for (int b = 1; b <= 20; ++b) {
    rows[0].push_back(b);
    rows[1].push_back(40 + b);
  }
  return MakeLottery(20, 80, rows);
}

}  // namespace

TEST(SpotsHistory, TwoPoolsCountedMainPlusSecond) {
  TLottery lottery;
  lottery.ReadLotteryFromFileName(u"5x69+1x26 pb.txt"_s);
  lottery.Tirazhi = {{1, 1, 2, 3, 40, 50}, {2, 6, 7, 60, 61, 62}};
  lottery.SecondDraws = {{1, 9}, {2, 4}};
  lottery.SetDrawRange();
  // Each ticket plays the second-pool ball 9 after its five main balls.
  const iArray2D tickets = {{1, 2, 3, 4, 5, 9}, {6, 7, 8, 9, 10, 9}};
  const TWheelHistory history = WheelHistory(lottery, tickets, 5, 3, {});
  ASSERT_EQ(history.Draws.size(), 2u);
  EXPECT_EQ(history.Draws[0].BestSecond, 1);
  EXPECT_EQ(history.Draws[1].BestSecond, 0);
  ASSERT_EQ(history.Pools.size(), 6u);
  EXPECT_EQ(history.Pools[3][1], 1);  // ticket 1, draw 1
  EXPECT_EQ(history.Pools[0][1], 1);  // ticket 2, draw 1
  EXPECT_EQ(history.Pools[0][0], 1);  // ticket 1, draw 2
  EXPECT_EQ(history.Pools[2][0], 1);  // ticket 2, draw 2
  TReportPane pane;
  WriteWheelHistory(history, pane);
  EXPECT_EQ(pane.Line(1),
            u"The tickets play the second pool as well: matches are written \"main + second\"."_s);
  EXPECT_EQ(pane.Line(4), u"      1   3 + 1       1     0     0     1     0     0"_s);
  EXPECT_EQ(pane.Line(pane.LineCount() - 1),
            u"Tickets by matches over every draw: 0 + 0: 1, 0 + 1: 1, 1 + 0: 0, 1 + 1: 0, "
            u"2 + 0: 1, 2 + 1: 0, 3 + 0: 0, 3 + 1: 1, 4 + 0: 0, 4 + 1: 0, 5 + 0: 0, 5 + 1: 0"_s);
  // No second-pool ball played: the history of the main pool, and the text says so.
  const TWheelHistory main = WheelHistory(lottery, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}, 5, 3, {});
  EXPECT_TRUE(main.Pools.empty());
  WriteWheelHistory(main, pane);
  EXPECT_EQ(pane.Line(1), u"Every ticket plays no ball of the second pool."_s);
}

TEST(SpotsHistory, KenoSpotsHitCountsAgainstHandMadeDraws) {
  const iArray2D tickets = {{1, 2, 3, 41, 79}, {4, 5, 6, 7, 8}, {61, 62, 63, 64, 65}};
  const TWheelHistory history =
      WheelHistory(HandMadeKeno(), tickets, 5, 3, {.From = 1, .Spots = 5});
  ASSERT_EQ(history.Draws.size(), 2u);
  EXPECT_EQ(history.Draws[0].Wins, (std::vector<int64_t>{1, 0, 0, 1, 0, 1}));
  EXPECT_EQ(history.Draws[1].Wins, (std::vector<int64_t>{2, 1, 0, 0, 0, 0}));
  ASSERT_EQ(history.Chances.size(), 6u);
  TReportPane pane;
  WriteWheelHistory(history, pane);
  EXPECT_EQ(pane.Line(pane.LineCount() - 8),
            u"Under chance (each draw a random 20 of 80 balls), with how many hits:"_s);
  EXPECT_EQ(pane.Line(pane.LineCount() - 6).left(20), u"      0            3"_s);
}

TEST(SpotsHistory, AFiveSpotTicketOverTheRealKenoHistory) {
  QTemporaryDir dir;
  const QString name = u"20x80 hungary keno.txt"_s;
  const QString path = dir.filePath(name);
  ASSERT_TRUE(QFile::copy(QString::fromUtf8(LOTRIX_EXAMPLES_DIR) + u'/' + name, path));
  TSilentHost host;
  TLottery lottery;
  ASSERT_TRUE(lottery.ReadLotteryFromFileName(path));
  LoadDraws(lottery, path, host);
  lottery.SetDrawRange();
  ASSERT_EQ(lottery.NewTira - lottery.FirstTira, 9461);

  // The test's own count: every line of the file, its balls after the draw number.
  const iArray ticket = {7, 19, 33, 48, 71};
  std::vector<int64_t> own(6, 0);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  for (const QString& line : SplitLines(QString::fromUtf8(file.readAll()))) {
    const iArray numbers = ExtractNumbers(line);
    if (numbers.size() != 21) continue;
    int hits = 0;
    for (size_t i = 1; i < numbers.size(); ++i)
      hits += std::find(ticket.begin(), ticket.end(), numbers[i]) != ticket.end();
    ++own[static_cast<size_t>(hits)];
  }

  const TWheelHistory history =
      WheelHistory(lottery, {ticket}, 5, 5, {.From = lottery.FirstTira, .Spots = 5});
  EXPECT_EQ(history.TotalWins, own);
  // Past matches over the whole history count the same for the ticket as a row of 5 spots.
  TPastMatchesParams params;
  params.NextTira = lottery.NewTira;
  params.Window = 9461;
  params.Spots = 5;
  params.Tables = std::make_shared<TPastMatchesTables>();
  params.Tables->SourceTable = {ticket};
  TReportPane pane;
  ASSERT_TRUE(ShowPastMatches(lottery, params, pane));
  for (int j = 0; j <= 5; ++j)
    EXPECT_TRUE(pane.Line(3 + j).startsWith(
        IntPadLeft(7, j) + PadLeft(13, QString::number(own[static_cast<size_t>(j)]))))
        << pane.Line(3 + j).toStdString();
  // The hits follow the hypergeometric law: a wide band, p above 1e-6.
  std::vector<double> observed(own.begin(), own.end());
  const chance::TPearson fit = chance::PearsonFit(observed, history.Chances);
  EXPECT_GT(fit.P, 1e-6) << fit.Statistic;
  EXPECT_GE(fit.Dof, 3);
}

TEST(SpotsPastMatches, RowsOfKSpotsBesideTheirChanceAndAnyOtherRowRefused) {
  const TLottery keno = HandMadeKeno();
  TPastMatchesParams params;
  params.NextTira = 3;
  params.Window = 4;  // draws 2, 1 and two before the first
  params.Spots = 3;
  params.Tables = std::make_shared<TPastMatchesTables>();
  params.Tables->SourceTable = {{1, 2, 41}, {70, 71, 72}};
  TReportPane pane;
  ASSERT_TRUE(ShowPastMatches(keno, params, pane));
  // Four pairs of a row and a draw in the table: row 1 holds 2 of draw 1 and 1 of draw 2,
  // row 2 none of either.
  EXPECT_EQ(pane.Line(1),
            u"Under chance (each draw a random 20 of 80 balls), with how many hits:"_s);
  EXPECT_EQ(pane.Line(3).left(20), u"      0            2"_s);
  EXPECT_EQ(pane.Line(4).left(20), u"      1            1"_s);
  EXPECT_EQ(pane.Line(5).left(20), u"      2            1"_s);
  EXPECT_EQ(pane.Line(6).left(20), u"      3            0"_s);
  EXPECT_EQ(pane.Line(7), QString());
  EXPECT_EQ(params.Tables->FilteredTable.size(), 2u);
  params.Tables->SourceTable.push_back({1, 2});
  ASSERT_TRUE(ShowPastMatches(keno, params, pane));
  EXPECT_EQ(pane.Line(1),
            u"Ticket 3 (\"1 2\") is not of 3 spots (different balls: 2): the tickets "
            u"are refused."_s);
  EXPECT_TRUE(params.Tables->FilteredTable.empty());
}
