// Intervals: canonical texts, the Win history, the report and the stored sets.
#include <gtest/gtest.h>

#include "Golden.h"
#include "LotteryFixtures.h"
#include "TestLanguage.h"
#include "engine/analyses/Intervals.h"
#include "engine/base/Settings.h"

using namespace Qt::StringLiterals;

TEST(Intervals, CanonicalTextsAndBallsWithinTheLottery) {
  EXPECT_EQ(CanonicalInterval(u"9 ... 1"_s, 36), u" 1 ... 9"_s);
  EXPECT_EQ(CanonicalInterval(u"4 5"_s, 36), u" 4 5"_s);       // two in a row stay apart
  EXPECT_EQ(CanonicalInterval(u"4..6"_s, 36), u" 4 ... 6"_s);  // three or more are a range
  EXPECT_EQ(CanonicalInterval(u"1 2 3 4 7"_s, 36), u" 1 ... 4 7"_s);
  EXPECT_EQ(CanonicalInterval(u"3 40 0"_s, 36), u" 3"_s);  // balls outside 1 .. 36 are dropped
  EXPECT_EQ(CanonicalInterval(u"no numbers"_s, 36), QString());
  // An unbounded range costs nothing: it stops at MaxBall before it is listed.
  EXPECT_EQ(IntervalBalls(u"1 .. 2000000000"_s, 36), Range(1, 36));
  EXPECT_EQ(IntervalBalls(u"30 .. 40"_s, 36), Range(30, 36));
}

TEST(Intervals, WinHistoryCountsTheBallsOfEachDrawNewestFirst) {
  const TLottery lottery = MakeLottery(3, 9, {{5, 1, 2, 3}, {6, 3, 4, 5}, {7, 7, 8, 9}});
  EXPECT_EQ(IntervalWinHistory(lottery, {1, 2, 3}, 7, 5), (iArray{0, 1, 3, 0, 0}));  // before 5: 0
  EXPECT_TRUE(IntervalWinHistory(lottery, {1}, 7, 0).empty());
}

// The report of one interval in both languages: the same columns, ball 2 of draw 7 red.
class TIntervalsReport : public testing::TestWithParam<TLanguage> {};

TEST_P(TIntervalsReport, TheReportBlockOfAnInterval) {
  const TLanguageScope language(GetParam());
  const TLottery lottery = MakeLottery(3, 9, {{5, 1, 2, 3}, {6, 3, 4, 5}, {7, 7, 8, 2}});
  TIntervalsParams params;
  params.NextTira = 7;
  params.History = 2;
  params.Texts[1] = u" 1 ... 3"_s;
  TReportPane pane;
  ShowIntervalsReport(lottery, params, pane);
  ASSERT_TRUE(MatchesGolden(GetParam() == TLanguage::Russian ? u"intervals/one-interval"_s
                                                             : u"intervals/one-interval-en"_s,
                            pane.Texts()));
  // Ball 2 of draw 7 in red, bold, in the ball list only: the list starts at column 30.
  EXPECT_EQ(pane.Line(4).mid(30), u"  1  2  3"_s);
  EXPECT_EQ(pane.Spans(4), (std::vector<THighlight>{{35, 2, clRed, clWhite, fsBold}}));
  // The Win history starts at column 27, under the arrows.
  EXPECT_EQ(pane.Line(8).mid(27), u"  1  3"_s);

  // The next draw: nothing highlighted; every interval empty: the four header lines only.
  params.NextTira = 8;
  ShowIntervalsReport(lottery, params, pane);
  EXPECT_TRUE(pane.Spans(4).empty());
  EXPECT_EQ(pane.Line(5), u"Win.Total:  0.3"_s);
  ShowIntervalsReport(lottery, TIntervalsParams{}, pane);
  EXPECT_EQ(pane.LineCount(), 4);
}

INSTANTIATE_TEST_SUITE_P(Languages, TIntervalsReport,
                         testing::Values(TLanguage::Russian, TLanguage::English));

TEST(Intervals, SetsAreStoredUnderTheirNumbers) {
  TSettings settings;
  settings.ClearAll();
  TIntervalTexts texts;
  texts[0] = u" 1 ... 9"_s;
  texts[11] = u" 36"_s;
  SaveIntervalSet(settings, 3, texts);
  EXPECT_EQ(settings.ReadSettingAt(u"Software\\Lotrix\\Intervals\\Set03"_s, u"Interval_01"_s),
            u" 1 ... 9"_s);
  EXPECT_EQ(LoadIntervalSet(settings, 3), texts);
  EXPECT_EQ(LoadIntervalSet(settings, 4), TIntervalTexts{});  // never saved: empty edits
}
