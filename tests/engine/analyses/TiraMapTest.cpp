// The draws map: 30 rows around the analysed draw, the cell size by the lottery, the report.
#include <gtest/gtest.h>

#include "Golden.h"
#include "LotteryFixtures.h"
#include "TestLanguage.h"
#include "engine/analyses/TiraMap.h"

TEST(TiraMap, RowsCellsAndTheRowsFromTheAnalysedDrawOn) {
  TLottery lottery = MakeLottery(2, 45, {{1, 5, 3}, {2, 7, 1}, {3, 44, 45}});
  lottery.UpdateLottoClass();
  TTiraMap map = BuildTiraMap(lottery, {.NextTira = 2, .ShowNext = true});
  EXPECT_EQ(map.Cell, 20);  // 6 of 45: LottoClass 1
  ASSERT_EQ(map.Labels.size(), 30u);
  EXPECT_EQ(map.Labels.front(), -18);  // before the first draw: labelled, unfilled
  EXPECT_TRUE(map.Filled[0].empty());
  EXPECT_EQ(map.Filled[19], (iArray{3, 5}));  // draw 1, ascending
  EXPECT_EQ(map.Filled[20], (iArray{1, 7}));  // draw 2 = T, shown with "Show next"
  EXPECT_EQ(map.Filled[21], (iArray{44, 45}));
  map = BuildTiraMap(lottery, {.NextTira = 2, .ShowNext = false});
  EXPECT_TRUE(map.Filled[20].empty());
  EXPECT_EQ(map.Filled[19], (iArray{3, 5}));

  TLottery small = MakeLottery(5, 20, {});
  small.UpdateLottoClass();
  EXPECT_EQ(BuildTiraMap(small, {}).Cell, 14);  // 5 of 20: LottoClass 0
}

// The report: a row per draw, its balls green; in both languages only the title differs.
TEST(TiraMap, TheReportInBothLanguages) {
  const TLottery lottery = MakeLottery(2, 9, {{1, 5, 3}, {2, 7, 1}, {3, 8, 9}});
  for (const TLanguage language : {TLanguage::Russian, TLanguage::English}) {
    TReportPane pane;
    In(language, [&] { ShowDrawsMap(lottery, {.NextTira = 3, .ShowNext = false}, pane); });
    EXPECT_TRUE(MatchesGolden(language == TLanguage::Russian ? QStringLiteral(u"map/draw-3")
                                                             : QStringLiteral(u"map/draw-3-en"),
                              pane.Texts()));
    // Draw 2 (1 7), the row before the analysed draw: its two cells green.
    const int row = 1 + 19;
    EXPECT_EQ(pane.Spans(row), (std::vector<THighlight>{{8, 1, clDrawnGreen, clWhite, fsBold},
                                                        {14, 1, clDrawnGreen, clWhite, fsBold}}));
  }
}
