// Slices: the wrapped runs of balls, their skip test and both reports.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include "ChanceBlock.h"
#include "Golden.h"
#include "LotteryFixtures.h"
#include "TestLanguage.h"
#include "engine/analyses/Slice.h"

using namespace Qt::StringLiterals;

TEST(Slices, RangesWrapOnceOverMaxBall) {
  EXPECT_EQ(TSlice(33, 6, 36).Range, (iArray{33, 34, 35, 36, 1, 2}));
  EXPECT_EQ(TSlice(1, 6, 36).Range, Range(1, 6));
  // Larger than the lottery: balls come twice, and count twice in the Win.
  TSlice wide(1, 12, 10);
  EXPECT_EQ(wide.Range, (iArray{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2}));
  const TLottery lottery = MakeLottery(3, 10, {{1, 1, 5, 9}});
  wide.Refresh(lottery, 1);
  EXPECT_EQ(wide.Win, 4);
}

TEST(Slices, TheSkipTestKeepsSlicesWhoseBallsCameUpRecently) {
  const TLottery lottery = MakeLottery(2, 6, {{1, 1, 2}, {2, 3, 4}, {3, 5, 6}});
  EXPECT_EQ(BallSkip(lottery, 5, 4), 1);
  EXPECT_EQ(BallSkip(lottery, 1, 4), 3);
  EXPECT_EQ(BallSkip(lottery, 1, 1), 0);  // nothing before the first draw
  TSlice slice(5, 2, 6);                  // 5 6: both in draw 3
  slice.MaxSkip = 1;
  slice.Refresh(lottery, 4);
  EXPECT_TRUE(slice.IsTrue);
  TSlice older(4, 2, 6);  // 4 5: ball 4 was drawn 2 draws back
  older.MaxSkip = 1;
  older.Refresh(lottery, 4);
  EXPECT_FALSE(older.IsTrue);
}

// Both reports whole in both languages: the same columns, ball 1 of draw 3 red in slices 1, 4.
class TSlicesGolden : public testing::TestWithParam<TLanguage> {};

TEST_P(TSlicesGolden, BothReportsWhole) {
  const TLanguageScope language(GetParam());
  const TLottery lottery = MakeLottery(2, 4, {{1, 1, 2}, {2, 2, 3}, {3, 4, 1}});
  const TSliceParams params{.NextTira = 3, .History = 2, .Size = 3};
  TReportPane pane;
  ShowSlices(lottery, params, pane);
  const QStringList texts = pane.Texts();
  EXPECT_EQ(pane.Line(4).mid(22), u"  1  2  3"_s);  // the balls start at column 22
  EXPECT_EQ(pane.Spans(4), (std::vector<THighlight>{{24, 2, clRed, clWhite, fsBold}}));
  ShowSliceTotalWinHistory(lottery, TSliceTotalWinParams{params}, pane);
  EXPECT_TRUE(MatchesGolden(
      GetParam() == TLanguage::Russian ? u"slices/three-balls"_s : u"slices/three-balls-en"_s,
      texts + pane.Texts()));
}

INSTANTIATE_TEST_SUITE_P(Golden, TSlicesGolden,
                         testing::Values(TLanguage::Russian, TLanguage::English));

TEST(Slices, TheSliceReportAndTheTotalWinHistory) {
  const TLanguageScope russian(TLanguage::Russian);
  const TLottery lottery = MakeLottery(2, 4, {{1, 1, 2}, {2, 2, 3}, {3, 4, 1}});
  TSliceParams params;
  params.NextTira = 3;
  params.History = 2;
  params.Size = 3;
  TReportPane pane;
  ShowSlices(lottery, params, pane);
  EXPECT_EQ(pane.Line(0), u"Срезы. Тираж # 3"_s);
  EXPECT_EQ(pane.Line(4), u"Срез (Slice) #01:       1  2  3"_s);
  EXPECT_EQ(pane.Line(5), u"Win.Total:  1.3"_s);
  EXPECT_EQ(pane.Line(7), u"Срез (Slice) #01:      2  2"_s);
  EXPECT_EQ(pane.Line(OwnLineCount(pane) - 1), u"Total Win:   1  1  2  2"_s);
  // Then each slice against chance: 3 of the 4 balls hold 2, 1 or 0 of a draw's 2 with
  // chances 1/2, 1/2 and 0 (hypergeometric), too few draws for a test.
  const QJsonArray sections = pane.JsonKeys[u"chance"_s].toObject()[u"sections"_s].toArray();
  ASSERT_EQ(sections.size(), 4);
  EXPECT_EQ(sections[0].toObject()[u"name"_s].toString(), u"Срез (Slice) #01"_s);
  EXPECT_EQ(sections[0].toObject()[u"expected"_s].toObject(),
            (QJsonObject{{u"1"_s, 0.5}, {u"2"_s, 0.5}}));
  // Wider than the lottery: 1 2 3 4 1 2, balls 1 and 2 count twice in the history too.
  params.Size = 6;
  ShowSlices(lottery, params, pane);
  EXPECT_EQ(pane.Line(5), u"Win.Total:  3.6"_s);
  EXPECT_EQ(pane.Line(7), u"Срез (Slice) #01:      3  4"_s);
  params.Size = 3;

  // The next draw: every Win is 0; a draw before the table: a 0 for every slice.
  params.NextTira = 4;
  ShowSlices(lottery, params, pane);
  EXPECT_EQ(pane.Line(OwnLineCount(pane) - 1), u"Total Win:   0  0  0  0"_s);
  TSliceTotalWinParams total{params};
  total.NextTira = 2;
  total.History = 2;
  ShowSliceTotalWinHistory(lottery, total, pane);
  EXPECT_EQ(pane.Texts().mid(4),
            (QStringList{u"    ##    TotalWin"_s, u"     1    1 1 2 2"_s, u"     0    0 0 0 0"_s}));
}
